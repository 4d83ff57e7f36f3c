#pragma once

#include <string>

#include "runtime/Clip.h"

namespace bw::screens {

/// What sets one world's level-select page and continue step apart.
struct MenuWorld {
    int number;                 ///< 1, 2 or 3
    const char* levelPrefix;    ///< the root's level labels, followed by the level number
    const char* handlerPrefix;  ///< the level buttons' handlers, followed by the level number
};

/// `_1MainMenu`: The main menu `gameMenu` on the root's menu frame: the main menu proper (frames 1
/// to 4, resting on 4 with `LevelBtn` and `coinsBtn` armed), the continue step of each world (5
/// "Continue1", 18, 25), the level-select page of each world (world 1 on 7 to 11 from
/// "LevelSelect1", world 2 on 12 to 17, world 3 on 19 to 24 from "endless") and the coins page (26
/// "coinsPage" to 30).
///
/// Each page is built afresh on its entry: the progress text (counter followed by " / 30"), the
/// numbers and buttons of the levels that are not open hidden, the open ones shown with their
/// badges started, the badges set from the best stars (frames 6 to 8 for level 1, 7 to 9 for the
/// others) and, on its last frame, the buttons armed. Every name of a page is a direct child of
/// the menu; each page places its own, so a level button only ever carries its own world's
/// handler. The world-2 page offers `selectNext2` on to the world-3 page once `Levels3` is at least
/// 1, and hides it while world 3 is closed. A continue step starts the level whose number equals
/// the world's counter, and does nothing for a counter that is 0, above 25 or no number. All
/// buttons answer clicks only.
class MainMenu : public runtime::Clip {
public:
    explicit MainMenu(const runtime::ClipInit& init);

    /// The worlds, in order.
    static const MenuWorld kWorlds[3];
    /// Levels on a page.
    static constexpr int kLevelsPerPage = 25;

private:
    void writeProgress(const MenuWorld& world);
    /// Hides the number and the button of levels `first` to 25.
    void hideLevels(int first);
    void openLevels(const MenuWorld& world);
    void setBadges(const MenuWorld& world);
    void armLevelButtons(const MenuWorld& world);
    void continueWorld(const MenuWorld& world);
    /// Arms a button to send the menu to `frame` and stop there.
    void armStep(const char* button, const char* handler, int frame);

    [[nodiscard]] runtime::Ref counter(const MenuWorld& world) const;
};

}  // namespace bw::screens
