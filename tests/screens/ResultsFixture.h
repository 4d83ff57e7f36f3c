#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Clip.h"
#include "support/GameFixture.h"

namespace bw::testing {

/// Stands in for a clip that is commanded by label (the sound director and its players, the
/// save store): it writes "instance label" for every labelled frame it is sent to and goes back to
/// rest on its frame 1, so that every command shows, a repeated one too.
class CommandJournal : public runtime::Clip {
public:
    CommandJournal(const runtime::ClipInit& init, std::vector<std::string>& journal)
        : Clip(init), m_journal(journal) {
        for (int number = 1; number <= totalFrames(); ++number) {
            frame(number, [this] {
                const std::string label = currentLabel();
                if (label.empty()) {
                    stop();
                    return;
                }
                m_journal.push_back(name() + " " + label);
                gotoAndStop(1);
            });
        }
    }

private:
    std::vector<std::string>& m_journal;
};

/// The whole game with the sound director, its two players and the save store written down as
/// commands, for the results and pause screens.
class ResultsFixture : public GameFixture {
protected:
    ResultsFixture() {
        for (const char* symbol : {"_1SoundMovie", "_2SoundEffects", "_4SoundMusic", "Save_Data"}) {
            m_registry.add(symbol, [this](const runtime::ClipInit& init) {
                return std::make_unique<CommandJournal>(init, m_commands);
            });
        }
    }

    /// Takes the labels that `instance` was sent to since the last take, in order; the commands
    /// to other clips stay.
    std::vector<std::string> commandsTo(std::string_view instance) {
        const std::string prefix = std::string(instance) + " ";
        std::vector<std::string> labels;
        std::vector<std::string> others;
        for (auto& line : m_commands) {
            if (line.starts_with(prefix)) {
                labels.push_back(line.substr(prefix.size()));
            } else {
                others.push_back(std::move(line));
            }
        }
        m_commands = std::move(others);
        return labels;
    }

    /// Forgets every command and sound event so far.
    void forget() {
        m_commands.clear();
        audio();
    }

    /// From the menu frame, goes to a level label as the level select does and ticks until the
    /// level rests on its play frame, with the controls of `mode` ("0" tilt, "1" buttons).
    void playLevel(std::string_view label, std::string_view mode = "1") {
        field("ControllerSwitch").setText(mode);
        enterLevel(label);
    }

    /// Ends the running level as the fall clip does and ticks until its screen arms its buttons.
    void complete(std::string_view stars, std::string_view coins) {
        field("starsPoints").setText(stars);
        find("Score.Score").setText(coins);
        find("playGame").gotoAndPlay("GameComplate");
        tick(kScreenRests);
    }
    void fail(std::string_view coins) {
        find("Score.Score").setText(coins);
        find("playGame").gotoAndPlay("GameOver");
        tick(kScreenRests);
    }

    /// Presses the pause button and ticks until the pause screen arms its buttons.
    void pause() {
        press("GameResults.pauseButton.SelectBtn", runtime::InputEvent::Click);
        tick(kPauseRests);
    }

    void press(std::string_view path, runtime::InputEvent event) {
        stage().input(find(path), event);
    }

    /// Ticks from a result screen's creation to its frame 5, where it arms its buttons.
    static constexpr int kScreenRests = 3;
    /// Ticks from the pause screen's creation to its frame 5.
    static constexpr int kPauseRests = 4;

    std::vector<std::string> m_commands;
};

/// One press of a button on a result or pause screen, and what it must leave behind.
struct ButtonCase {
    const char* name;
    /// How the overlay gets to the screen: a frame number or label it is sent to, or "pause" for
    /// a click on the pause button.
    const char* entry;
    const char* button;  ///< path from the root
    runtime::InputEvent event;
    const char* mode;  ///< `ControllerSwitch`
    /// The bottom wall's y after the press; none when the press leaves it where it was.
    std::optional<double> wall;
    /// The label the level is sent to and stopped on; empty when it is not sent anywhere.
    const char* levelLabel;
    bool nextLevel;  ///< the root steps on to the next level
    bool saves;      ///< the save store is sent to "reSaveData"
    int controlsFrame;
    bool buttonGroupsShown;  ///< `runLeftbtn` and `runRightbtn`
    bool wakesEndgame2;

    friend void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }
};

/// Presses a screen's button over a level that does nothing by itself (a plain clip resting on
/// its play frame), so that only the button's own commands show.
class ButtonTest : public ResultsFixture, public ::testing::WithParamInterface<ButtonCase> {
protected:
    static constexpr double kWallBefore = 777;
    static constexpr int kEndgameBefore = 3;

    void run() {
        const ButtonCase& c = GetParam();
        m_registry.add("GameLevel_3", [](const runtime::ClipInit& init) {
            return std::make_unique<runtime::Clip>(init);
        });
        startUp();
        field("ControllerSwitch").setText(c.mode);
        stage().root()->gotoAndStop("Level_3");
        find("playGame").gotoAndStop(3);
        tick(4);
        const std::string entry = c.entry;
        if (entry == "pause") {
            pause();
        } else {
            const bool number = entry.find_first_not_of("0123456789") == std::string::npos;
            number ? find("GameResults").gotoAndPlay(std::stoi(entry))
                   : find("GameResults").gotoAndPlay(entry);
            tick(kScreenRests);
        }
        ASSERT_TRUE(find(c.button)) << "the screen rests with its buttons";

        field("stopAll1").setText("0");
        find("wallButtom").setY(kWallBefore);
        find("endgame2").gotoAndStop(kEndgameBefore);
        find("playGame.player1.falling").play();
        forget();
        press(c.button, c.event);

        EXPECT_EQ(find("wallButtom").y(), c.wall.value_or(kWallBefore));
        if (c.nextLevel) {
            // The next level has already set the halt flag back and made a new character.
            EXPECT_EQ(find("root").currentFrame(), 9);
            EXPECT_EQ(find("playGame").get()->symbol(), "GameLevel_4");
            EXPECT_EQ(find("GameResults").currentFrame(), 1);
        } else {
            EXPECT_EQ(find("root").currentFrame(), 8);
            EXPECT_EQ(field("stopAll1").text(), "1");
            EXPECT_FALSE(find("playGame.player1.falling").playing());
            const auto* level = find("playGame").clip();
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->currentLabel(), c.levelLabel);
            EXPECT_FALSE(level->playing());
        }
        EXPECT_EQ(commandsTo("mySavedData"),
                  c.saves ? std::vector<std::string>{"reSaveData"} : std::vector<std::string>{});
        EXPECT_EQ(find("gameButtons").currentFrame(), c.controlsFrame);
        // The jump group is left out: a next level shows it again on its frame 1 whatever the
        // button did.
        for (const char* group : {"runLeftbtn", "runRightbtn"}) {
            EXPECT_EQ(find(std::string("gameButtons.") + group).visible(), c.buttonGroupsShown)
                << group;
        }
        if (c.wakesEndgame2) {
            EXPECT_EQ(find("endgame2").currentFrame(), 1);
            EXPECT_TRUE(find("endgame2").playing());
        } else {
            EXPECT_EQ(find("endgame2").currentFrame(), kEndgameBefore);
            EXPECT_FALSE(find("endgame2").playing());
        }
    }
};

}  // namespace bw::testing
