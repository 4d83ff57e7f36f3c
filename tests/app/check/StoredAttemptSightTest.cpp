#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/Falling.h"
#include "runtime/Stage.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/SimOptions.h"

namespace bw::app::check {
namespace {

namespace fs = std::filesystem;

// The level clip's frame once the final platform is reached.
constexpr int kCompleteFrame = 6;
// The top of the row of on-screen buttons, in stage pixels.
constexpr double kControlRowTop = 606;

/// Every stored attempt of tests/data/replays/ (the fastest one of each level, and under stars/
/// the three-star one).
std::vector<fs::path> storedAttempts() {
    std::vector<fs::path> found;
    const fs::path folder = fs::path(BW_TEST_DATA_DIR) / "replays";
    for (const auto& place : {folder, folder / "stars"}) {
        for (const auto& entry : fs::directory_iterator(place)) {
            if (entry.path().extension() == ".sim") {
                found.push_back(entry.path());
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// How a stored attempt kept the character in sight from the end of its idle wait on.
struct Sight {
    std::uint64_t ticks = 0;
    std::uint64_t unseen = 0;
    std::uint64_t inControlRow = 0;
};

class StoredAttemptSightTest : public ::testing::TestWithParam<fs::path> {
protected:
    /// Plays the attempt in `file`, tick by tick once the wait after the level's start is over,
    /// up to the landing on the final platform.
    Sight play(const fs::path& file) {
        scenario::ScenarioRunner runner(scenario::SimOptions{}, m_output, m_errors);
        EXPECT_TRUE(runner.start()) << m_errors.str();
        std::ifstream script(file);
        Sight sight;
        bool started = false;
        bool waited = false;
        bool completed = false;
        for (std::string line; std::getline(script, line);) {
            std::istringstream words(line);
            std::string verb;
            std::uint64_t count = 0;
            if (!(words >> verb >> count)) {
                count = 1;
            }
            if (verb != "tick" || !waited || completed) {
                EXPECT_NE(runner.runLine(line), 2) << line;
                started = started || line.rfind("goto root ", 0) == 0;
                waited = waited || (started && verb == "tick");
                continue;
            }
            for (std::uint64_t tick = 0; tick < count && !completed; ++tick) {
                runner.runLine("tick");
                const auto& stage = *runner.stage();
                const auto level = stage.find("playGame");
                completed = level && level.currentFrame() >= kCompleteFrame;
                if (completed) {
                    break;
                }
                const auto box = stage.find("playGame.player1").bounds();
                const auto feet = stage.find("playGame.player1.Player1Base").bounds();
                ++sight.ticks;
                sight.unseen +=
                    box && (box->bottom <= 0 || box->top > play::Falling::kSightLine) ? 1 : 0;
                sight.inControlRow += feet && feet->bottom > kControlRowTop ? 1 : 0;
            }
        }
        EXPECT_TRUE(completed) << file << " does not reach the final platform";
        return sight;
    }

    std::ostringstream m_output;
    std::ostringstream m_errors;
};

TEST_P(StoredAttemptSightTest, KeepsTheCharacterInSightAndClearOfTheControls) {
    const Sight sight = play(GetParam());
    EXPECT_LE(sight.unseen, 10U) << "ticks out of sight";
    EXPECT_LE(sight.inControlRow * 5, sight.ticks)
        << sight.inControlRow << " of " << sight.ticks << " ticks with the feet in the control row";
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredAttemptSightTest, ::testing::ValuesIn(storedAttempts()),
                         [](const auto& test) {
                             return test.param.parent_path().filename().string() + "_" +
                                    test.param.stem().string();
                         });

}  // namespace
}  // namespace bw::app::check
