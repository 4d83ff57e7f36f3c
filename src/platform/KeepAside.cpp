#include "platform/KeepAside.h"

#include <ctime>
#include <string>

namespace bw::platform {

namespace fs = std::filesystem;

fs::path keepAside(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
    const std::string base = file.filename().string() + ".damaged-" + stamp;
    fs::path aside = file.parent_path() / base;
    for (int attempt = 2; fs::exists(fs::symlink_status(aside)); ++attempt) {
        aside = file.parent_path() / (base + "-" + std::to_string(attempt));
    }
    fs::rename(file, aside);
    return aside;
}

}  // namespace bw::platform
