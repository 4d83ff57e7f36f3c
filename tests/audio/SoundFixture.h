#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/GameFixture.h"

namespace bw::testing {

/// The whole game with its real sound director, started up to the menu.
class SoundFixture : public GameFixture {
protected:
    runtime::Ref director() { return find("PlayerInfoHolder.myGameSound"); }
    runtime::Ref effects() { return find("PlayerInfoHolder.myGameSound.gameEffects"); }
    runtime::Ref music() { return find("PlayerInfoHolder.myGameSound.allMusic"); }
    runtime::Ref player() { return find("playGame.player1"); }

    /// How many starts of `asset` the sound events since the last take hold.
    int starts(const std::vector<std::string>& events, std::string_view asset) {
        const std::string prefix = "start " + std::string(asset) + " ";
        int count = 0;
        for (const auto& line : events) {
            count += line.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

    /// The start events since the last take, without the stops.
    std::vector<std::string> startsOnly() {
        std::vector<std::string> lines;
        for (auto& line : audio()) {
            if (line.starts_with("start ")) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    /// Enters level 1 in button mode and lets the character come to stand on the ground; the
    /// sound events so far are forgotten.
    void standOnTheGround() {
        startUp();
        field("ControllerSwitch").setText("1");
        enterLevel("Level_1");
        tick(20);
        audio();
    }

    /// Presses the on-screen jump button as a finger would.
    void pressJump() {
        const auto button = find("gameButtons.jumpBtnControl.jumpBtn");
        stage().input(button, runtime::InputEvent::MouseDown);
        stage().input(button, runtime::InputEvent::MouseUp);
        stage().input(button, runtime::InputEvent::Click);
        stage().stageMouseUp();
    }
};

}  // namespace bw::testing
