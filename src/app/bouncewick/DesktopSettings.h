#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace bw::app {

/// The desktop shell's own settings, apart from the game's records: fullscreen or windowed and
/// the window's size. They live in a small JSON file in the user folder,
/// `{"fullscreen": false, "width": 480, "height": 800}`.
struct DesktopSettings {
    /// The settings file's name in the user folder.
    static constexpr const char* kFileName = "settings.json";
    /// The largest window side taken from the file; larger ones are no window size.
    static constexpr int kMaxSide = 16384;

    bool fullscreen = false;
    int width = 480;
    int height = 800;

    /// Reads `file`. When it is absent, the defaults. When it is no such settings file (or a
    /// folder), one line on `errors` says so, the file is kept aside under a new name (never
    /// deleted) and the defaults are used. When it cannot be read (a file the player may not
    /// read, a pipe, a device), one line says so, it stays as it is and the defaults are used.
    static DesktopSettings load(const std::filesystem::path& file, std::ostream& errors);

    /// Writes the settings to `file` whole (through a file beside it, renamed over it). Returns
    /// false after one line on `errors` when that fails.
    bool save(const std::filesystem::path& file, std::ostream& errors) const;

    friend bool operator==(const DesktopSettings&, const DesktopSettings&) = default;
};

}  // namespace bw::app
