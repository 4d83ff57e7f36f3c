// A settings file's bytes through DesktopSettings::load: the settings it gives are always usable
// (a window side from 1 to kMaxSide), whatever the file held.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/bouncewick/DesktopSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bw-fuzz-settings-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / bw::app::DesktopSettings::kFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream errors;
    const auto settings = bw::app::DesktopSettings::load(file, errors);
    if (settings.width < 1 || settings.width > bw::app::DesktopSettings::kMaxSide ||
        settings.height < 1 || settings.height > bw::app::DesktopSettings::kMaxSide) {
        std::abort();
    }
    return 0;
}
