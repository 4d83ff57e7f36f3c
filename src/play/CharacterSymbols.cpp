#include "play/PLayer1Controller.h"
#include "play/PlaySymbols.h"
#include "play/Player1.h"
#include "play/Player1SoundB.h"
#include "play/Player1Wins1.h"
#include "play/RandomJump.h"
#include "play/_2MoveLeft.h"
#include "play/_4MoveUp1.h"
#include "play/_4MoveUp10.h"
#include "play/_4MoveUp2.h"
#include "play/_4MoveUp3.h"
#include "play/_4MoveUp4.h"
#include "play/_4MoveUp5.h"
#include "play/_4MoveUp6.h"
#include "play/_4MoveUp7.h"
#include "play/_4MoveUp8.h"
#include "play/_4MoveUp9.h"
#include "play/_5MoveFlying.h"
#include "play/_6Landing.h"

namespace bw::play {

void registerCharacterSymbols(runtime::SymbolRegistry& registry) {
    registry.add<Player1>("Player1");
    registry.add<Player1SoundB>("Player1SoundB");
    registry.add<PLayer1Controller>("PLayer1Controller");
    registry.add<RandomJump>("RandomJump");
    registry.add<_4MoveUp1>("_4MoveUp1");
    registry.add<_4MoveUp2>("_4MoveUp2");
    registry.add<_4MoveUp3>("_4MoveUp3");
    registry.add<_4MoveUp4>("_4MoveUp4");
    registry.add<_4MoveUp5>("_4MoveUp5");
    registry.add<_4MoveUp6>("_4MoveUp6");
    registry.add<_4MoveUp7>("_4MoveUp7");
    registry.add<_4MoveUp8>("_4MoveUp8");
    registry.add<_4MoveUp9>("_4MoveUp9");
    registry.add<_4MoveUp10>("_4MoveUp10");
    registry.add<_6Landing>("_6Landing");
    registry.add<_2MoveLeft>("_2MoveLeft");
    registry.add<_5MoveFlying>("_5MoveFlying");
    registry.add<Player1Wins1>("Player1Wins1");
}

}  // namespace bw::play
