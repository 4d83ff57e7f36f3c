/*
 * Picks the folder the assets are read from: a folder chosen by the caller wins without any check,
 * then one installed beside the program, then the default known to the shell code.
 */
#include "app/bouncewick/AssetsFolder.h"

#include <memory>
#include <system_error>

#include <SDL.h>

#include "shell/GameSymbols.h"

namespace bw::app {

namespace fs = std::filesystem;

fs::path AssetsFolder::find(const std::optional<fs::path>& chosen) {
    if (chosen) {
        return *chosen;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (base) {
        if (auto installed = installedBeside(base.get())) {
            return *installed;
        }
    }
    return shell::defaultAssetsFolder();
}

std::optional<fs::path> AssetsFolder::installedBeside(const fs::path& programFolder) {
    const fs::path folder = (programFolder / kInstalled).lexically_normal();
    std::error_code fault;
    // With an error code passed in, a folder that is missing or cannot be examined counts as not
    // installed instead of throwing.
    if (fs::is_directory(folder / "symbols", fault)) {
        return folder;
    }
    return std::nullopt;
}

}  // namespace bw::app
