#pragma once

#include <string>
#include <string_view>

#include "screens/ResultsFixture.h"

namespace bw::testing {

/// The whole game on its main menu, with the sound director and the save store written down as
/// commands (see ResultsFixture).
class MenuFixture : public ResultsFixture {
protected:
    /// Ticks from the menu's creation until it and all its small clips rest with their buttons
    /// armed, whatever state they choose.
    static constexpr int kMenuRests = 10;
    /// Ticks from a page's entry until it arms its buttons.
    static constexpr int kPageBuilds = 3;

    runtime::Ref menu() { return find("gameMenu"); }
    runtime::Ref menuChild(std::string_view name) { return find("gameMenu." + std::string(name)); }
    void click(std::string_view path) { press(path, runtime::InputEvent::Click); }

    /// Starts the game and lets the menu come to rest; `prepare` runs right after the start-up,
    /// before the menu's clips decide their states.
    template <typename Prepare>
    void showMainMenu(Prepare prepare) {
        startUp();
        prepare();
        tick(kMenuRests);
        forget();
    }
    void showMainMenu() {
        showMainMenu([] {});
    }

    /// Opens a world's level-select page the way the game does (world 1 by "LevelSelect1", world 2
    /// by `selectNext1`'s frame, world 3 by "endless") and lets it arm.
    void openPage(int world) {
        if (world == 1) {
            menu().gotoAndStop("LevelSelect1");
        } else if (world == 2) {
            menu().gotoAndStop(12);
        } else {
            menu().gotoAndStop("endless");
        }
        tick(kPageBuilds);
    }

    static std::string numbered(std::string_view prefix, int number) {
        return std::string(prefix) + std::to_string(number);
    }
};

}  // namespace bw::testing
