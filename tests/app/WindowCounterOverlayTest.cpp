/*
 * Checks the counter overlay from three sides: the lines it reads from a stage, the key events
 * that switch it, and the pixels the renderer paints for it. The overlay supplies text and a shown
 * flag; the painting is done by the renderer's drawPanel, which the drawing test calls itself, so
 * it does not have to switch the overlay on first. The reading and key tests are tables whose rows
 * share one stage or one overlay, so each row starts from the state the row before it left, and
 * their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/KeyEvents.h"

#include "drawing/CounterOverlay.h"
#include "drawing/StageRenderer.h"
#include "platform/StageSize.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/SdlHandles.h"
#include "platform/native/sdl/Window.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::app {
namespace {

using drawing::CounterOverlay;
using drawing::StageRenderer;

using platform::kStageHeight;
using platform::kStageWidth;
using platform::native::SdlSurface;
using platform::native::Window;
using Lines = std::vector<std::string>;

// The fixture stage (tests/data/window/overlay): coins 3, total 120, stars 2, height 45 and the
// level clip GameLevel_7 on the root's frame 1; its frame 2 has neither height meter nor level.
// Nothing stands in the top-left corner.
class WindowCounterOverlayTest : public ::testing::Test {
protected:
    // The layouts are loaded before the stage is built from them. No tick happens here, so the
    // root does not exist yet, which the first step of the reading test relies on.
    WindowCounterOverlayTest() {
        m_layouts.loadFolder(std::filesystem::path(BW_TEST_DATA_DIR) / "window/overlay/symbols");
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Root");
    }

    /// Creates the root and keeps it on its frame 1.
    void start() {
        m_stage->tick();
        m_stage->find("root").stop();
    }

    // Members are destroyed in reverse order, so the stage goes before the platform, registry and
    // layouts it was built with. Keep it declared after them.
    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    platform::headless::HeadlessPlatform m_platform;
    std::unique_ptr<runtime::Stage> m_stage;
    CounterOverlay m_overlay;
};

TEST_F(WindowCounterOverlayTest, ReadsTheCountersAsTheyAreNow) {
    struct Step {
        std::string name;
        std::function<void(runtime::Stage&)> change;
        Lines lines;
    };
    // The changes add up: one increment takes coins from 3 to 4, and 4 stays expected through the
    // frame changes that follow. A dash stands for a counter that is not on the stage at that
    // moment.
    const std::vector<Step> steps = {
        {"before the root exists",
         [](runtime::Stage&) {},
         {"coins  -", "total  -", "stars  -", "height -", "level  -"}},
        {"on the first frame",
         [this](runtime::Stage&) { start(); },
         {"coins  3", "total  120", "stars  2", "height 45", "level  GameLevel_7"}},
        {"after coins and stars were counted",
         [](runtime::Stage& stage) {
             stage.find("Score.Score").increment();
             stage.find("PlayerInfoHolder.starsPoints").setText("3");
         },
         {"coins  4", "total  120", "stars  3", "height 45", "level  GameLevel_7"}},
        {"without height meter and level",
         [](runtime::Stage& stage) { stage.find("root").gotoAndStop(2); },
         {"coins  4", "total  120", "stars  3", "height -", "level  -"}},
        {"with them back",
         [](runtime::Stage& stage) { stage.find("root").gotoAndStop(1); },
         {"coins  4", "total  120", "stars  3", "height 45", "level  GameLevel_7"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*m_stage);
        // The same overlay is asked in every step, so a value kept from an earlier step would show
        // up as a mismatch.
        EXPECT_EQ(m_overlay.lines(*m_stage), step.lines);
    }
}

TEST_F(WindowCounterOverlayTest, F3TurnsItOnAndOffAndItsRepeatsDoNot) {
    struct Case {
        std::string name;
        SDL_Event event;
        bool taken;
        bool shownAfter;
    };
    // The first press switches from off to on. The repeat (last argument 1) and the release are
    // taken but change nothing, and F2 is left for others. The second press switches off, its
    // repeat keeps it off, and the third switches on again.
    const std::vector<Case> cases = {
        {"F3 down", testing::keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3), true, true},
        {"F3 held down", testing::keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3, 1), true, true},
        {"F3 up", testing::keyEvent(SDL_KEYUP, SDL_SCANCODE_F3), true, true},
        {"another key", testing::keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F2), false, true},
        {"F3 down again", testing::keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3), true, false},
        {"F3 held down again", testing::keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3, 1), true, false},
        {"F3 down a third time", testing::keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3), true, true},
    };
    EXPECT_FALSE(m_overlay.shown()) << "off at start";
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(m_overlay.handle(item.event), item.taken);
        EXPECT_EQ(m_overlay.shown(), item.shownAfter);
    }
}

// Steps by pitch because rows may be padded, and copies the four bytes because the address need
// not be aligned for a 32-bit read. The surface must have four bytes per pixel, and x and y must
// lie inside it.
SDL_Color pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * 4, sizeof value);
    SDL_Color colour{};
    SDL_GetRGBA(value, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(WindowCounterOverlayTest, DrawsThePanelOverTheStageAndNothingElse) {
    start();
    // The hints must be set before the window creates its renderer. The software driver keeps the
    // pixels independent of the graphics hardware.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Window window("test", kStageWidth, kStageHeight);
    std::ostringstream errors;
    StageRenderer renderer(window.renderer(), BW_FONT_FILE, errors);

    // No tick runs between the two frames, so the panel is the only thing that may differ. The
    // second draw repaints the stage, and the panel then goes on top.
    renderer.draw(*m_stage);
    const SdlSurface off = window.capture();
    renderer.draw(*m_stage);
    renderer.drawPanel(m_overlay.lines(*m_stage));
    const SdlSurface on = window.capture();
    ASSERT_EQ(errors.str(), "");

    // Five is the number of lines the overlay gives: coins, total, stars, height and level.
    const runtime::Rect panel = StageRenderer::panelBox(5);
    ASSERT_LT(panel.right, 400) << "clear of the pause button";
    int changedOutside = 0;
    int stageInsideWhenOff = 0;
    int textInside = 0;
    for (int y = 0; y < kStageHeight; ++y) {
        for (int x = 0; x < kStageWidth; ++x) {
            const SDL_Color before = pixelAt(*off, x, y);
            const SDL_Color after = pixelAt(*on, x, y);
            if (!panel.contains(x, y)) {
                changedOutside += same(before, after) ? 0 : 1;
                continue;
            }
            // Every pixel under the panel must be bare stage colour beforehand. Otherwise artwork
            // could be counted as text, or spoil the blend check below.
            stageInsideWhenOff += same(before, StageRenderer::kStageColour) ? 1 : 0;
            textInside += after.r > 180 && after.g > 150 ? 1 : 0;
        }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(stageInsideWhenOff, static_cast<int>(panel.width() * panel.height()));
    EXPECT_GT(textInside, 100) << "the lines' text";

    // The stage shows through the panel, darkened.
    const SDL_Color stage = StageRenderer::kStageColour;
    const SDL_Color tint = StageRenderer::kPanelColour;
    // Ordinary alpha blending in whole numbers: with alpha 128, 0 over 200 gives 200 * 127 / 255 =
    // 99, cut down from 99.6. The tolerance of 2 below leaves room for a renderer that rounds
    // differently.
    const auto blended = [&](Uint8 under, Uint8 over) {
        return (over * tint.a + under * (255 - tint.a)) / 255;
    };
    const SDL_Color corner =
        pixelAt(*on, static_cast<int>(panel.left) + 1, static_cast<int>(panel.bottom) - 2);
    EXPECT_LE(std::abs(corner.r - blended(stage.r, tint.r)), 2);
    EXPECT_LE(std::abs(corner.g - blended(stage.g, tint.g)), 2);
    EXPECT_LE(std::abs(corner.b - blended(stage.b, tint.b)), 2);
    EXPECT_FALSE(same(corner, tint)) << "see-through";
}

}  // namespace
}  // namespace bw::app
