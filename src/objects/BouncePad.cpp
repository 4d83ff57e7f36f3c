/*
 * Ends the pad's play-in by stopping it on its rest frame.
 */
#include "objects/BouncePad.h"

namespace bw::objects {

BouncePad::BouncePad(const runtime::ClipInit& init) : Clip(init) {
    frame(kRestFrame, [this] { stop(); });
}

}  // namespace bw::objects
