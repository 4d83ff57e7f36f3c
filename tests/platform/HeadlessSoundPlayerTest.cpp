/*
 * Checks the text lines in which the headless player records starts and stops. A start's line
 * still follows its channel's volume until `takeEvents()` hands it out; after that it is fixed,
 * and the player's list is empty again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessSoundPlayer.h"

namespace bw::platform::headless {
namespace {

using Lines = std::vector<std::string>;

TEST(HeadlessSoundPlayerTest, StartEventShowsTheVolumeSetBeforeTheTake) {
    struct Case {
        double volume;
        const char* shown;
    };
    // Volumes are clamped to 0 to 1, so 1.5 shows as "1" and -0.2 as "0"; NaN counts as 0, and
    // negative zero shows no sign.
    const Case cases[] = {
        {0.4, "0.4"}, {0.6, "0.6"},       {1.0, "1"},
        {0.0, "0"},   {0.0001, "0.0001"}, {1.5, "1"},
        {-0.2, "0"},  {-0.0, "0"},        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    HeadlessSoundPlayer player;
    const auto music = player.createSound("PlayMusic");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const auto channel = music->play(999, c.volume);
        // The detour over 0.9 must leave no trace: the last volume counts, and as it equals the
        // starting one, no "started=" is added.
        channel->setVolume(0.9);
        channel->setVolume(c.volume);

        EXPECT_EQ(player.takeEvents(),
                  Lines{std::string("start PlayMusic loops=999 volume=") + c.shown});
    }
}

TEST(HeadlessSoundPlayerTest, AStartAtAVolumeShowsItClampedAsAChannelDoes) {
    HeadlessSoundPlayer player;
    const auto coin = player.createSound("Coin");
    coin->play(1, 0.6);
    coin->play(2, 7);
    coin->play(1, std::numeric_limits<double>::quiet_NaN());

    EXPECT_EQ(player.takeEvents(),
              (Lines{"start Coin loops=1 volume=0.6", "start Coin loops=2 volume=1",
                     "start Coin loops=1 volume=0"}));
}

TEST(HeadlessSoundPlayerTest, VolumeSetAfterTheTakeLeavesTakenEventsAlone) {
    HeadlessSoundPlayer player;
    const auto channel = player.createSound("Jump")->play(1);
    ASSERT_EQ(player.takeEvents(), Lines{"start Jump loops=1 volume=1"});

    channel->setVolume(0.3);

    EXPECT_TRUE(player.takeEvents().empty());
    // The cast to a reference throws if the channel is of another type, so the volume is never
    // read from a wrong object.
    EXPECT_DOUBLE_EQ(dynamic_cast<HeadlessSoundChannel&>(*channel).volume(), 0.3);
}

TEST(HeadlessSoundPlayerTest, EventsKeepTheirOrderAndOutliveTheirSoundsAndChannels) {
    HeadlessSoundPlayer player;
    {
        const auto coin = player.createSound("Coin");
        coin->play(1);
        player.stopAll();
        // The channel is dropped at the end of this statement, yet its line keeps both volumes:
        // 0.5 as last set and "started=1" for the one it began with.
        coin->play(2)->setVolume(0.5);
    }
    player.createSound("PlayMusic")->play(999);

    EXPECT_EQ(player.takeEvents(), (Lines{"start Coin loops=1 volume=1", "stopall",
                                          "start Coin loops=2 volume=0.5 started=1",
                                          "start PlayMusic loops=999 volume=1"}));
    EXPECT_TRUE(player.takeEvents().empty());
}

}  // namespace
}  // namespace bw::platform::headless
