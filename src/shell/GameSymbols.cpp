/*
 * Gathers the game's symbol registrations in one call, so that a registry passed through it knows
 * the classes behind the layouts. The root, the store and three play clips are added by name here;
 * the other groups go through the register functions of their own modules. A new group needs its
 * call added here.
 */
#include "shell/GameSymbols.h"

#include "ads/AdsSymbols.h"
#include "audio/AudioSymbols.h"
#include "device/DeviceSymbols.h"
#include "objects/ObjectSymbols.h"
#include "persist/PersistSymbols.h"
#include "play/ExitGameError.h"
#include "play/Falling.h"
#include "play/GameLevel.h"
#include "play/JumpLift.h"
#include "play/PlaySymbols.h"
#include "screens/ScreenSymbols.h"
#include "shell/PlayerInfoStore.h"
#include "shell/Root.h"

namespace bw::shell {

std::filesystem::path defaultAssetsFolder() {
    // BW_ASSETS_DIR and BW_SITE_URL are macros that must be defined when this is compiled.
    return BW_ASSETS_DIR;
}

std::string defaultSite() {
    return BW_SITE_URL;
}

void registerGameSymbols(runtime::SymbolRegistry& registry, const std::string& site) {
    registry.add<Root>(kRootSymbol);
    registry.add<PlayerInfoStore>("Player1Infoholder");
    registry.add<play::ExitGameError>("ExitGameError");
    registry.add<play::Falling>("Falling");
    registry.add<play::JumpLift>("jumpBox");
    play::GameLevel::registerAll(registry);
    play::registerCharacterSymbols(registry);
    play::registerControlSymbols(registry);
    play::registerScrollSymbols(registry);
    objects::registerPlatformSymbols(registry);
    objects::registerPusherSymbols(registry);
    screens::registerResultSymbols(registry);
    device::registerDeviceSymbols(registry);
    // The only registration that takes the site, so a caller's own address reaches the adverts
    // alone.
    ads::registerAdvertSymbols(registry, site);
    persist::registerPersistSymbols(registry);
    audio::registerAudioSymbols(registry);
    screens::registerMenuSymbols(registry);
}

}  // namespace bw::shell
