#pragma once

#include "platform/Device.h"
#include "platform/SoundPlayer.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"

namespace bw::device {

/// Whether the device clips register their handler sets here: only where the platform reports the
/// processor architecture as exactly "ARM". Elsewhere activate, deactivate and the back key keep
/// the platform's default behaviour and the screen is never kept awake by the game.
[[nodiscard]] bool registersDeviceHandlers(const platform::Application& application);

/// The pause that the device handlers ask of the results overlay below `root`: it goes to
/// "Game2Pause" and stops. A result screen (completed, failed, world completed) is left as it
/// is: the level there has ended, and resuming from a pause would set its character falling
/// again, so that a completed level could fail or complete a second time.
void pauseForDevice(const runtime::Ref& root);

/// What the back key does where a clip's handler set pauses on it: for the back key only, all
/// sounds stop, the key's default action is prevented and the overlay below `root` pauses as
/// pauseForDevice() says; any other key is left alone.
void pauseOnBackKey(runtime::KeyEvent& event, platform::SoundPlayer& sound,
                    const runtime::Ref& root);

}  // namespace bw::device
