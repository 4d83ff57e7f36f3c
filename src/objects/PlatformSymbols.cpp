#include "objects/ArrowBubbleCoinBlue.h"
#include "objects/ArrowBubbleCoinRed.h"
#include "objects/ArrowBubbleFadeRed.h"
#include "objects/Bounce1.h"
#include "objects/Bounce2Holder.h"
#include "objects/Bounce2Moving.h"
#include "objects/BouncePad.h"
#include "objects/Land.h"
#include "objects/LandMoving.h"
#include "objects/ObjectSymbols.h"

namespace bw::objects {

void registerPlatformSymbols(runtime::SymbolRegistry& registry) {
    registry.add<Land>("Land");
    registry.add<LandMoving>("LandMoving");
    registry.add<Bounce1>("Bounce1");
    registry.add<Bounce2Moving>("Bounce2Moving");
    registry.add<Bounce2Holder>("Bounce2Holder");
    registry.add<BouncePad>("BouncePad");
    registry.add<ArrowBubbleCoinBlue>("ArrowBubbleCoinBlue");
    registry.add<ArrowBubbleCoinRed>("ArrowBubbleCoinRed");
    registry.add<ArrowBubbleFadeRed>("ArrowBubbleFadeRed");
}

}  // namespace bw::objects
