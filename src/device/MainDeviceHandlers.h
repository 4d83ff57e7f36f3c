#pragma once

#include "runtime/Clip.h"

namespace bw::device {

/// `QuiteGame1`: `endgame1`, an invisible clip on every root frame. Frame 5 rests and, on "ARM",
/// registers the main handler set for as long as the clip lives: activate and deactivate stop all
/// sounds and keep the screen awake; the back key stops all sounds, is kept from leaving the game
/// and pauses a running level ("Game2Pause").
class MainDeviceHandlers : public runtime::Clip {
public:
    explicit MainDeviceHandlers(const runtime::ClipInit& init);

private:
    void registerHandlers();
    void wake();
};

}  // namespace bw::device
