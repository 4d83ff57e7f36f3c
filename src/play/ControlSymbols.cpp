/*
 * Ties the control symbols to their classes. The run buttons, move drivers and run ends come in
 * mirrored pairs: both symbols of a pair share one class and differ in the side registered with
 * them, so behaviour changed in the class changes on both sides.
 */
#include "play/ControlHint.h"
#include "play/GameControls.h"
#include "play/JumpButton.h"
#include "play/MoveDriver.h"
#include "play/PlaySymbols.h"
#include "play/RunButton.h"
#include "play/RunEnd.h"
#include "play/RunSide.h"

namespace bw::play {

void registerControlSymbols(runtime::SymbolRegistry& registry) {
    registry.add<GameControls>("_3ButtonController");
    registry.add<RunButton>("LeftBtnMove1", kRunLeft);
    registry.add<RunButton>("RightBtnMove1", kRunRight);
    registry.add<JumpButton>("JumpBtnMove1");
    registry.add<JumpButton>("JumpBtnMove2Full");
    registry.add<MoveDriver>("MoveLeft", kRunLeft);
    registry.add<MoveDriver>("MoveRight", kRunRight);
    registry.add<RunEnd>("_2MoveLeft2", kRunLeft);
    registry.add<RunEnd>("_3MoveRight2", kRunRight);
    registry.add<ControlHint>("ControlHint");
}

}  // namespace bw::play
