/*
 * Ties the symbol names of platforms, bounce pads and bubbles to their classes. Arguments after
 * the name go to the clip's constructor, so one class can serve several symbols.
 */
#include "objects/ArrowBubble.h"
#include "objects/Bounce.h"
#include "objects/Bounce2Holder.h"
#include "objects/BouncePad.h"
#include "objects/Land.h"
#include "objects/LandMoving.h"
#include "objects/ObjectSymbols.h"

namespace bw::objects {

void registerPlatformSymbols(runtime::SymbolRegistry& registry) {
    registry.add<Land>("Land");
    registry.add<LandMoving>("LandMoving");
    // The placement must fit where the symbol stands: with the two swapped, each pad would look
    // for player1 in the wrong clip.
    registry.add<Bounce>("Bounce1", Bounce::Placement::InLevel);
    registry.add<Bounce>("Bounce2Moving", Bounce::Placement::InHolder);
    registry.add<Bounce2Holder>("Bounce2Holder");
    registry.add<BouncePad>("BouncePad");
    registry.add<ArrowBubble>("ArrowBubbleCoinBlue", ArrowBubble::Prize::Coin);
    registry.add<ArrowBubble>("ArrowBubbleCoinRed", ArrowBubble::Prize::Star);
    registry.add<ArrowBubble>("ArrowBubbleFadeRed", ArrowBubble::Prize::AttemptCoin);
}

}  // namespace bw::objects
