#pragma once

#include <memory>
#include <string>

#include "platform/Network.h"
#include "runtime/Clip.h"

namespace bw::ads {

/// What sets one advert banner apart from the other.
struct AdvertTraits {
    /// The banner's page, a path on the maker's web site.
    const char* page;
    /// The clip plays its frames and, at its last, steps its parent on by one frame; otherwise
    /// it rests on frame 1.
    bool stepsParent;
};

/// `_1Advert_Google`, resting on its frame 1.
inline constexpr AdvertTraits kAdvertGoogle{.page = "/mossgrave/mobile.html", .stepsParent = false};

/// `_1Advert_Nano`, which plays its 95 frames and then steps its parent on once.
inline constexpr AdvertTraits kAdvertNano{.page = "/titles/Bouncewick.html", .stepsParent = true};

/// Where the banners' web view stands on the stage: the strip at its bottom.
inline constexpr double kBannerX = 0;
inline constexpr double kBannerY = 718;
inline constexpr double kBannerWidth = 480;
inline constexpr double kBannerHeight = 80;

/// An advert banner: a web view over the strip at the bottom of the stage that shows one page of
/// the maker's web site (`myAdvertURL`) and hands any link followed there to the system.
/// Frame 1 registers the per-tick handler that registers `createAd`, so that from the next tick
/// on `createAd` makes the web view once and attaches it every tick. A location other than the
/// page itself, which only the player's click on a link makes, removes the banner (`destroyAd`,
/// "removing advert" in the debug log) and opens that location outside the game, once; the next
/// tick brings the banner back, freshly loaded. The web
/// view is detached and dropped with the clip; hiding the clip leaves it shown.
class AdvertBanner : public runtime::Clip {
public:
    /// `site` is the address of the maker's web site, the page's path is joined to it.
    AdvertBanner(const runtime::ClipInit& init, const AdvertTraits& traits,
                 const std::string& site);
    ~AdvertBanner() override;

    [[nodiscard]] platform::WebView* webView() const override { return m_webView.get(); }

private:
    void armAd();
    void createAd();
    void onLocationChange();
    void destroyAd();

    std::string myAdvertURL;
    std::string m_page;
    std::unique_ptr<platform::WebView> m_webView;
};

}  // namespace bw::ads
