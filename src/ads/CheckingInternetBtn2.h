#pragma once

#include "runtime/Clip.h"

namespace bw::ads {

/// The retry-or-close button in the advert strip's button group: frame 1 rests and arms
/// `hideButtons`, whose click (`BtncheckNexwork2`) hides `myAds` for the rest of the run when the
/// last probe reached the site (`noInternet` 1), and otherwise sends it to "checkAgain". Hiding
/// leaves the banners' web views as they are.
class CheckingInternetBtn2 : public runtime::Clip {
public:
    explicit CheckingInternetBtn2(const runtime::ClipInit& init);

private:
    void checkOrClose();
};

}  // namespace bw::ads
