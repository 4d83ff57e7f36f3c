#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "drawing/StageTarget.h"

#include "drawing/ArtLibrary.h"
#include "drawing/HeadUpDisplay.h"
#include "drawing/StageRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/SdlHandles.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::drawing {
namespace {

namespace fs = std::filesystem;
using platform::native::SdlSurface;

// The stored pictures; BW_RENEW_GOLDEN=1 (scripts/renew-golden.sh) writes them anew instead of
// comparing. A failed comparison leaves the picture drawn and the difference in golden-diff/ of
// the test's working folder in the build.
const fs::path kGoldenDir = fs::path(BW_TEST_DATA_DIR) / "golden";
const fs::path kDiffDir = fs::current_path() / "golden-diff";

// A channel that differs by more than this counts as a different pixel; pictures pass with at
// most kMostDifferent of their pixels different (font hinting and rounding of a library update).
constexpr int kChannelTolerance = 24;
constexpr double kMostDifferent = 0.002;

/// The game's own layouts with level 1 replaced by a showcase that holds every kind of level
/// object on one screen, copied to a folder of their own for as long as the tests run.
class Showcase {
public:
    Showcase() : m_folder(fs::temp_directory_path() / ("bw-golden-" + std::to_string(getpid()))) {
        fs::remove_all(m_folder);
        fs::copy(fs::path(BW_ASSETS_DIR) / "symbols", m_folder, fs::copy_options::recursive);
        for (const auto& file : fs::directory_iterator(kGoldenDir / "showcase")) {
            fs::copy_file(file.path(), m_folder / "levels" / file.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;
    ~Showcase() { fs::remove_all(m_folder); }

    static const fs::path& layouts() {
        static const Showcase showcase;
        return showcase.m_folder;
    }

private:
    fs::path m_folder;
};

struct Scene {
    const char* name;
    /// Brings the stage to the picture, tick by tick.
    std::function<void(runtime::Stage&)> play;
    /// Whether the advert site answers; when it does not, the strip at the bottom holds the
    /// no-connection notice.
    bool siteUp = true;
};

void ticks(runtime::Stage& stage, int count) {
    for (int i = 0; i < count; ++i) {
        stage.tick();
    }
}

/// Starts the level at `label` in the control mode (0 tilt, 1 buttons) and plays `count` ticks.
void startLevel(runtime::Stage& stage, const char* label, const char* mode, int count) {
    ticks(stage, 5);
    stage.find("PlayerInfoHolder.ControllerSwitch").setText(mode);
    stage.find("root").gotoAndStop(label);
    ticks(stage, count);
}

void complete(runtime::Stage& stage, const char* stars, const char* coins) {
    stage.find("PlayerInfoHolder.starsPoints").setText(stars);
    stage.find("Score.Score").setText(coins);
    stage.find("playGame").gotoAndPlay("GameComplate");
    ticks(stage, 90);
}

/// Shows the main menu's page at `label` once world 1 is open up to `open` with these best stars
/// for its first levels, and the coins earned.
void showMenuPage(runtime::Stage& stage, const char* label, int open,
                  std::initializer_list<int> stars) {
    ticks(stage, 5);
    const auto store = stage.find("PlayerInfoHolder");
    store["Levels"].setText(std::to_string(open));
    store["inGameScore"].setText("1250");
    int level = 0;
    for (const int best : stars) {
        store["Level1_" + std::to_string(++level)].setText(std::to_string(best));
    }
    ticks(stage, 10);
    if (label) {
        stage.find("gameMenu").gotoAndPlay(label);
        ticks(stage, 12);
    }
}

void openPause(runtime::Stage& stage) {
    stage.input(stage.find("GameResults.pauseButton.SelectBtn"), runtime::InputEvent::Click);
    ticks(stage, 8);
}

std::string show(const Scene& scene) {
    return scene.name;
}

class WindowGoldenPictureTest : public ::testing::TestWithParam<Scene> {
protected:
    void SetUp() override {
        m_layouts.loadFolder(Showcase::layouts());
        shell::registerGameSymbols(m_registry);
        // Where the site answers, the strip at the bottom holds the banner, drawn by the window
        // only.
        m_platform = std::make_unique<platform::headless::HeadlessPlatform>(
            platform::headless::HeadlessPlatform::Options::online(GetParam().siteUp));
        m_stage =
            std::make_unique<runtime::Stage>(m_platform->platform(), m_layouts, m_registry, "Root");
        ASSERT_TRUE(m_target.renderer);
    }

    SdlSurface draw() {
        std::ostringstream errors;
        StageRenderer renderer(*m_target.renderer, BW_FONT_FILE,
                               ArtLibrary::load(fs::path(BW_ASSETS_DIR) / "art", errors), errors);
        renderer.draw(*m_stage);
        HeadUpDisplay hud(*m_target.renderer, renderer.artFont(), errors);
        hud.draw(*m_stage);
        SDL_RenderPresent(m_target.renderer.get());
        EXPECT_EQ(errors.str(), "");
        SdlSurface copy(
            SDL_ConvertSurfaceFormat(m_target.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return copy;
    }

    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<platform::headless::HeadlessPlatform> m_platform;
    std::unique_ptr<runtime::Stage> m_stage;
    testing::StageTarget m_target;
};

std::uint32_t pixel(const SDL_Surface& surface, int x, int y) {
    std::uint32_t value = 0;
    std::memcpy(&value,
                static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4,
                sizeof value);
    return value;
}

bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > kChannelTolerance) {
            return false;
        }
    }
    return true;
}

TEST_P(WindowGoldenPictureTest, DrawsTheScreenAsStored) {
    GetParam().play(*m_stage);
    const SdlSurface drawn = draw();
    ASSERT_TRUE(drawn);
    const fs::path stored = kGoldenDir / (std::string(GetParam().name) + ".png");
    if (const char* renew = std::getenv("BW_RENEW_GOLDEN"); renew && std::string(renew) == "1") {
        ASSERT_EQ(IMG_SavePNG(drawn.get(), stored.string().c_str()), 0) << SDL_GetError();
        return;
    }
    SdlSurface loaded(IMG_Load(stored.string().c_str()));
    ASSERT_TRUE(loaded) << stored << " is missing: run scripts/renew-golden.sh";
    SdlSurface expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(expected->w, drawn->w);
    ASSERT_EQ(expected->h, drawn->h);

    SdlSurface difference(
        SDL_CreateRGBSurfaceWithFormat(0, drawn->w, drawn->h, 32, SDL_PIXELFORMAT_ARGB8888));
    int different = 0;
    for (int y = 0; y < drawn->h; ++y) {
        for (int x = 0; x < drawn->w; ++x) {
            const bool same = near(pixel(*drawn, x, y), pixel(*expected, x, y));
            different += same ? 0 : 1;
            const std::uint32_t mark =
                same ? (pixel(*drawn, x, y) >> 2 & 0x3F3F3F) | 0xFF000000 : 0xFFFF00FF;
            std::memcpy(
                static_cast<std::uint8_t*>(difference->pixels) + y * difference->pitch + x * 4,
                &mark, sizeof mark);
        }
    }
    const double share = static_cast<double>(different) / (drawn->w * drawn->h);
    if (share > kMostDifferent) {
        fs::create_directories(kDiffDir);
        IMG_SavePNG(drawn.get(), (kDiffDir / (std::string(GetParam().name) + ".png")).c_str());
        IMG_SavePNG(difference.get(),
                    (kDiffDir / (std::string(GetParam().name) + "-difference.png")).c_str());
    }
    EXPECT_LE(share, kMostDifferent)
        << different << " pixels differ from " << stored << "; see " << kDiffDir;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowGoldenPictureTest,
    ::testing::Values(
        Scene{"main_menu", [](runtime::Stage& stage) { showMenuPage(stage, nullptr, 6, {}); }},
        Scene{"level_select_world1",
              [](runtime::Stage& stage) {
                  showMenuPage(stage, "LevelSelect1", 6, {3, 2, 1, 0, 3});
              }},
        Scene{"coins_page", [](runtime::Stage& stage) { showMenuPage(stage, "coinsPage", 6, {}); }},
        Scene{"no_connection", [](runtime::Stage& stage) { showMenuPage(stage, nullptr, 1, {}); },
              false},
        Scene{"level_every_object",
              [](runtime::Stage& stage) { startLevel(stage, "Level_1", "1", 40); }},
        Scene{"level_head_up_display",
              [](runtime::Stage& stage) {
                  startLevel(stage, "Level_7", "1", 20);
                  stage.find("PlayerInfoHolder.starsPoints").setText("2");
                  stage.find("Score.Score").setText("14");
                  // Two thirds of the way from the ground (200) to the final platform (-2545).
                  stage.find("playGame").setY(2088.95);
                  stage.find("playGame.player1").setY(-1630);
              }},
        Scene{"level_world2_tilt",
              [](runtime::Stage& stage) { startLevel(stage, "Level2_1", "0", 5); }},
        Scene{"level_world3",
              [](runtime::Stage& stage) { startLevel(stage, "Level3_1", "1", 10); }},
        Scene{"completed_three_stars",
              [](runtime::Stage& stage) {
                  startLevel(stage, "Level_3", "1", 4);
                  complete(stage, "3", "12");
              }},
        Scene{"world_completed",
              [](runtime::Stage& stage) {
                  startLevel(stage, "Level_25", "1", 4);
                  complete(stage, "2", "30");
              }},
        Scene{"failed",
              [](runtime::Stage& stage) {
                  startLevel(stage, "Level_3", "1", 4);
                  stage.find("playGame").gotoAndPlay("GameOver");
                  ticks(stage, 40);
              }},
        Scene{"pause",
              [](runtime::Stage& stage) {
                  startLevel(stage, "Level_3", "1", 20);
                  openPause(stage);
              }},
        Scene{"quit_dialog",
              [](runtime::Stage& stage) {
                  startLevel(stage, "Level_3", "1", 20);
                  openPause(stage);
                  stage.input(stage.find("GameResults.gamePause.quitMenu.openTick.selectBtn"),
                              runtime::InputEvent::Click);
                  ticks(stage, 2);
              }}),
    [](const ::testing::TestParamInfo<Scene>& test) { return show(test.param); });

}  // namespace
}  // namespace bw::drawing
