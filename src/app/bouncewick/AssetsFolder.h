#pragma once

#include <filesystem>
#include <optional>

namespace bw::app {

/// Where the window program finds the game's assets.
class AssetsFolder {
public:
    /// The assets folder of an installed game, beside the program's prefix: PREFIX/bin/bouncewick
    /// reads PREFIX/share/bouncewick.
    static constexpr const char* kInstalled = "../share/bouncewick";

    /// `chosen` when given; otherwise the installed assets when the program runs from an
    /// installation that has them, otherwise the source tree's assets that the build knows.
    static std::filesystem::path find(const std::optional<std::filesystem::path>& chosen);

    /// The installed assets folder for a program in `programFolder`, when it holds layouts.
    static std::optional<std::filesystem::path> installedBeside(
        const std::filesystem::path& programFolder);
};

}  // namespace bw::app
