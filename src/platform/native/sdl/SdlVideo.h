#pragma once

namespace bw::platform::native {

/// Holds SDL's video subsystem (and its events) started for as long as it lives.
class SdlVideo {
public:
    /// Starts the video subsystem; throws WindowError when there is no display to start it on.
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    /// Stops it again, and shuts SDL down when nothing else of it is still in use.
    ~SdlVideo();
};

}  // namespace bw::platform::native
