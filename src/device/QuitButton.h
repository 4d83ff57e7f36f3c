#pragma once

#include "runtime/Clip.h"

namespace bw::device {

/// `QuiteBtnMovie`: The quit button on the main menu. Frame 1 rests; on a device whose architecture
/// is "ARM" it registers its handlers: activate keeps the screen awake; deactivate stops every
/// sound and keeps the screen awake; the back key does the same and leaves the key's default action
/// to the system. On every architecture it arms `selectBtn`, whose click stops every sound and ends
/// the application, saving nothing more.
class QuitButton : public runtime::Clip {
public:
    explicit QuitButton(const runtime::ClipInit& init);

private:
    void registerDeviceHandlers();
    void stopSoundsAwake();
};

}  // namespace bw::device
