/*
 * Gives a damaged file and its companions a new, time-stamped name. One free name is settled for
 * the whole group before anything moves. The companions then go first and the file last, so when a
 * companion cannot be renamed the file is still under its old name.
 */
#include "platform/KeepAside.h"

#include <ctime>
#include <string>

namespace bw::platform {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path named = file;
    named += std::string(suffix);
    return named;
}

std::string timeStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

bool present(const fs::path& name) {
    std::error_code ignored;
    // Looks at the name itself without following a link, so a dangling symlink also counts as
    // present and its name is not reused.
    return fs::exists(fs::symlink_status(name, ignored));
}

bool taken(const fs::path& name, std::span<const std::string_view> companions) {
    if (present(name)) {
        return true;
    }
    for (const auto suffix : companions) {
        if (present(withSuffix(name, suffix))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<fs::path> keepAside(const fs::path& file, std::error_code& error,
                                  std::span<const std::string_view> companions,
                                  std::chrono::system_clock::time_point now) {
    const fs::path base = withSuffix(file, ".damaged-" + timeStamp(now));
    fs::path aside = base;
    // Each try starts again from base, so the name after base-2 is base-3, not base-2-3. A
    // companion left under a candidate name rules it out too.
    for (int number = 2; taken(aside, companions); ++number) {
        aside = withSuffix(base, std::string("-").append(std::to_string(number)));
    }
    for (const auto suffix : companions) {
        const fs::path companion = withSuffix(file, suffix);
        if (present(companion)) {
            fs::rename(companion, withSuffix(aside, suffix), error);
            if (error) {
                return std::nullopt;
            }
        }
    }
    fs::rename(file, aside, error);
    if (error) {
        return std::nullopt;
    }
    return aside;
}

}  // namespace bw::platform
