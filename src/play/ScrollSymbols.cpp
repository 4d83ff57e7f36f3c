/*
 * Fills the caller's registry with symbol names, each tied to the class that serves it.
 */
#include "play/AutoScroll.h"
#include "play/Distance.h"
#include "play/DistanceCal.h"
#include "play/LevelUp.h"
#include "play/MoveControllerButton.h"
#include "play/PlatformScrollTrigger.h"
#include "play/PlaySymbols.h"
#include "play/Score.h"
#include "play/TopScrollZone.h"

namespace bw::play {

void registerScrollSymbols(runtime::SymbolRegistry& registry) {
    registry.add<LevelUp>("LevelUp");
    // The symbol name differs from the class name, so renaming the class must leave this string
    // alone.
    registry.add<AutoScroll>("levelMoveUp");
    registry.add<PlatformScrollTrigger>("levelUPMoveLand");
    // One class serves both symbols; the extra argument is its step, 12 here and 15 below.
    registry.add<TopScrollZone>("MoveControllerTop", TopScrollZone::kTopStep);
    registry.add<TopScrollZone>("MoveControllerTop2", TopScrollZone::kVeryTopStep);
    registry.add<MoveControllerButton>("MoveControllerButton");
    registry.add<Distance>("Distance");
    registry.add<DistanceCal>("DistanceCal");
    registry.add<Score>("Score");
}

}  // namespace bw::play
