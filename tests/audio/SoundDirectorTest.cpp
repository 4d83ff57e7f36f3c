/*
 * Drives the director, effects and music clips through frame commands and compares the sound
 * events they cause, as text lines, with exact expected lists. audio() hands over the events since
 * its last call, so a call whose result is dropped marks the point from which a test counts. A
 * sound starts when a clip enters the frame of its label, which is why it matters whether a tick,
 * or a rest on another frame, lies between two commands. The volume is read from a text field at
 * the moment a sound starts.
 */
#include <string>
#include <vector>

#include "audio/SoundFixture.h"

namespace bw::testing {
namespace {

using Lines = std::vector<std::string>;

class SoundDirectorTest : public SoundFixture {};

// The fourth and fifth ticks are checked apart to fix the exact tick of the stop. The music clip
// needs four more ticks after its jump, 11 + 4 = 15. The thirty idle ticks at the end would expose
// a clip that creeps on or an intro that starts twice.
TEST_F(SoundDirectorTest, TheThreeClipsComeToRestOnTheirFifthFrame) {
    tick(4);
    EXPECT_FALSE(director().visible());
    for (const auto& clip : {director(), effects(), music()}) {
        EXPECT_EQ(clip.currentFrame(), 4);
        EXPECT_TRUE(clip.playing());
    }
    tick();
    EXPECT_EQ(director().currentFrame(), 5);
    EXPECT_FALSE(director().playing());
    EXPECT_EQ(effects().currentFrame(), 5);
    EXPECT_FALSE(effects().playing());
    // The menu frame sends the music player on to the intro before its frame 5 could stop it.
    EXPECT_EQ(music().currentFrame(), 11);
    tick(4);
    EXPECT_EQ(music().currentFrame(), 15);
    EXPECT_FALSE(music().playing());
    tick(30);
    EXPECT_EQ(director().currentFrame(), 5);
    EXPECT_EQ(effects().currentFrame(), 5);
    EXPECT_EQ(music().currentFrame(), 15);
    EXPECT_EQ(audio(), (Lines{"stopall", "stopall", "start IntroMusic loops=999 volume=0.4"}));
}

// One command and what must follow from it. The resting frame is not always ahead of the sound
// frame: sfClick runs from 6 to 10 in four ticks, while sfxJumpHard starts on 16 and is back on 5
// after eight.
struct SlotCase {
    const char* clip;  ///< below `PlayerInfoHolder.myGameSound`, empty for the director itself
    const char* label;
    bool stopped;  ///< sent as go to and stop, else go to and play
    const char* started;
    int soundFrame;
    /// Where the clip comes to rest, and after how many ticks from the command.
    int restFrame;
    int ticksToRest;

