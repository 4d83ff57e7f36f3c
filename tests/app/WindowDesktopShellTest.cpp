/*
 * Checks the desktop side of the game in two ways. The shell tests make a window and a shell, hand
 * it SDL events directly, and then look at the settings file or the screenshot folder. The Program
 * tests run the whole game in this process with a tick limit and judge it by exit code, error
 * text, screenshots and the files left behind. The fixture gives each test a temporary folder of
 * its own, and changes to environment variables are undone when their guard objects go out of
 * scope, since later tests share the process.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "KeyEvents.h"
#include "app/bouncewick/DesktopSettings.h"
#include "app/bouncewick/DesktopShell.h"
#include "app/bouncewick/Program.h"
#include "app/bouncewick/ScreenshotFolder.h"
#include "platform/native/StreamDebugLog.h"
#include "platform/native/sdl/Window.h"
#include "platform/native/sqlite/SqliteRecordStore.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace bw::app {
namespace {

namespace fs = std::filesystem;
using platform::native::Window;
using testing::keyEvent;

// Sets an environment variable (or removes it, for no value) for the life of the object.
class Environment {
public:
    // The old value is copied into a string at once, because the pointer from getenv may become
    // invalid when the variable is changed.
    Environment(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A copy would restore the variable a second time, at the end of its own life.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        // No old value means that the variable was not set at all, which differs from being set to
        // an empty text, so it is removed again.
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Sorted, so that results can be compared with a fixed list. A folder that does not exist gives an
// empty list, and subfolders appear by name only.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Reads the size from the start of the PNG: after the 8-byte signature and the 8 bytes of length
// and type of the first chunk come width at 16 and height at 20. A missing file leaves the header
// zeroed and gives 0 by 0.
SDL_Point pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // The numbers are stored with the highest byte first: 0, 0, 1, 224 is 256 + 224 = 480.
    const auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {word(16), word(20)};
}

class WindowDesktopShellTest : public ::testing::Test {
protected:
    // Runs before the test body, so the hints are in place when a test creates its window.
    WindowDesktopShellTest() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    DesktopShell::Files files() const {
        return {.settings = m_folder / DesktopSettings::kFileName,
                .screenshots = m_folder / "screenshots"};
    }
    // Reads the file afresh instead of asking the shell, so it shows what the next start would
    // find. With no file it returns the defaults.
    DesktopSettings saved() const {
        std::ostringstream ignored;
        return DesktopSettings::load(m_folder / DesktopSettings::kFileName, ignored);
    }

    bw::testing::TempFolder m_folder;
    std::ostringstream m_errors;
};

TEST_F(WindowDesktopShellTest, FullscreenKeysToggleTheWindowAndAreRemembered) {
    Window window("test", 480, 800);
    DesktopShell shell(window, {}, files(), m_errors);
    struct Case {
        std::string name;
        SDL_Event key;
        bool fullscreen;
    };
    // The modifier is what makes this the shell's key: Return without it is refused at the end of
    // the test.
    SDL_Event altEnter = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    // The window starts out windowed, and each row continues from the one before. Had the held F11
    // toggled too, its row would end windowed and the last one fullscreen.
    const std::vector<Case> cases = {
        {"F11", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11), true},
        {"F11 again", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11), false},
        {"Alt+Enter", altEnter, true},
        {"F11 held down", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, 1), true},
        {"Alt+Enter again", altEnter, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(shell.handle(item.key)) << "the game never sees the shell's keys";
        EXPECT_EQ(window.fullscreen(), item.fullscreen);
        // Checked while the shell is still alive, so the choice must be written at the key press
        // and not at exit.
        EXPECT_EQ(saved().fullscreen, item.fullscreen);
    }
    EXPECT_FALSE(shell.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN)));
    EXPECT_FALSE(shell.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F10)));
    EXPECT_EQ(m_errors.str(), "");
}

TEST_F(WindowDesktopShellTest, F12SavesNumberedScreenshotsWithoutOverwriting) {
    Window window("test", 480, 800);
    DesktopShell shell(window, {}, files(), m_errors);
    // Numbering goes on after the highest number present, so 0007 leads to 0008 and 0009. The file
    // with another kind of name does not count and must survive.
    fs::create_directories(m_folder / "screenshots");
    std::ofstream(m_folder / "screenshots" / "bouncewick-0007.png") << "an older picture";
    std::ofstream(m_folder / "screenshots" / "holiday.png") << "not ours";

    // Each round is one press, one release and one drawn frame, and must give exactly one picture.
    for (int shot = 0; shot < 2; ++shot) {
        EXPECT_TRUE(shell.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12)));
        EXPECT_TRUE(shell.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_F12)));
        shell.afterDraw();
    }
    shell.afterDraw();  // nothing asked: nothing saved

    EXPECT_EQ(namesIn(m_folder / "screenshots"),
              (std::vector<std::string>{"bouncewick-0007.png", "bouncewick-0008.png",
                                        "bouncewick-0009.png", "holiday.png"}));
    EXPECT_EQ(pngSize(m_folder / "screenshots" / "bouncewick-0009.png").x, 480);
    EXPECT_NE(m_errors.str().find((m_folder / "screenshots" / "bouncewick-0008.png").string()),
              std::string::npos)
        << m_errors.str();
}

TEST_F(WindowDesktopShellTest, WindowSizeChangesAreRemembered) {
    Window window("test", 480, 800);
    DesktopShell shell(window, {}, files(), m_errors);
    // Everything else in the event stays zero, so a size taken from it would be saved as 0 by 0.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The size is read from the window itself, whatever the event says.
    SDL_SetWindowSize(SDL_GetWindowFromID(window.id()), 600, 700);
    // Not taken: unlike the shell's keys, a size change is passed on.
    EXPECT_FALSE(shell.handle(resized));
    // Compared with what the window reports, not with 600 by 700, because a window manager may
    // grant another size.
    EXPECT_EQ(saved().width, window.windowedSize().x);
    EXPECT_EQ(saved().height, window.windowedSize().y);
}

TEST_F(WindowDesktopShellTest, WithoutADisplayTheGameSaysHowToFixItAndEndsAtOnce) {
    // All four must go: a set driver would be used as it is, and a Wayland client can find its
    // default socket through XDG_RUNTIME_DIR even without WAYLAND_DISPLAY.
    const Environment driver("SDL_VIDEODRIVER", std::nullopt);
    const Environment display("DISPLAY", std::nullopt);
    const Environment wayland("WAYLAND_DISPLAY", std::nullopt);
    const Environment runtime("XDG_RUNTIME_DIR", std::nullopt);
    std::ostringstream out;
    std::ostringstream errors;
    const auto started = std::chrono::steady_clock::now();
    const int code =
        Program(out, errors).run({"--userdir", m_folder.path().string(), "--ticks", "1000000"});
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(code, 1);
    const std::string said = errors.str();
    EXPECT_TRUE(
        said.starts_with("bouncewick: no display found; set DISPLAY or WAYLAND_DISPLAY, "
                         "or SDL_VIDEODRIVER=offscreen for a headless run"))
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    // A million ticks would take nine hours; this bound only tells playing them from an answer,
    // however loaded the machine.
    EXPECT_LT(took, std::chrono::minutes(1));
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{}) << "nothing is written";
}

TEST_F(WindowDesktopShellTest, EverythingTheGameWritesGoesToTheUserFolder) {
    // Stands in for the usual per-user data folder, and must still be empty after the run.
    const bw::testing::TempFolder home;
    const Environment data("XDG_DATA_HOME", home.path().string());
    std::ostringstream out;
    std::ostringstream errors;
    // Neither level exists yet, so the run has to create both.
    const fs::path user = m_folder / "deep" / "user";
    EXPECT_EQ(Program(out, errors).run({"--userdir", user.string(), "--ticks", "10"}), 0)
        << errors.str();
    EXPECT_EQ(namesIn(user), (std::vector<std::string>{"records.sqlite", "settings.json"}));
    EXPECT_EQ(namesIn(home.path()), std::vector<std::string>{});
}

TEST_F(WindowDesktopShellTest, AUserFolderThatCannotBeMadeLeavesTheGamePlayingWithoutSaving) {
    // A plain file as a parent makes creating the folder fail for any user, root included, so this
    // test needs no special privileges.
    std::ofstream(m_folder / "a-file") << "in the way";
    const fs::path user = m_folder / "a-file" / "user";
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(Program(out, errors).run({"--userdir", user.string(), "--ticks", "10"}), 0);
    const std::string said = errors.str();
    EXPECT_NE(said.find("bouncewick: cannot write in " + user.string()), std::string::npos) << said;
    EXPECT_NE(said.find("playing on without saving"), std::string::npos) << said;
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"a-file"});
}

TEST_F(WindowDesktopShellTest, AUserFolderThatCannotBeWrittenIsStillReadAndLeftAsItWas) {
    // Root could write in the folder whatever its permissions say, and the test would prove
    // nothing.
    BW_RUN_UNPRIVILEGED();
    const fs::path user = m_folder / "user";
    fs::create_directories(user);
    DesktopSettings{.width = 360, .height = 640}.save(user / DesktopSettings::kFileName, m_errors);
    platform::native::StreamDebugLog log(m_errors);
    ASSERT_TRUE(platform::native::SqliteRecordStore::open(user / "records.sqlite", log)
                    ->write({{"LevelSelectData", "3"}}));
    const auto before = namesIn(user);
    // Without the write bit nothing can be created, renamed or removed in the folder, while
    // listing it and opening its files still work.
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_exec);

    std::ostringstream out;
    std::ostringstream errors;
    // Outside the user folder, because the screenshot has to be written while that folder is
    // closed.
    const fs::path shot = m_folder / "shot.png";
    EXPECT_EQ(
        Program(out, errors)
            .run({"--userdir", user.string(), "--ticks", "10", "--screenshot", shot.string()}),
        0);

    // Opened again before the checks, so that the store can be reopened below and the temporary
    // folder can be cleared away.
    fs::permissions(user, fs::perms::owner_all);
    const std::string said = errors.str();
    EXPECT_NE(said.find("bouncewick: cannot write in " + user.string()), std::string::npos) << said;
    for (const char* unsaid : {"record store", "settings", "playing on without saving: "}) {
        EXPECT_EQ(said.find(unsaid), std::string::npos)
            << "only one line about the folder: " << said;
    }
    EXPECT_EQ(pngSize(shot).x, 360) << "the settings were read";
    EXPECT_EQ(pngSize(shot).y, 640);
    EXPECT_EQ(namesIn(user), before);
    EXPECT_EQ(platform::native::SqliteRecordStore::open(user / "records.sqlite", log)
                  ->read("LevelSelectData"),
              "3");
}

TEST_F(WindowDesktopShellTest, WindowOnTheCommandLineOverridesARememberedFullscreenForOneRun) {
    DesktopSettings{.fullscreen = true}.save(m_folder / DesktopSettings::kFileName, m_errors);
    // Plays one short run and returns the size of its screenshot, since the window itself is gone
    // by then. The mode is also part of the file name, so the two runs do not share a picture.
    const auto run = [&](const std::string& mode) {
        std::ostringstream out;
        std::ostringstream errors;
        const fs::path shot = m_folder / (mode + ".png");
        std::vector<std::string> arguments = {"--userdir", m_folder.path().string(), "--ticks",
                                              "2",         "--screenshot",           shot.string()};
        // An empty mode adds no argument, which leaves the choice to the settings file.
        if (!mode.empty()) {
            arguments.push_back(mode);
        }
        EXPECT_EQ(Program(out, errors).run(arguments), 0) << errors.str();
        return pngSize(shot);
    };
    SDL_Rect display{};
    // Video is started just to ask for the display size and ended before Program runs. SDL counts
    // these starts, so each needs its own quit.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_GetDisplayBounds(0, &display);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    const SDL_Point remembered = run("");
    EXPECT_EQ(remembered.x, display.w);
    EXPECT_EQ(remembered.y, display.h);
    const SDL_Point windowed = run("--window");
    EXPECT_LT(windowed.x, display.w);
    EXPECT_TRUE(saved().fullscreen) << "the mode of one run is not remembered";
}

}  // namespace
}  // namespace bw::app
