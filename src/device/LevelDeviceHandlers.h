#pragma once

#include "runtime/Clip.h"

namespace bw::device {

/// `Quite3`: The level screen's handler set, `quite3` on the root's level frames. Frame 1
/// registers, on "ARM", handlers that live as long as the clip: activate and deactivate stop all
/// sounds, pause the level ("Game2Pause") and keep the screen awake, so that coming back from the
/// background finds the game paused; the back key stops all sounds, is kept from leaving the game
/// and pauses the level.
class LevelDeviceHandlers : public runtime::Clip {
public:
    explicit LevelDeviceHandlers(const runtime::ClipInit& init);

private:
    void registerHandlers();
    void pauseAndWake();
};

}  // namespace bw::device
