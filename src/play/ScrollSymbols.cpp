/*
 * Binds symbol names to the classes behind the scroll driver, the scroll zones and the counters.
 */
#include "play/Distance.h"
#include "play/DistanceCal.h"
#include "play/LevelUp.h"
#include "play/MoveControllerButton.h"
#include "play/PlaySymbols.h"
#include "play/Score.h"
#include "play/TopScrollZone.h"
#include "play/levelMoveUp.h"
#include "play/levelUPMoveLand.h"

namespace bw::play {

void registerScrollSymbols(runtime::SymbolRegistry& registry) {
    registry.add<LevelUp>("LevelUp");
    registry.add<levelMoveUp>("levelMoveUp");
    registry.add<levelUPMoveLand>("levelUPMoveLand");
    // Both top zones share one class, and the extra argument is the constructor's step: 12 px for
    // this name, 15 px for the next.
    registry.add<TopScrollZone>("MoveControllerTop", TopScrollZone::kTopStep);
    registry.add<TopScrollZone>("MoveControllerTop2", TopScrollZone::kVeryTopStep);
    registry.add<MoveControllerButton>("MoveControllerButton");
    registry.add<Distance>("Distance");
    registry.add<DistanceCal>("DistanceCal");
    registry.add<Score>("Score");
}

}  // namespace bw::play
