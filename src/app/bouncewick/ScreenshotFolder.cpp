/*
 * Picks the next screenshot's file by scanning the folder on each call for the highest number in
 * use, so nothing is remembered between calls and gaps are not refilled.
 */
#include "app/bouncewick/ScreenshotFolder.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

namespace bw::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "bouncewick-";
constexpr std::string_view kSuffix = ".png";
constexpr int kLastNumber = 999999;

/// The number of a screenshot's file name, or 0 for any other name.
int numberOf(const std::string& name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return 0;
    }
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    int number = 0;
    const auto [stop, fault] = std::from_chars(first, last, number);
    // Digits must fill the whole middle: 0012 gives 12, while 12a or an empty middle gives 0.
    return fault == std::errc() && stop == last ? number : 0;
}

}  // namespace

std::optional<fs::path> ScreenshotFolder::next() const {
    std::error_code fault;
    fs::create_directories(m_folder, fault);
    if (fault) {
        return std::nullopt;
    }
    int highest = 0;
    // A folder that cannot be opened yields no entries and sets the fault, which is tested below.
    for (const auto& entry : fs::directory_iterator(m_folder, fault)) {
        highest = std::max(highest, numberOf(entry.path().filename().string()));
    }
    if (fault || highest >= kLastNumber) {
        return std::nullopt;
    }
    char name[32];
    // Four digits are a minimum: 7 becomes 0007, and 12345 keeps its five.
    std::snprintf(name, sizeof name, "bouncewick-%04d.png", highest + 1);
    return m_folder / name;
}

}  // namespace bw::app
