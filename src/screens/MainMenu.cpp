/*
 * Builds the level-select pages from stored counters and star ratings, and sends the root to the
 * chosen level. A page runs through its frames in a fixed order: hide levels and write the
 * progress, show the open levels, set the badges, arm the buttons. Later steps build on what
 * earlier ones left, so the order matters. The same methods serve all three worlds, told apart by
 * a MenuWorld entry, and the page buttons jump to a page's first frame so that the whole sequence
 * runs again.
 */
#include "screens/MainMenu.h"

#include "runtime/Value.h"
#include "screens/LevelStars.h"
#include "shell/GameState.h"

namespace bw::screens {

using runtime::InputEvent;

namespace {

// Nothing is put between the parts, so a prefix brings its own underscore: "selectBtn_" and 12
// give "selectBtn_12".
std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

/// The badge frame of `stars` (1 to 3) for level `level`: level 1's badge is one frame ahead.
}  // namespace

// The index runs from 0 while `number` runs from 1, so `kWorlds[2]` is world 3. World 1's labels
// carry no world number: its level 4 is "Level_4", world 2's is "Level2_4".
const MenuWorld MainMenu::kWorlds[3] = {
    {1, "Level_", "play1_"},
    {2, "Level2_", "play2_"},
    {3, "Level3_", "play3_"},
};

MainMenu::MainMenu(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(4, [this] {
        stop();
        child("LevelBtn").on(InputEvent::Click, *this, "myLevelButton", [this] {
            // Stopping on the label does not hold the page there, because its scripts move on by
            // themselves with nextFrame() and play() until the buttons are armed.
            gotoAndStop("LevelSelect1");
        });
        child("coinsBtn").on(InputEvent::Click, *this, "myCoinsButton", [this] {
            gotoAndPlay("coinsPage");
        });
    });
    frame(5, [this] {
        stop();
        continueWorld(kWorlds[0]);
    });
    frame(7, [this] {
        stop();
        writeProgress(kWorlds[0]);
        // Hiding starts at level 2 here, so world 1's first level keeps its number on show even
        // with a counter of 0. The other two worlds hide from level 1 on.
        hideLevels(2);
        nextFrame();
    });
    frame(8, [this] {
        stop();
        openLevels(kWorlds[0]);
        play();
    });
    frame(10, [this] {
        stop();
        setBadges(kWorlds[0]);
        play();
    });
    frame(11, [this] {
        stop();
        armStep("selectBack1", "mySelectBack1", 4);
        armStep("selectNext1", "mySelectNext1", 12);
        armLevelButtons(kWorlds[0]);
    });
    // World 1's next button and world 3's back button both land here with a stop, so the script
    // has to step on itself for the page to be built.
    frame(12, [this] { nextFrame(); });
    frame(13, [this] {
        stop();
        writeProgress(kWorlds[1]);
        hideLevels(1);
        nextFrame();
        child("hardGrp").setVisible(false);
    });
    frame(14, [this] {
        stop();
        openLevels(kWorlds[1]);
        play();
    });
    frame(16, [this] {
        stop();
        setBadges(kWorlds[1]);
        play();
    });
    frame(17, [this] {
        stop();
        // World 3 is offered from here once its first level is open.
        const bool worldThreeOpen = counter(kWorlds[2]).atLeast(1);
        child("selectNext2").setVisible(worldThreeOpen);
        if (worldThreeOpen) {
            armStep("selectNext2", "mySelectNext2", 19);
        }
        armStep("selectBack2", "mySelectBack2", 7);
        armLevelButtons(kWorlds[1]);
    });
    frame(18, [this] {
        stop();
        continueWorld(kWorlds[1]);
    });
    frame(19, [this] { nextFrame(); });
    frame(20, [this] {
        stop();
        writeProgress(kWorlds[2]);
        hideLevels(1);
        nextFrame();
    });
    frame(21, [this] {
        stop();
        openLevels(kWorlds[2]);
        play();
    });
    frame(23, [this] {
        stop();
        setBadges(kWorlds[2]);
        play();
    });
    frame(24, [this] {
        stop();
        armStep("selectBack3", "mySelectBack3", 12);
        armLevelButtons(kWorlds[2]);
    });
    frame(25, [this] {
        stop();
        continueWorld(kWorlds[2]);
    });
    frame(26, [this] {
        child("totalGameScore").setText(shell::GameState::of(root()).inGameScore().text());
        shell::GameState::of(root()).effects().gotoAndPlay("sfxSendMoney");
        play();
    });
    frame(30, [this] {
        stop();
        child("selectReturn").on(InputEvent::Click, *this, "mySelectReturn", [this] {
            // This replays the menu from frame 1, while the back button of world 1's page goes
            // straight to the resting frame 4.
            gotoAndPlay(1);
        });
        for (int number = 1; number <= 4; ++number) {
            child(numbered("BUYBTN", number))
                .on(InputEvent::Click, *this, numbered("BuyButton_", number), [] {});
        }
    });
}

// Hands out the reference rather than a number, so callers use its own comparisons and text and
// need not convert a counter that may hold no number.
runtime::Ref MainMenu::counter(const MenuWorld& world) const {
    return shell::GameState::of(root()).levels(world.number);
}

void MainMenu::writeProgress(const MenuWorld& world) {
    child("LevelScore")["Score"].setText(runtime::value::join(counter(world).text(), " / 30"));
}

void MainMenu::hideLevels(int first) {
    for (int level = first; level <= kLevelsPerPage; ++level) {
        child(numbered("LevelNumb_", level)).setVisible(false);
        child(numbered("selectBtn_", level)).setVisible(false);
    }
}

void MainMenu::openLevels(const MenuWorld& world) {
    const auto highest = counter(world);
    for (int level = 1; level <= kLevelsPerPage; ++level) {
        // The counter is the highest open level: a value of 3 shows levels 1 to 3 and skips 4 to
        // 25, which stay as hideLevels() left them.
        if (!highest.atLeast(level)) {
            continue;
        }
        // World 1's first level keeps its number and badge as they stand; only its button shows.
        if (level == 1 && world.number == 1) {
            child("selectBtn_1").setVisible(true);
            continue;
        }
        const auto badge = child(numbered("LevelStar_", level));
        badge.setVisible(true);
        child(numbered("selectBtn_", level)).setVisible(true);
        child(numbered("LevelNumb_", level)).setVisible(true);
        // A first level's badge counts one frame earlier: its frame 6 is already one star, so it
        // stays on its empty look until its best stars move it.
        if (level != 1) {
            // Playing from frame 6 does not run on into the star frames, because LevelStars stops
            // itself there.
            badge.gotoAndPlay(LevelStars::kOpenFrame);
        }
    }
}

// Must run after openLevels(), which sends the badges of open levels from 2 up to frame 6 and
// would wipe out a rating set earlier. The counter is not consulted here; a stored rating alone
// moves a badge.
void MainMenu::setBadges(const MenuWorld& world) {
    const auto state = shell::GameState::of(root());
    for (int level = 1; level <= kLevelsPerPage; ++level) {
        const auto best = state.bestStars(world.number, level);
        for (int stars = 1; stars <= 3; ++stars) {
            // A rating that equals none of 1, 2 and 3 leaves the badge where it is. With two
            // stars, level 1 goes to frame 6 - 1 + 2 = 7 and level 9 to frame 6 + 2 = 8.
            if (best.equals(stars)) {
                child(numbered("LevelStar_", level))
                    .gotoAndStop(LevelStars::badgeFrame(level == 1, stars));
            }
        }
    }
}

void MainMenu::armLevelButtons(const MenuWorld& world) {
    for (int level = 1; level <= kLevelsPerPage; ++level) {
        // The label is built now and captured by value, because the click comes long after this
        // loop has ended. Level 3 of world 2 gets the handler name "play2_3" and the label
        // "Level2_3".
        child(numbered("selectBtn_", level))
            .on(InputEvent::Click, *this, numbered(world.handlerPrefix, level),
                [this, label = numbered(world.levelPrefix, level)] { root().gotoAndStop(label); });
    }
}

void MainMenu::continueWorld(const MenuWorld& world) {
    const auto highest = counter(world);
    for (int level = 1; level <= kLevelsPerPage; ++level) {
        // Equality is tested here, not atLeast(), which would already match level 1 for any higher
        // counter. A counter of 8 in world 3 leads to "Level3_8".
        if (highest.equals(level)) {
            root().gotoAndStop(numbered(world.levelPrefix, level));
            return;
        }
    }
}

void MainMenu::armStep(const char* button, const char* handler, int frame) {
    child(button).on(InputEvent::Click, *this, handler, [this, frame] { gotoAndStop(frame); });
}

}  // namespace bw::screens
