/*
 * Plays the game from its "Root" symbol on a headless platform to the menu's coins page, then
 * checks where its buttons lie. The stage gives each button's caption, visibility and bounds, the
 * art library gives the boxes of its pictures, and the renderer tells whether it has caption
 * letters. No picture is drawn: both kinds of box are held against one rectangle in stage pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <SDL.h>

#include "drawing/StageTarget.h"

#include "drawing/ArtLibrary.h"
#include "drawing/StageRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/DisplayObject.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::drawing {
namespace {

namespace fs = std::filesystem;

/// The well of the coins page's board (menu/CoinsPage.svg) that holds the four buttons.
constexpr runtime::Rect kWell{44, 196, 436, 382};

// Edges count as inside, so a box that exactly fills `around` passes.
bool inside(const runtime::Rect& box, const runtime::Rect& around) {
    return box.left >= around.left && box.top >= around.top && box.right <= around.right &&
           box.bottom <= around.bottom;
}

std::string describe(const runtime::Rect& box) {
    std::ostringstream out;
    out << box.left << ' ' << box.top << ' ' << box.right << ' ' << box.bottom;
    return out.str();
}

// The coins page's four buttons do nothing when pressed: they are drawn as piles of coins lying
// in the board's well, with no caption that promises what they do not do.
TEST(WindowCoinsPageTest, ItsFourButtonsArePilesOfCoinsInsideTheBoard) {
    runtime::LayoutLibrary layouts;
    layouts.loadFolder(fs::path(BW_ASSETS_DIR) / "symbols");
    runtime::SymbolRegistry registry;
    shell::registerGameSymbols(registry);
    platform::headless::HeadlessPlatform platform;
    runtime::Stage stage(platform.platform(), layouts, registry, "Root");
    for (int tick = 0; tick < 15; ++tick) {
        stage.tick();
    }
    stage.find("gameMenu").gotoAndPlay("coinsPage");
    for (int tick = 0; tick < 12; ++tick) {
        stage.tick();
    }

    const testing::StageTarget target;
    ASSERT_TRUE(target.renderer);
    std::ostringstream errors;
    // This copy is for the box checks below; the renderer takes a second one. Both loads write to
    // `errors`, so a problem in either ends the test before a button is examined.
    const ArtLibrary art = ArtLibrary::load(fs::path(BW_ASSETS_DIR) / "art", errors);
    StageRenderer stageRenderer(*target.renderer, BW_FONT_FILE,
                                ArtLibrary::load(fs::path(BW_ASSETS_DIR) / "art", errors), errors);
    ASSERT_EQ(errors.str(), "");

    for (int number = 1; number <= 4; ++number) {
        const std::string name = "BUYBTN" + std::to_string(number);
        const runtime::Ref button = stage.find("gameMenu")[name];
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(button.get()->shownOnStage()) << name;
        EXPECT_EQ(button.get()->caption(), "") << name;
        EXPECT_FALSE(stageRenderer.captionLetters(*button.get())) << name;
        const auto box = button.get()->ownBounds();
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(inside(*box, kWell)) << name << " at " << describe(*box);
        const auto entries = art.find(*button.get());
        // Without this check a button with no art would pass, as the loop below would run zero
        // times.
        ASSERT_FALSE(entries.empty()) << name << " has no art";
        for (const ArtEntry* entry : entries) {
            // An entry's box is relative to its object: one from -10 to 10 across, on a button at
            // stage x 100, covers 90 to 110.
            const runtime::Rect drawn =
                entry->box.moved(button.get()->stageX(), button.get()->stageY());
            EXPECT_TRUE(inside(drawn, kWell)) << name << "'s art at " << describe(drawn);
        }
    }
}

}  // namespace
}  // namespace bw::drawing
