/*
 * Ties the symbol names of the character's parts to the classes that drive them, one add call per
 * name. The caller passes in the registry and this function only adds to it, so nothing is built
 * here.
 */
#include "play/JumpAnimation.h"
#include "play/PLayer1Controller.h"
#include "play/PlaySymbols.h"
#include "play/Player1.h"
#include "play/Player1SoundB.h"
#include "play/Player1Wins1.h"
#include "play/RandomJump.h"
#include "play/_2MoveLeft.h"
#include "play/_5MoveFlying.h"
#include "play/_6Landing.h"

namespace bw::play {

void registerCharacterSymbols(runtime::SymbolRegistry& registry) {
    registry.add<Player1>("Player1");
    registry.add<Player1SoundB>("Player1SoundB");
    registry.add<PLayer1Controller>("PLayer1Controller");
    registry.add<RandomJump>("RandomJump");
    // One class can serve all ten jump symbols because JumpAnimation takes its last frame from
    // totalFrames(), so differing lengths need no separate handling.
    registry.add<JumpAnimation>("_4MoveUp1");
    registry.add<JumpAnimation>("_4MoveUp2");
    registry.add<JumpAnimation>("_4MoveUp3");
    registry.add<JumpAnimation>("_4MoveUp4");
    registry.add<JumpAnimation>("_4MoveUp5");
    registry.add<JumpAnimation>("_4MoveUp6");
    registry.add<JumpAnimation>("_4MoveUp7");
    registry.add<JumpAnimation>("_4MoveUp8");
    registry.add<JumpAnimation>("_4MoveUp9");
    registry.add<JumpAnimation>("_4MoveUp10");
    registry.add<_6Landing>("_6Landing");
    registry.add<_2MoveLeft>("_2MoveLeft");
    registry.add<_5MoveFlying>("_5MoveFlying");
    registry.add<Player1Wins1>("Player1Wins1");
}

}  // namespace bw::play
