/*
 * Runs a banner's web view from tick handlers: frame 1 registers `armAd`, which registers
 * `createAd`, which makes the view if there is none and refreshes its attachment. A change of
 * location drops the view, and the empty pointer is what lets a later `createAd` build a new one.
 */
#include "ads/AdvertBanner.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::ads {

namespace {

std::string pageAddress(std::string site, const char* page) {
    // Page paths start with a slash, so all trailing slashes of the site go first; a site ending
    // in "//" loses both.
    while (!site.empty() && site.back() == '/') {
        site.pop_back();
    }
    return site + page;
}

}  // namespace

AdvertBanner::AdvertBanner(const runtime::ClipInit& init, const AdvertTraits& traits,
                           const std::string& site)
    : Clip(init), m_page(pageAddress(site, traits.page)) {
    // Copied so that the frame action holds its own value, not a reference to the constructor's
    // parameter.
    const bool stepsParent = traits.stepsParent;
    frame(1, [this, stepsParent] {
        if (!stepsParent) {
            stop();
        }
        myAdvertURL = m_page;
        stage().tickHandlers().add(anchor(), "armAd", [this] { armAd(); });
    });
    if (stepsParent) {
        frame(totalFrames(), [this] {
            stop();
            parentRef().nextFrame();
        });
    }
}

AdvertBanner::~AdvertBanner() {
    if (m_webView) {
        m_webView->setAttached(false);
    }
}

void AdvertBanner::armAd() {
    stage().tickHandlers().add(anchor(), "createAd", [this] { createAd(); });
}

void AdvertBanner::createAd() {
    if (!m_webView) {
        m_webView = platform().network.createWebView();
        m_webView->setViewport(kBannerX, kBannerY, kBannerWidth, kBannerHeight);
        m_webView->onLocationChange([this](const std::string&) { onLocationChange(); });
        m_webView->loadUrl(myAdvertURL);
    }
    m_webView->setAttached(onStage());
}

void AdvertBanner::onLocationChange() {
    // Kept in a local because `destroyAd` drops the web view before the address is opened.
    const std::string location = m_webView->location();
    if (location == myAdvertURL) {
        return;
    }
    destroyAd();
    platform().launcher.openExternally(location);
}

void AdvertBanner::destroyAd() {
    if (!m_webView) {
        return;
    }
    platform().log.write("removing advert");
    m_webView->setAttached(false);
    m_webView.reset();
}

}  // namespace bw::ads
