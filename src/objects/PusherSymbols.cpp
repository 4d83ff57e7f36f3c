/*
 * Links the pushers, their selectors and the chooser to their symbol names; both selector symbols
 * can share one class because it adapts to the clip's frame count.
 */
#include "objects/ObjectSymbols.h"
#include "objects/Pusher.h"
#include "objects/PusherSelector.h"
#include "objects/RandomBounceChose.h"

namespace bw::objects {

void registerPusherSymbols(runtime::SymbolRegistry& registry) {
    Pusher::registerAll(registry);
    registry.add<PusherSelector>("PusherSelector");
    registry.add<PusherSelector>("PusherSelector2");
    registry.add<RandomBounceChose>("RandomBounceChose");
}

}  // namespace bw::objects
