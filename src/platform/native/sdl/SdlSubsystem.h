#pragma once

#include <string>

#include <SDL.h>

namespace bw::platform::native {

/// Holds SDL subsystems started for as long as it lives, when they start; unlike SdlVideo a
/// subsystem that fails to start is no fault, only something the program does without.
class SdlSubsystem {
public:
    /// Starts the subsystems of `flags` (SDL_INIT_…).
    explicit SdlSubsystem(Uint32 flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    /// Stops them again, and shuts SDL down when nothing else of it is still in use.
    ~SdlSubsystem();

    /// Whether they started.
    [[nodiscard]] bool started() const { return m_started; }
    /// Why they did not start: SDL's message, empty when they did.
    [[nodiscard]] const std::string& fault() const { return m_fault; }

private:
    Uint32 m_flags;
    bool m_started;
    std::string m_fault;
};

}  // namespace bw::platform::native
