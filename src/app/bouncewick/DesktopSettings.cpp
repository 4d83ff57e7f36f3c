/*
 * Turns a small JSON file into a settings value and back. Loading first sorts out what stands at
 * the path: nothing, something to leave alone, or something to parse. The parsing helpers signal a
 * bad value by throwing; load() catches that and answers with one message, the file moved aside
 * and the defaults. Saving writes a second file and renames it over the first.
 */
#include "app/bouncewick/DesktopSettings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/KeepAside.h"

namespace bw::app {

namespace fs = std::filesystem;

namespace {

/// The largest settings file read; anything longer is no settings file of ours.
constexpr std::uintmax_t kMaxFileSize = 64 * 1024;

// An absent key gives the fallback, but a present one must be an integer from 1 to kMaxSide:
// 480.0, "480" and null all throw. The range is checked in 64 bits before narrowing, so 4294967297
// is refused instead of becoming 1.
int side(const nlohmann::json& settings, const char* key, int fallback) {
    if (!settings.contains(key)) {
        return fallback;
    }
    const auto& value = settings.at(key);
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
        value.get<std::int64_t>() > DesktopSettings::kMaxSide) {
        throw std::invalid_argument(std::string("'") + key + "' is no window size in pixels");
    }
    return value.get<int>();
}

DesktopSettings parse(const std::string& text) {
    const nlohmann::json settings = nlohmann::json::parse(text);
    if (!settings.is_object()) {
        throw std::invalid_argument("it holds no settings object");
    }
    DesktopSettings read;
    if (settings.contains("fullscreen")) {
        if (!settings.at("fullscreen").is_boolean()) {
            throw std::invalid_argument("'fullscreen' is neither true nor false");
        }
        read.fullscreen = settings.at("fullscreen").get<bool>();
    }
    // Each side falls back on its own default: {"width": 1024} gives 1024 by 800, windowed.
    read.width = side(settings, "width", read.width);
    read.height = side(settings, "height", read.height);
    return read;
}

}  // namespace

DesktopSettings DesktopSettings::load(const fs::path& file, std::ostream& errors) {
    // The link itself is looked at, not its target, so a dangling link does not count as absent
    // and goes on to the message below.
    if (std::error_code missing; !fs::exists(fs::symlink_status(file, missing))) {
        return {};
    }
    // A pipe, a device or a file the player may not read is no damage of ours: it stays.
    std::error_code fault;
    const auto status = fs::status(file, fault);
    std::ifstream in;
    // Only a regular file is opened, since opening a pipe could block until something writes to
    // it.
    if (fs::is_regular_file(status)) {
        in.open(file, std::ios::binary);
    }
    // A folder passes this test unopened, so that the check below throws and it is moved aside
    // like a damaged file.
    if (!fs::is_directory(status) && !in.is_open()) {
        errors << "bouncewick: cannot read " << file.string() << " ("
               << (fs::is_regular_file(status) ? std::strerror(errno) : "it is no regular file")
               << "); using the default settings\n";
        return {};
    }
    std::string why;
    try {
        if (!fs::is_regular_file(status) || fs::file_size(file) > kMaxFileSize) {
            throw std::invalid_argument("it is no small settings file");
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        if (!in && !in.eof()) {
            throw std::invalid_argument("it cannot be read");
        }
        in.close();
        return parse(text);
    } catch (const nlohmann::json::exception& error) {
        why = error.what();
    } catch (const std::exception& error) {
        why = error.what();
    }
    // Closed before the move, because Windows refuses to rename a file that is open.
    in.close();
    const auto aside = platform::keepAside(file, fault);
    const std::string kept =
        aside ? "; kept it as " + aside->string() : "; cannot move it aside: " + fault.message();
    errors << "bouncewick: " << file.string() << " is no settings file (" << why << ")" << kept
           << "; using the default settings\n";
    return {};
}

bool DesktopSettings::save(const fs::path& file, std::ostream& errors) const {
    const nlohmann::json settings = {
        {"fullscreen", fullscreen}, {"width", width}, {"height", height}};
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << settings.dump(2) << '\n';
        // Flushing here brings out a failed write, such as on a full disk, before the rename can
        // replace the good file.
        if (!out.flush()) {
            errors << "bouncewick: cannot write the settings to " << part.string() << '\n';
            return false;
        }
    }
    std::error_code fault;
    fs::rename(part, file, fault);
    if (fault) {
        errors << "bouncewick: cannot write the settings to " << file.string() << " ("
               << fault.message() << ")\n";
        fs::remove(part, fault);
        return false;
    }
    return true;
}

}  // namespace bw::app
