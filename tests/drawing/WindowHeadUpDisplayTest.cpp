/*
 * Checks what the head-up display reads from a stage and where it draws. Most tests run the game's
 * own layouts in a Stage on a headless platform, step it by ticks, set text fields and positions
 * by hand, and compare the optional Reading that HeadUpDisplay::read gives, which is empty when no
 * attempt is in play. The picture fixture adds a render target to the game fixture and finds what
 * was drawn by looking for pixels that differ from a flat background. A test that needs a level
 * calls startLevel first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "drawing/StageTarget.h"

#include "drawing/HeadUpDisplay.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::drawing {
namespace {

namespace fs = std::filesystem;
using Reading = HeadUpDisplay::Reading;

// A digit between "Level" and the underscore is the world, and its absence means world 1, so
// "Level_7" gives "1-7" and "Level2_3" gives "2-3". A label that does not fit as a whole gives an
// empty name: "Level_3a" is not cut down to "1-3", and a lower-case "level_3" does not count.
TEST(WindowHeadUpDisplayTest, NamesTheLevelOfARootLabel) {
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"Level_1", "1-1"},    {"Level_7", "1-7"}, {"Level_25", "1-25"}, {"Level2_3", "2-3"},
        {"Level3_25", "3-25"}, {"", ""},           {"Level", ""},        {"Level_", ""},
        {"Level2_", ""},       {"LevelX_3", ""},   {"Level_3a", ""},     {"Continue1", ""},
        {"level_3", ""},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(HeadUpDisplay::levelName(item.label), item.name) << item.label;
    }
}

/// The game on its own layouts, without a window.
class WindowHeadUpDisplayGameTest : public ::testing::Test {
protected:
    // The layouts and the registry are filled before the stage is built from them.
    WindowHeadUpDisplayGameTest() {
        m_layouts.loadFolder(fs::path(BW_ASSETS_DIR) / "symbols");
        shell::registerGameSymbols(m_registry);
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Root");
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    /// Starts the level at `label` with the buttons and plays into its attempt.
    void startLevel(const char* label) {
        // The ticks come first so that the switch is there to be set, and the switch is set before
        // the jump so that the level starts with it.
        ticks(5);
        find("PlayerInfoHolder.ControllerSwitch").setText("1");
        find("root").gotoAndStop(label);
        ticks(20);
    }

    runtime::Ref find(const std::string& path) const { return m_stage->find(path); }

    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    platform::headless::HeadlessPlatform m_platform;
    // Declared last, so it is destroyed before the layouts, registry and platform it was built
    // from.
    std::unique_ptr<runtime::Stage> m_stage;
};

void expectReading(const std::optional<Reading>& reading, const Reading& expected,
                   const std::string& when) {
    // Guards the dereferences below. A failed ASSERT leaves this helper only, and the calling test
    // goes on, so `when` tells which reading was at fault.
    ASSERT_TRUE(reading) << when;
    EXPECT_EQ(reading->level, expected.level) << when;
    EXPECT_EQ(reading->stars, expected.stars) << when;
    EXPECT_EQ(reading->coins, expected.coins) << when;
    EXPECT_NEAR(reading->climbed, expected.climbed, 1e-9) << when;
}

TEST_F(WindowHeadUpDisplayGameTest, ReadsTheAttemptInPlayAsTheGameKeepsIt) {
    ticks(15);
    EXPECT_FALSE(HeadUpDisplay::read(*m_stage)) << "on the main menu";

    startLevel("Level_7");
    expectReading(HeadUpDisplay::read(*m_stage), {"1-7", "0", "0", 0}, "at the start");

    // Level 7's ground stands at 200 and its final platform at -2545 in the floor.
    const auto character = find("playGame.player1");
    find("PlayerInfoHolder.starsPoints").setText("2");
    find("Score.Score").setText("12");
    // The climb spans 200 - (-2545) = 2745, and half of it, 1372.5, taken from the ground's 200
    // gives -1172.5.
    character.setY(-1172.5);
    expectReading(HeadUpDisplay::read(*m_stage), {"1-7", "2", "12", 0.5}, "half way up");
    // Unclamped this would be 2900 / 2745, a little over 1, so the reading has to stop at 1; the
    // 400 further down would give a negative share and has to stop at 0.
    character.setY(-2700);
    expectReading(HeadUpDisplay::read(*m_stage), {"1-7", "2", "12", 1}, "above the last platform");
    character.setY(400);
    expectReading(HeadUpDisplay::read(*m_stage), {"1-7", "2", "12", 0}, "below the ground");

    m_stage->input(find("GameResults.pauseButton.SelectBtn"), runtime::InputEvent::Click);
    ticks(8);
    EXPECT_TRUE(find("GameResults.gamePause").visible());
    EXPECT_TRUE(HeadUpDisplay::read(*m_stage)) << "paused";

    // Moves the attempt to its end by frame label instead of playing it out; the ticks let the
    // stage act on the jump before the next read.
    find("playGame").gotoAndPlay("GameOver");
    ticks(2);
    EXPECT_FALSE(HeadUpDisplay::read(*m_stage)) << "failed";
}

TEST_F(WindowHeadUpDisplayGameTest, NamesWorldsTwoAndThreeAndHidesOnCompletion) {
    startLevel("Level2_2");
    expectReading(HeadUpDisplay::read(*m_stage), {"2-2", "0", "0", 0}, "world 2");
    // Goes from one level straight to another, so the reading has to follow the root's new label
    // and keep nothing of world 2.
    find("root").gotoAndStop("Level3_12");
    ticks(20);
    expectReading(HeadUpDisplay::read(*m_stage), {"3-12", "0", "0", 0}, "world 3");
    find("playGame").gotoAndPlay("GameComplate");
    ticks(2);
    EXPECT_FALSE(HeadUpDisplay::read(*m_stage)) << "completed";
}

TEST(WindowHeadUpDisplayTest, ReadsWhatAStageWithoutCountersOrFloorHas) {
    runtime::LayoutLibrary layouts;
    layouts.loadFolder(fs::path(BW_TEST_DATA_DIR) / "window/hud/symbols");
    runtime::SymbolRegistry registry;
    platform::headless::HeadlessPlatform platform;
    runtime::Stage stage(platform.platform(), layouts, registry, "Root");
    EXPECT_FALSE(HeadUpDisplay::read(stage)) << "before the root exists";
    stage.tick();
    // Both clips are halted so that their playheads stay on the level's frame while it is read.
    stage.find("root").stop();
    stage.find("playGame").stop();
    // The counters are compared as text, not as numbers, so "two" and "-" are valid values here.
    expectReading(HeadUpDisplay::read(stage), {"1-4", "two", "-", 0}, "on the level's frame");
    stage.find("root").gotoAndStop(2);
    EXPECT_FALSE(HeadUpDisplay::read(stage)) << "on a frame of no level";
}

/// Every object on stage with what a frame shows of it.
std::vector<std::string> snapshot(const runtime::Stage& stage) {
    std::vector<std::string> lines;
    stage.forEach([&lines](runtime::DisplayObject& object) {
        std::ostringstream line;
        line << object.path() << ' ' << object.x() << ' ' << object.y() << ' ' << object.visible()
             << ' ' << object.caption();
        // Only clips have a playhead; the line of any other object ends with its caption.
        if (const auto* clip = dynamic_cast<const runtime::Clip*>(&object)) {
            line << ' ' << clip->currentFrame() << ' ' << clip->playing();
        }
        lines.push_back(line.str());
    });
    return lines;
}

class WindowHeadUpDisplayPictureTest : public WindowHeadUpDisplayGameTest {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can use the renderer
    // unchecked.
    void SetUp() override { ASSERT_TRUE(m_target.renderer); }

    /// Draws the display over a plain background and gives the box of the pixels it changed.
    std::optional<runtime::Rect> drawn(HeadUpDisplay& display) {
        SDL_SetRenderDrawColor(m_target.renderer.get(), 255, 0, 255, 255);
        SDL_RenderClear(m_target.renderer.get());
        display.draw(*m_stage);
        // SDL may queue drawing commands; presenting carries them out before the surface's memory
        // is read.
        SDL_RenderPresent(m_target.renderer.get());
        std::optional<runtime::Rect> changed;
        for (int y = 0; y < m_target.surface->h; ++y) {
            for (int x = 0; x < m_target.surface->w; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel,
                            static_cast<const std::uint8_t*>(m_target.surface->pixels) +
                                y * m_target.surface->pitch + x * 4,
                            sizeof pixel);
                // The mask drops the top byte, so alpha does not count. Magenta reads the same
                // with red and blue swapped, so the test does not depend on their order.
                if ((pixel & 0xFFFFFF) != 0xFF00FF) {
                    const runtime::Rect dot = runtime::Rect::fromSize(x, y, 1, 1);
                    // Each dot is one pixel wide and high, so the right and bottom edges lie one
                    // past the last changed pixel: a lone pixel at (3, 5) gives left 3 and right
                    // 4.
                    changed = changed ? changed->united(dot) : dot;
                }
            }
        }
        return changed;
    }

    testing::StageTarget m_target;
};

TEST_F(WindowHeadUpDisplayPictureTest, DrawsInItsCornerClearOfTheButtonsAndChangesNothingOnStage) {
    std::ostringstream errors;
    HeadUpDisplay display(*m_target.renderer, BW_FONT_FILE, errors);
    ticks(15);
    EXPECT_FALSE(drawn(display)) << "on the main menu";

    startLevel("Level_7");
    find("Score.Score").setText("1250");
    // No tick runs between the two snapshots, so a difference can only come from drawing.
    const auto before = snapshot(*m_stage);
    const auto box = drawn(display);
    EXPECT_EQ(snapshot(*m_stage), before);
    ASSERT_TRUE(box);
    const runtime::Rect corner = HeadUpDisplay::kPlate.united(HeadUpDisplay::kBar);
    // The box is in target pixels and the constants in the display's own units, so these
    // comparisons need the two to coincide.
    EXPECT_GE(box->left, corner.left);
    EXPECT_GE(box->top, corner.top);
    EXPECT_LE(box->right, corner.right);
    EXPECT_LE(box->bottom, corner.bottom);
    for (const char* button : {"GameResults.pauseButton", "gameButtons.runLeftbtn",
                               "gameButtons.runRightbtn", "gameButtons.jumpBtnControl"}) {
        const auto buttonBox = find(button).get()->bounds();
        // A button without bounds fails here instead of passing the overlap check unseen.
        ASSERT_TRUE(buttonBox) << button;
        EXPECT_FALSE(box->intersects(*buttonBox)) << button;
    }
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace bw::drawing
