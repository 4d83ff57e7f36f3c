/*
 * Binds the advert symbols' names to their clip classes, handing the site on to those that contact
 * it.
 */
#include "ads/AdsSymbols.h"

#include "ads/AdvertBanner.h"
#include "ads/AllAdvertsEasy.h"
#include "ads/CheckNetworkAgain.h"
#include "ads/Checking.h"
#include "ads/CheckingInternetBtn2.h"

namespace bw::ads {

void registerAdvertSymbols(runtime::SymbolRegistry& registry, const std::string& site) {
    registry.add<AllAdvertsEasy>("AllAdvertsEasy", site);
    registry.add<Checking>("Checking");
    registry.add<CheckNetworkAgain>("CheckNetworkAgain");
    registry.add<CheckingInternetBtn2>("CheckingInternetBtn2");
    // Both banners share one class; the traits given here choose the page and how the clip plays.
    registry.add<AdvertBanner>("_1Advert_Google", kAdvertGoogle, site);
    registry.add<AdvertBanner>("_1Advert_Nano", kAdvertNano, site);
}

}  // namespace bw::ads
