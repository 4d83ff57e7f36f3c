#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Network.h"
#include "runtime/Clip.h"

namespace bw::ads {

/// `myAds`, on the root for the whole run: the reachability check of the maker's web site and the
/// strip that holds the notice, the retry buttons and the advert banners.
///  - 1–4 lead-in; frame 4 steps on to 5;
///  - 5 first probe (`monitor1`, handled by `checkHTTP1`), with the notice `noInternet` and the
///    retry buttons: reachable steps on to 6, unreachable plays the notice;
///  - 6–10 online, with `_1Advert_Nano`, which steps it on to 11 after its 95 frames;
///  - 11–14 online, later, with `_1Advert_Google`;
///  - 15 "checkAgain", the re-probe (`monitor2`, handled by `checkHTTP2`), with `_1Advert_Google`:
///    unreachable sends it back to 5 to probe again and show the notice.
/// `noInternet` in the state store is 1 when the last probe reached the site, 0 when not.
class AllAdvertsEasy : public runtime::Clip {
public:
    /// `site` is the address the probes ask for.
    AllAdvertsEasy(const runtime::ClipInit& init, std::string site);
    ~AllAdvertsEasy() override;

private:
    /// Stops the probe in `slot`, if any, and puts a started one of the site there.
    void startProbe(std::unique_ptr<platform::ReachabilityProbe>& slot,
                    std::function<void()> handler);
    void checkHTTP1();
    void checkHTTP2();
    void recordReachable(bool reachable);

    std::string m_site;
    std::unique_ptr<platform::ReachabilityProbe> monitor1;
    std::unique_ptr<platform::ReachabilityProbe> monitor2;
};

}  // namespace bw::ads
