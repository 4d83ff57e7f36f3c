/*
 * Checks how desktop settings travel to and from one small JSON file, and what becomes of a file
 * that is no use. Content that cannot be used is moved aside under a new name, while a file that
 * cannot be read at all stays in place; both give the defaults and one line of explanation. The
 * tests work in temporary folders and judge a load by the settings it returns, the text in the
 * error stream and the names left in the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/bouncewick/DesktopSettings.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace bw::app {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the caller goes on to load it.
    std::ofstream(file, std::ios::binary) << text;
}

/// The names in `folder` other than `except`.
std::vector<std::string> othersIn(const fs::path& folder, const std::string& except) {
    // Directory order is unspecified and the names are not sorted here. Callers either expect at
    // most one name or sort what they make of them.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != except) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

TEST(WindowDesktopSettingsTest, RoundTripsAndAnAbsentFileGivesTheDefaults) {
    const bw::testing::TempFolder folder;
    const fs::path file = folder / DesktopSettings::kFileName;
    std::ostringstream errors;
    // A missing file is no error: the same stream is still expected to be empty after the save and
    // second load below.
    EXPECT_EQ(DesktopSettings::load(file, errors), DesktopSettings{});

    const DesktopSettings chosen{.fullscreen = true, .width = 600, .height = 1000};
    ASSERT_TRUE(chosen.save(file, errors));
    EXPECT_EQ(DesktopSettings::load(file, errors), chosen);
    EXPECT_EQ(errors.str(), "");
    // Written whole through a file beside it, which does not stay behind.
    EXPECT_EQ(othersIn(folder.path(), DesktopSettings::kFileName), std::vector<std::string>{});

    // A file that names only some settings keeps the defaults for the others.
    writeAll(file, R"({"fullscreen": true})");
    EXPECT_EQ(DesktopSettings::load(file, errors), (DesktopSettings{.fullscreen = true}));
}

TEST(WindowDesktopSettingsTest, AnUnusableFileIsKeptAsideAndTheDefaultsHold) {
    struct Case {
        std::string name;
        std::string text;  // empty: a folder stands where the file should be
        std::string why;
    };
    // The rows fail at different points: parsing, the top-level type, the type of a value, its
    // range, and the kind of thing found at the path. For a bad value the message has to name the
    // key.
    const std::vector<Case> cases = {
        {"no JSON", "fullscreen please", "parse error"},
        {"a list", "[true, 480, 800]", "no settings object"},
        {"a word for the mode", R"({"fullscreen": "yes"})", "'fullscreen'"},
        {"a fraction", R"({"width": 480.5})", "'width'"},
        {"a side of no size", R"({"height": 0})", "'height'"},
        {"a side too big", R"({"width": 99999999})", "'width'"},
        {"cut short", R"({"fullscreen": tr)", "parse error"},
        {"a folder", "", "no small settings file"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // A fresh folder for each case, so that exactly one kept entry can be expected below.
        const bw::testing::TempFolder folder;
        const fs::path file = folder / DesktopSettings::kFileName;
        if (item.text.empty()) {
            fs::create_directory(file);
        } else {
            writeAll(file, item.text);
        }
        std::ostringstream errors;
        EXPECT_EQ(DesktopSettings::load(file, errors), DesktopSettings{});

        const std::string said = errors.str();
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_NE(said.find(item.why), std::string::npos) << said;
        // The first newline must also be the last character, so the message is exactly one line:
        // for "abc\n" both sides are 3.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        EXPECT_FALSE(fs::exists(file));
        const auto kept = othersIn(folder.path(), DesktopSettings::kFileName);
        ASSERT_EQ(kept.size(), 1u);
        // Only the start of the new name is fixed. The message must give the full name, so that
        // the player can find the old file.
        EXPECT_TRUE(kept[0].starts_with("settings.json.damaged-")) << kept[0];
        EXPECT_NE(said.find(kept[0]), std::string::npos) << said;
        if (!item.text.empty()) {
            EXPECT_EQ(readAll(folder / kept[0]), item.text);
        }
    }
}

TEST(WindowDesktopSettingsTest, AFileThatCannotBeReadStaysWhereItIsAndTheDefaultsHold) {
    // Permission bits do not stop root from reading, so the second case needs an ordinary user.
    BW_RUN_UNPRIVILEGED();
    struct Case {
        std::string name;
        // Returns void because the ASSERT macros can only be used in functions that do.
        void (*make)(const fs::path& file);
    };
    // Opening a pipe for reading normally waits until somebody writes to it. Nobody does here, so
    // the load has to return without waiting.
    const std::vector<Case> cases = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a file the player may not read",
         [](const fs::path& file) {
             writeAll(file, R"({"fullscreen": true})");
             fs::permissions(file, fs::perms::none);
         }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const bw::testing::TempFolder folder;
        const fs::path file = folder / DesktopSettings::kFileName;
        item.make(file);
        std::ostringstream errors;

        EXPECT_EQ(DesktopSettings::load(file, errors), DesktopSettings{});

        const std::string said = errors.str();
        EXPECT_TRUE(said.starts_with("bouncewick: cannot read " + file.string())) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        // Looks at the directory entry itself, which needs no right to read the file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
        EXPECT_EQ(othersIn(folder.path(), DesktopSettings::kFileName), std::vector<std::string>{});
    }
}

TEST(WindowDesktopSettingsTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    const bw::testing::TempFolder folder;
    const fs::path file = folder / DesktopSettings::kFileName;
    std::ostringstream errors;
    writeAll(file, "one");
    // Only the side effect counts: the load moves the file away, so the next write creates a new
    // one instead of replacing "one".
    DesktopSettings::load(file, errors);
    writeAll(file, "two");
    DesktopSettings::load(file, errors);
    std::vector<std::string> texts;
    for (const auto& name : othersIn(folder.path(), DesktopSettings::kFileName)) {
        texts.push_back(readAll(folder / name));
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace bw::app