    // GoogleTest finds this overload through the argument's type, so a failure names the label
    // instead of dumping the struct's bytes.
    friend void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.label; }
};

class SoundSlotTest : public SoundFixture, public ::testing::WithParamInterface<SlotCase> {
protected:
    runtime::Ref clip() {
        const std::string below = GetParam().clip;
        return below.empty() ? director() : find("PlayerInfoHolder.myGameSound." + below);
    }
    void command() {
        if (GetParam().stopped) {
            clip().gotoAndStop(GetParam().label);
        } else {
            clip().gotoAndPlay(GetParam().label);
        }
    }
};

TEST_P(SoundSlotTest, StartsItsSoundOnceAndComesToRest) {
    const auto& c = GetParam();
    startUp();
    tick(5);
    audio();
    command();
    // No tick lies between the command and these two checks, so the goto itself must run the frame
    // and start the sound.
    EXPECT_EQ(clip().currentFrame(), c.soundFrame);
    EXPECT_EQ(audio(), Lines{c.started});
    // Covers one tick less than the way to rest, and the tick after the loop is the last: for 4,
    // three ticks still playing and a stop on the fourth. With 0 the loop is skipped and no tick
    // is asked for, as the landing slot is at rest at once.
    for (int ticks = 1; ticks < c.ticksToRest; ++ticks) {
        tick();
        EXPECT_TRUE(clip().playing()) << "tick " << ticks;
    }
    tick(c.ticksToRest > 0 ? 1 : 0);
    EXPECT_EQ(clip().currentFrame(), c.restFrame);
    EXPECT_FALSE(clip().playing());
    // Twelve ticks are more than the longest way to rest, 8, so a clip that had not really stopped
    // would have moved on or sounded again.
    tick(12);
    EXPECT_EQ(clip().currentFrame(), c.restFrame);
    EXPECT_EQ(audio(), Lines{});

    // Each command from the resting frame starts the sound anew; the landing slot rests on its
    // own sound frame, so a second landing command starts nothing.
    command();
    EXPECT_EQ(audio(), c.restFrame == c.soundFrame ? Lines{} : Lines{c.started});
}

// Director and music slots rest four frames past their sound frame; effect slots return to frame 5
// after eight ticks, except the landing slot, which stays on 26. The sound's name cannot be
// derived from the label: sfxSendMoney starts SpendMoney. The label also becomes the test's name,
// so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Slots, SoundSlotTest,
    ::testing::Values(
        SlotCase{"", "sfClick", false, "start Click loops=1 volume=0.6", 6, 10, 4},
        SlotCase{"", "sfxStarSoundSFX", false, "start StarSoundSFX loops=1 volume=0.6", 56, 60, 4},
        SlotCase{"", "sfxComplete", false, "start CompleteSFX loops=1 volume=0.6", 61, 65, 4},
        SlotCase{"", "sfxWin2", false, "start StarWin2 loops=1 volume=0.6", 66, 70, 4},
        SlotCase{"", "sfxWin3", false, "start StarWin3 loops=1 volume=0.6", 71, 75, 4},
        SlotCase{"", "sfxFailedPoints", false, "start FailedPoints loops=1 volume=0.6", 76, 80, 4},
        SlotCase{"gameEffects", "sfxBouncedDown", false, "start BouncedDown loops=1 volume=0.6", 6,
                 5, 8},
        SlotCase{"gameEffects", "sfxJumpBasic", false, "start JumpBasic loops=1 volume=0.6", 11, 5,
                 8},
        SlotCase{"gameEffects", "sfxJumpHard", false, "start JumpHard loops=1 volume=0.6", 16, 5,
                 8},
        SlotCase{"gameEffects", "sfxLandingSoundSoft", true,
                 "start LandingSoundSoft loops=1 volume=0.6", 26, 26, 0},
        SlotCase{"gameEffects", "sfxLongJump", false, "start LongJump loops=1 volume=0.6", 31, 5,
                 8},
        SlotCase{"gameEffects", "sfxSendMoney", false, "start SpendMoney loops=1 volume=0.6", 41, 5,
                 8},
        SlotCase{"gameEffects", "sfxcoinSound", false, "start CoinSound loops=1 volume=0.6", 46, 5,
                 8},
        SlotCase{"allMusic", "msxPlayMusic", false, "start PlayMusic loops=999 volume=0.4", 6, 10,
                 4},
        SlotCase{"allMusic", "msxIntroMusic", false, "start IntroMusic loops=999 volume=0.4", 11,
                 15, 4},
        SlotCase{"allMusic", "AllMusicBosst", false, "start MusicBosst loops=1 volume=0.4", 16, 20,
                 4}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(SoundDirectorTest, TheSlotsWithoutACodedSoundReturnToRestSilently) {
    startUp();
    audio();
    // Visits frames 51, 56, 61, 66 and 71 by number, and allows each the same eight ticks back to
    // frame 5 that the sounding effect slots take.
    for (int soundFrame = 51; soundFrame <= 71; soundFrame += 5) {
        effects().gotoAndPlay(soundFrame);
        tick(8);
        EXPECT_EQ(effects().currentFrame(), 5) << soundFrame;
        EXPECT_FALSE(effects().playing()) << soundFrame;
    }
    EXPECT_EQ(audio(), Lines{});
}

TEST_F(SoundDirectorTest, TwoCommandsToOneSlotInOneTickStartTheSoundOnce) {
    startUp();
    tick(5);
    audio();
    // The second command finds the clip already on the label's frame, with no tick to move it off,
    // and so does not run that frame again.
    effects().gotoAndPlay("sfxJumpHard");
    effects().gotoAndPlay("sfxJumpHard");
    director().gotoAndPlay("sfClick");
    director().gotoAndPlay("sfClick");
    EXPECT_EQ(audio(),
              (Lines{"start JumpHard loops=1 volume=0.6", "start Click loops=1 volume=0.6"}));
}

TEST_F(SoundDirectorTest, CoinCommandsOnSuccessiveTicksEachStartTheCoinSoundAnew) {
    startUp();
    audio();
    // Here a tick follows each command, so the clip has left frame 46 before the next goto enters
    // it again. No sound has had its eight ticks to come to rest, and still four commands give
    // four starts.
    for (int ticks = 0; ticks < 4; ++ticks) {
        effects().gotoAndPlay("sfxcoinSound");
        tick();
    }
    EXPECT_EQ(starts(audio(), "CoinSound"), 4);
}

TEST_F(SoundDirectorTest, PlayMusicTwiceWithoutAStopGivesTwoChannels) {
    startUp();
    audio();
    music().gotoAndPlay("msxPlayMusic");
    // Four ticks take the clip from 6 to its rest on 10, so the second command enters frame 6
    // anew. Nothing stops the first channel on the way, hence no stopall between the two starts.
    tick(4);
    ASSERT_EQ(music().currentFrame(), 10);
    music().gotoAndPlay("msxPlayMusic");
    EXPECT_EQ(audio(), (Lines{"start PlayMusic loops=999 volume=0.4",
                              "start PlayMusic loops=999 volume=0.4"}));
}

TEST_F(SoundDirectorTest, LevelStartStopsAllSoundsThenStartsTheLevelMusic) {
    startUp();
    audio();
    stage().root()->gotoAndStop("Level_2");
    // The order counts: a stopall after the start would silence the new level's music as well.
    EXPECT_EQ(audio(), (Lines{"stopall", "start PlayMusic loops=999 volume=0.4"}));
    tick(4);
    EXPECT_EQ(music().currentFrame(), 10);
    EXPECT_FALSE(music().playing());
}

TEST_F(SoundDirectorTest, AVolumeChangeReachesTheNextSoundNotThePlayingOne) {
    startUp();
    audio();
    effects().gotoAndPlay("sfxJumpHard");
    field("saveSoundFX").setText("0.2");
    // After eight ticks the effect player is back on 5 and can enter frame 16 again, now reading
    // 0.2. The 0.9 is set after that start, so it appears in neither line.
    tick(8);
    effects().gotoAndPlay("sfxJumpHard");
    field("saveSoundFX").setText("0.9");
    EXPECT_EQ(audio(),
              (Lines{"start JumpHard loops=1 volume=0.6", "start JumpHard loops=1 volume=0.2"}));
}

struct VolumeCase {
    const char* effectsVolume;
    const char* musicVolume;
    const char* effectsShown;
    const char* musicShown;
};

class VolumeTextTest : public SoundFixture, public ::testing::WithParamInterface<VolumeCase> {};

// Sound switched off is both volumes at 0: every sound still starts, silently. A volume text is
// read as a number; one that is no number is silent, one above 1 is full.
TEST_P(VolumeTextTest, EverySoundStartsAtTheVolumeItsFieldReads) {
    const auto& c = GetParam();
    startUp();
    field("saveSoundFX").setText(c.effectsVolume);
    field("saveMusicFX").setText(c.musicVolume);
    audio();
    // Effect sounds share loops=1, so it belongs to their suffix; music sounds loop 999 times or
    // once, so theirs carries the volume alone.
    const std::string fx = std::string(" loops=1 volume=") + c.effectsShown;
    const std::string msx = std::string(" volume=") + c.musicShown;
    director().gotoAndPlay("sfxWin3");
    effects().gotoAndPlay("sfxLongJump");
    tick(8);
    effects().gotoAndPlay("sfxcoinSound");
    music().gotoAndPlay("msxIntroMusic");
    tick(4);
    music().gotoAndPlay("AllMusicBosst");
    tick(4);
    // Entering a level makes the game start music itself, which shows that the field also governs
    // a start the test did not command.
    stage().root()->gotoAndStop("Level_1");
    EXPECT_EQ(audio(), (Lines{"start StarWin3" + fx, "start LongJump" + fx, "start CoinSound" + fx,
                              "start IntroMusic loops=999" + msx, "start MusicBosst loops=1" + msx,
                              "stopall", "start PlayMusic loops=999" + msx}));
}

// In the third row the blanks around 1.0 are ignored and the event shows a plain 1, while the
// empty text gives 0; in the fourth, "loud" gives 0 and "2" is cut to 1. The tests are named by
// index because texts such as "0.6" are not valid test names.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTextTest,
                         ::testing::Values(VolumeCase{"0", "0", "0", "0"},
                                           VolumeCase{"0.6", "0.4", "0.6", "0.4"},
                                           VolumeCase{" 1.0 ", "", "1", "0"},
                                           VolumeCase{"loud", "2", "0", "1"}),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace bw::testing
