#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "app/bouncewick/DesktopControls.h"
#include "app/bouncewick/PauseShortcuts.h"
#include "drawing/CounterOverlay.h"
#include "runtime/LayoutLibrary.h"
#include "shell/GameSymbols.h"

namespace bw::app {
namespace {

using drawing::CounterOverlay;

// The window reaches the game's objects by path from the root; a path that no layout leads to
// would make its key or panel do nothing.
TEST(WindowPathsTest, EveryPathTheWindowNamesLeadsToAnObjectOfTheGame) {
    runtime::LayoutLibrary layouts;
    layouts.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
    for (const std::string_view path :
         {DesktopControls::kRunLeftButton, DesktopControls::kRunRightButton,
          DesktopControls::kJumpButton, DesktopControls::kFullJumpButton,
          DesktopControls::kButtonModeGroup, DesktopControls::kTiltModeGroup,
          PauseShortcuts::kPauseButton, PauseShortcuts::kQuitDialog,
          PauseShortcuts::kQuitDialogClose, CounterOverlay::kCoinsField,
          CounterOverlay::kTotalField, CounterOverlay::kStarsField, CounterOverlay::kHeightField,
          CounterOverlay::kLevelClip}) {
        EXPECT_TRUE(layouts.resolves(shell::kRootSymbol, path)) << path;
    }
    EXPECT_FALSE(layouts.resolves(shell::kRootSymbol, "GameResults.pauseButton.SelectBtm"));
    EXPECT_FALSE(layouts.resolves(shell::kRootSymbol, "PlayerInfoHolder.Levels.inside"));
}

}  // namespace
}  // namespace bw::app
