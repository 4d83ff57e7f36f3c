/*
 * Runs Program inside the test process with set command lines and judges it by its exit code and
 * by what it writes to two string streams. One table covers runs that end early, from --version to
 * a missing display; a second covers screenshots that cannot be saved. SDL reads its video driver
 * from the environment, which the whole process shares, so a guard object changes the variable for
 * a single case and restores it before the next one starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/bouncewick/Program.h"

namespace bw::app {
namespace {

const std::string kData = std::string(BW_TEST_DATA_DIR) + "/window";

// Sets SDL's video driver for the life of the object and puts the old one back after.
class VideoDriver {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the variable changes.
    explicit VideoDriver(const std::string& name) {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) {
            m_old = old;
        }
        setenv("SDL_VIDEODRIVER", name.c_str(), 1);
    }
    // A copy would restore the variable a second time, at the end of its own life, so copying is
    // ruled out.
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
    ~VideoDriver() {
        // A variable that was unset is removed again rather than set to an empty string, since a
        // reader of the environment can tell the two apart.
        if (m_old) {
            setenv("SDL_VIDEODRIVER", m_old->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

private:
    // Empty when the variable was not set at all, which differs from holding an empty string.
    std::optional<std::string> m_old;
};

TEST(WindowProgramTest, EndsEarlyWithOneLineAndItsExitCode) {
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::string videoDriver;  // empty for the test's own
        int code;
        std::string out;     // the start of what goes to standard output
        std::string error;   // a part of the one line on standard error
        bool usage = false;  // whether the usage follows that line
    };
    // Exit code 0 goes with answered questions, 2 with bad arguments, layouts or replay files, and
    // 1 with a display that cannot be opened. An empty `out` is a prefix of any text, so such a
    // case puts no demand on standard output.
    const std::vector<Case> cases = {
        {"version", {"--version"}, "", 0, "bouncewick " BW_VERSION "\n", ""},
        {"help", {"--help"}, "", 0, "usage: bouncewick", ""},
        {"unknown option", {"--no-such"}, "", 2, "", "unknown option '--no-such'", true},
        {"missing value", {"--userdir"}, "", 2, "", "--userdir needs a value", true},
        {"broken layout", {"--assets", kData + "/broken"}, "", 2, "", "broken/symbols/Root.json"},
        // The display opens while the layouts are read; a bad layout is still the one told.
        {"broken layout and no display",
         {"--assets", kData + "/broken"},
         "no-such-driver",
         2,
         "",
         "broken/symbols/Root.json"},
        {"missing assets", {"--assets", kData + "/none"}, "", 2, "", "no such folder of layouts"},
        {"no root layout",
         {"--assets", kData + "/rootless"},
         "",
         2,
         "",
         "has no layout for the root symbol Root"},
        {"start label the root lacks",
         {"--assets", kData + "/game", "--start", "Level_9"},
         "",
         2,
         "",
         "the root has no frame labelled 'Level_9'"},
        {"replay of a folder",
         {"--assets", kData + "/game", "--ticks", "1", "--replay", "/etc"},
         "",
         2,
         "",
         "bouncewick: the replay /etc is a folder, not a regular file"},
        {"no display",
         {"--assets", kData + "/game", "--ticks", "1"},
         "no-such-driver",
         1,
         "",
         "bouncewick: no display found; set DISPLAY or WAYLAND_DISPLAY, or "
         "SDL_VIDEODRIVER=offscreen for a headless run (SDL: "},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Lives for one round of the loop, so the driver is in force while Program runs and is put
        // back before the next case.
        std::optional<VideoDriver> driver;
        if (!item.videoDriver.empty()) {
            driver.emplace(item.videoDriver);
        }
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(Program(out, errors).run(item.arguments), item.code);
        EXPECT_TRUE(out.str().starts_with(item.out)) << out.str();
        const std::string said = errors.str();
        // A case without an error text demands complete silence on standard error.
        if (item.error.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_TRUE(said.starts_with("bouncewick: ")) << said;
            EXPECT_NE(said.find(item.error), std::string::npos) << said;
            // One line, followed by the usage when the command line was wrong.
            const std::string rest = said.substr(said.find('\n') + 1);
            // For "bouncewick: x\n" the rest is empty. Without a newline, find gives npos, npos +
            // 1 wraps to 0 and the rest is the whole text, so an unfinished line fails here too.
            if (item.usage) {
                EXPECT_TRUE(rest.starts_with("\nusage: bouncewick")) << said;
            } else {
                EXPECT_EQ(rest, "") << said;
            }
        }
    }
}

TEST(WindowProgramTest, AScreenshotThatCannotBeWrittenEndsWithStatus1AndSaysWhy) {
    struct Case {
        std::string file;
        std::string error;
    };
    // Writing to /dev/full fails with a full disk, so that reason is checked to the end of its
    // line. For /proc/version the reason after the colon is left open.
    const std::vector<Case> cases = {
        {"/dev/full", "cannot save the screenshot /dev/full: No space left on device\n"},
        {"/proc/version", "cannot save the screenshot /proc/version: "},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.file);
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(
            Program(out, errors)
                .run({"--assets", kData + "/game", "--ticks", "1", "--screenshot", item.file}),
            1);
        const std::string said = errors.str();
        // Searching from the end finds the last message, so the run may report other things before
        // the screenshot fails.
        const auto last = said.rfind("bouncewick: ");
        ASSERT_NE(last, std::string::npos) << said;
        EXPECT_TRUE(said.substr(last).starts_with("bouncewick: " + item.error)) << said;
    }
}

}  // namespace
}  // namespace bw::app
