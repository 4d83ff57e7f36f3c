/*
 * Ties the symbol names of the character and its animations to the classes that run them. It only
 * fills the registry handed in and keeps no state. The names are plain strings that differ from
 * the class names, as `PLayer1Controller` does, so renaming a class must leave them alone.
 */
#include "play/CharacterController.h"
#include "play/FlyingAnimation.h"
#include "play/JumpAnimation.h"
#include "play/LandingAnimation.h"
#include "play/PlaySymbols.h"
#include "play/Player1.h"
#include "play/Player1SoundB.h"
#include "play/RandomJump.h"
#include "play/RunAnimation.h"
#include "play/WinningAnimation.h"

namespace bw::play {

void registerCharacterSymbols(runtime::SymbolRegistry& registry) {
    registry.add<Player1>("Player1");
    registry.add<Player1SoundB>("Player1SoundB");
    registry.add<CharacterController>("PLayer1Controller");
    registry.add<RandomJump>("RandomJump");
    // Ten jump symbols share one class, so a change to JumpAnimation reaches all of them.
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
    registry.add<LandingAnimation>("_6Landing");
    registry.add<RunAnimation>("_2MoveLeft");
    registry.add<FlyingAnimation>("_5MoveFlying");
    registry.add<WinningAnimation>("Player1Wins1");
}

}  // namespace bw::play
