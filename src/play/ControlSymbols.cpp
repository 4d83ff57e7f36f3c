#include "play/ControlHint.h"
#include "play/JumpBtnMove1.h"
#include "play/JumpBtnMove2Full.h"
#include "play/LeftBtnMove1.h"
#include "play/MoveLeft.h"
#include "play/MoveRight.h"
#include "play/PlaySymbols.h"
#include "play/RightBtnMove1.h"
#include "play/_2MoveLeft2.h"
#include "play/_3ButtonController.h"
#include "play/_3MoveRight2.h"

namespace bw::play {

void registerControlSymbols(runtime::SymbolRegistry& registry) {
    registry.add<_3ButtonController>("_3ButtonController");
    registry.add<LeftBtnMove1>("LeftBtnMove1");
    registry.add<RightBtnMove1>("RightBtnMove1");
    registry.add<JumpBtnMove1>("JumpBtnMove1");
    registry.add<JumpBtnMove2Full>("JumpBtnMove2Full");
    registry.add<MoveLeft>("MoveLeft");
    registry.add<MoveRight>("MoveRight");
    registry.add<_2MoveLeft2>("_2MoveLeft2");
    registry.add<_3MoveRight2>("_3MoveRight2");
    registry.add<ControlHint>("ControlHint");
}

}  // namespace bw::play
