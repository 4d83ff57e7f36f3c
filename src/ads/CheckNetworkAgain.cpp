/*
 * Arms a single click handler as frame 1 runs, which moves the clip two levels up to its re-probe
 * frame.
 */
#include "ads/CheckNetworkAgain.h"

namespace bw::ads {

CheckNetworkAgain::CheckNetworkAgain(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        stop();
        child("hideButtons").on(runtime::InputEvent::Click, *this, "BtncheckNexwork", [this] {
            parentRef().parent().gotoAndStop("checkAgain");
        });
    });
}

}  // namespace bw::ads
