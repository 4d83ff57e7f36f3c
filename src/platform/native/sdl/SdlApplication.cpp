/*
 * Answers questions about the machine through uname and switches the screen saver through SDL;
 * ending the run is only a flag for others to read.
 */
#include "platform/native/sdl/SdlApplication.h"

#include <sys/utsname.h>

#include <utility>

#include <SDL.h>

namespace bw::platform::native {

namespace {

std::string machineName() {
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

}  // namespace

// A given name is kept exactly as it is; only the detected one goes through architectureOf().
SdlApplication::SdlApplication(std::string architecture)
    : m_architecture(architecture.empty() ? architectureOf(machineName())
                                          : std::move(architecture)) {}

void SdlApplication::setKeepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string SdlApplication::architectureOf(const std::string& machine) {
    // Both prefixes are needed, because "aarch64" does not begin with "arm".
    if (machine.starts_with("arm") || machine.starts_with("aarch64")) {
        return "ARM";
    }
    return machine;
}

}  // namespace bw::platform::native
