/*
 * Settles which folder the game writes to and proves by trial that it can. The path is the chosen
 * one or the one SDL gives, and a probe file is written in it before it counts as usable. A failed
 * check ends in one line on the error stream and a UserFolder marked unusable.
 */
#include "platform/native/sdl/UserFolder.h"

#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <SDL.h>

namespace bw::platform::native {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "bouncewick";

/// Why no file can be written in `folder`, or nothing when one can.
std::optional<std::string> unwritable(const fs::path& folder) {
    std::error_code fault;
    fs::create_directories(folder, fault);
    if (fault) {
        return fault.message();
    }
    if (!fs::is_directory(folder, fault)) {
        return "it is not a folder";
    }
    const fs::path probe = folder / ".bouncewick-write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the bytes out of the stream's buffer, so that a full disk shows here.
        if (!out || !(out << "ok") || !out.flush()) {
            return "no file can be written in it";
        }
    }
    fs::remove(probe, fault);
    return std::nullopt;
}

}  // namespace

UserFolder UserFolder::open(const std::optional<fs::path>& chosen, std::ostream& errors) {
    fs::path folder;
    if (chosen) {
        folder = *chosen;
    } else {
        const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("", kGameFolder),
                                                              &SDL_free);
        if (!pref) {
            errors << "bouncewick: cannot find a folder for the game's files (SDL: "
                   << SDL_GetError() << "); playing on without saving\n";
            return {{}, false, false};
        }
        folder = pref.get();
    }
    if (const auto fault = unwritable(folder)) {
        errors << "bouncewick: cannot write in " << folder.string() << " (" << *fault
               << "); playing on without saving\n";
        std::error_code ignored;
        // A folder that exists but takes no writes still counts as readable, so files already in
        // it can be loaded.
        return {folder, false, fs::is_directory(folder, ignored)};
    }
    return {folder, true, true};
}

}  // namespace bw::platform::native
