#pragma once

#include <string>
#include <string_view>

namespace bw::platform::native {

/// Holds SDL's video subsystem (and its events) started for as long as it lives, on a real
/// display. SDL falls back to drivers that show nothing (offscreen, dummy) where no display can
/// be reached; those are taken only when SDL_VIDEODRIVER names them, as the tests do.
class SdlVideo {
public:
    /// The one line a player reads when no display can be reached, without the program's name.
    static constexpr std::string_view kNoDisplay =
        "no display found; set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen for a "
        "headless run";

    /// Starts the video subsystem; throws WindowError when there is no display to start it on.
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    /// Stops it again, and shuts SDL down when nothing else of it is still in use.
    ~SdlVideo();

    /// Whether `driver` (as SDL names it) shows nothing on any screen.
    [[nodiscard]] static bool invisible(std::string_view driver);
    /// Whether the SDL_VIDEODRIVER variable asks for `driver` (it may list several, by commas).
    [[nodiscard]] static bool requested(std::string_view driver);
};

}  // namespace bw::platform::native
