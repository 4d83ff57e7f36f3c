/*
 * Ties the result and pause clip classes to the symbol names they are registered under, so that
 * each name here must match its symbol letter for letter.
 */
#include "screens/CompletedScreen.h"
#include "screens/GamePause.h"
#include "screens/GamePauseMenu.h"
#include "screens/GameResults.h"
#include "screens/LevelFailed.h"
#include "screens/Pause.h"
#include "screens/ScoreCountUp.h"
#include "screens/ScreenSymbols.h"
#include "screens/Stars.h"

namespace bw::screens {

void registerResultSymbols(runtime::SymbolRegistry& registry) {
    registry.add<GameResults>("GameResults");
    // One class serves both completed screens, and only the constant passed along tells them
    // apart, so name and constant must change together.
    registry.add<CompletedScreen>("LevelComplated", kLevelComplated);
    registry.add<CompletedScreen>("LevelComplated25", kLevelComplated25);
    registry.add<LevelFailed>("LevelFailed");
    registry.add<Stars>("Stars");
    registry.add<ScoreCountUp>("Coin_playSound");
    registry.add<Pause>("Pause");
    registry.add<GamePause>("GamePause");
    registry.add<GamePauseMenu>("GamePauseMenu");
}

}  // namespace bw::screens
