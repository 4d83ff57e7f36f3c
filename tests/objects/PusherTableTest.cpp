#include <optional>
#include <string>

#include "objects/PusherFixture.h"

namespace bw::objects::testing {
namespace {

/// How the pusher moves the character: totals at the end of the push, measured after the tick
/// that enters `lastFrame` (0: the trigger tick); or, `byJump`, by starting the character's own
/// jump or flight, whose lift must start on the trigger.
struct Push {
    double dx = 0;
    double dy = 0;
    double scroll = 0;
    int lastFrame = 0;
    bool byJump = false;
};
constexpr Push kByJump{.byJump = true};

/// Whether the trigger sends the fall clip to "stopFall", and the pusher's frame in the tick the
/// fall plays again (0: not while observed; unchecked for a jump, which resumes it itself).
struct Fall {
    bool halts;
    int resumesAt;
    bool stopsMovie = false;
};

/// What the trigger sends: the controller label (null: none), the sound label, `Jump` after the
/// trigger tick (it reads "1" before), whether the jump group is hidden, and the sound's player
/// below `PlayerInfoHolder`.
struct Sent {
    const char* pose;
    const char* sound;
    const char* jump;
    bool hidesJumpControl = false;
    const char* soundPlayer = "myGameSound.gameEffects";
};

enum class Shows { None, Control, Button, Both };

/// The tick that enters the frame of the last end action (0: not checked): the controller label
/// sent (null: the controller is left alone) and what of the jump group is shown then; and
/// whether the pusher then stays there for good or wraps around to its armed frames.
struct End {
    int frame;
    const char* pose;
    Shows shows;
    bool spent;
};

/// One pusher and what it does to the character brought onto its bubble, held still in the air
/// with its feet at local y 10 (x 40 for a throw to the right, 440 to the left, 240 otherwise).
struct PusherCase {
    const char* symbol;
    bool selector;
    Push push;
    Fall fall;
    Sent sent;
    End end;
};

constexpr bool kSelector = true;
constexpr bool kFixed = false;
constexpr bool kHalts = true;
constexpr bool kFalls = false;
constexpr bool kSpent = true;
constexpr bool kRearms = false;
constexpr bool kHides = true;
using enum Shows;

// clang-format off
const PusherCase kCases[] = {
    {"ExtraPushRight", kSelector, {400, 0, 0, 15}, {kHalts, 16},
     {"moveRight2", "sfxJumpBasic", "0"}, {16, "moveLanding", Button, kRearms}},
    {"_2ExtraPushLeft2Random", kSelector, {-400, 0, 0, 15}, {kHalts, 16},
     {"moveLeft2", "sfxJumpBasic", "0"}, {16, "moveLanding", Button, kRearms}},
    {"_2ExtraPushLeft2Strong", kFixed, {-120, 0, 0, 10}, {kHalts, 11},
     {"moveLeft2", "sfxJumpBasic", "0"}, {15, "stance", Both, kSpent}},
    {"_2ExtraPushLeft2", kFixed, {-60, 0, 0, 6}, {kHalts, 15},
     {"moveLeft2", "sfxJumpBasic", "0"}, {15, nullptr, Button, kSpent}},
    {"_3ExtraPushLeftUP1End", kFixed, {-25, -35, 10, 5}, {kHalts, 6},
     {"moveLeft2", "sfxJumpBasic", "0"}, {15, "stance", None, kSpent}},
    {"_3ExtraPushLeftUP1Random", kSelector, {-400, -400, 50, 15}, {kHalts, 16},
     {"moveLeft2", "sfxJumpBasic", "0"}, {16, "moveLanding", Button, kRearms}},
    {"_3ExtraPushLeftUP1", kFixed, {-45, -55, 15, 6}, {kHalts, 15},
     {"moveLeft2", "sfxJumpBasic", "0"}, {15, nullptr, Button, kSpent}},
    {"_3ExtraPushRightUP1End", kFixed, {45, -55, 15, 6}, {kFalls, 7, true},
     {"moveRight2", "sfxJumpBasic", "1"}, {15, "stance", None, kSpent}},
    {"_3ExtraPushRightUP1Random", kSelector, {400, -400, 50, 15}, {kHalts, 16},
     {"moveRight2", "sfxJumpBasic", "0"}, {16, "moveLanding", Button, kRearms}},
    {"_3ExtraPushRightUP1", kFixed, {45, -55, 15, 6}, {kHalts, 15},
     {"moveRight2", "sfxJumpBasic", "0"}, {15, nullptr, Button, kSpent}},
    // The flight's lift moves the character too, and its jump clip shows the jump button.
    {"_3ExtraPushSuperUP", kFixed, kByJump, {kHalts, 0},
     {"moveFly", "sfxLongJump", "1"}, {0, nullptr, None, kRearms}},
    {"_3ExtraPushUP1_143", kFixed, {0, -156, 0, 11}, {kHalts, 12},
     {nullptr, "sfxJumpBasic", "1", kHides}, {12, nullptr, Control, kSpent}},
    {"_3ExtraPushUP1_64", kFixed, {}, {kFalls, 0},
     {nullptr, "sfxJumpBasic", "0"}, {4, nullptr, None, kSpent}},
    {"_3ExtraPushUP2Random", kSelector, kByJump, {kHalts, 0},
     {"moveJump", "sfxJumpBasic", "1"}, {0, nullptr, None, kRearms}},
    {"_3ExtraPushUP2_127", kFixed, kByJump, {kHalts, 0},
     {"moveJump", "sfxJumpBasic", "1"}, {0, nullptr, None, kRearms}},
    {"_3ExtraPushUP2_66", kFixed, {}, {kFalls, 0},
     {nullptr, "sfxStarSoundSFX", "1", false, "myGameSound"}, {12, nullptr, None, kSpent}},
    {"_3ExtraPushUP3", kFixed, {0, -151, 0, 11}, {kHalts, 12},
     {nullptr, "sfxJumpBasic", "1", kHides}, {12, nullptr, Control, kSpent}},
    {"_3ExtraPushUP6", kFixed, {0, -151, 0, 11}, {kHalts, 12},
     {nullptr, "sfxJumpBasic", "1", kHides}, {12, nullptr, Both, kSpent}},
    {"_3ExtraPushUP7", kFixed, {0, -144, 0, 11}, {kHalts, 12},
     {nullptr, "sfxJumpBasic", "1", kHides}, {12, nullptr, Both, kSpent}},
    {"_4ExtraPushDown1Random", kSelector, {0, 350, 0, 12}, {kFalls, 13},
     {nullptr, "sfxBouncedDown", "1"}, {19, nullptr, None, kRearms}},
    {"_4ExtraPushDown1", kFixed, {0, 350, 0, 10}, {kFalls, 19},
     {nullptr, "sfxBouncedDown", "1"}, {19, nullptr, None, kRearms}},
};
// clang-format on

class PusherTableTest : public PusherFixture, public ::testing::WithParamInterface<PusherCase> {};

TEST_P(PusherTableTest, ThrowsTheCharacterTouchingItsBubble) {
    const auto& [symbol, onSelector, push, fall, sent, end] = GetParam();
    const double startX = push.dx > 0 ? 40 : push.dx < 0 ? 440 : 240;
    constexpr double startY = 10;
    build(onSelector ? selectorPusher(symbol, startX) : fixedPusher(symbol, startX));
    enter();
    ASSERT_TRUE(pusher());
    holdAt(startX, startY);
    field("Jump").setText("1");
    jumpButton().setVisible(false);
    ASSERT_TRUE(jumpControl().visible());
    const int poseBefore = controller().currentFrame();
    const int fallBefore = falling().currentFrame();
    const double levelBefore = level().y();
    const auto sound = find("PlayerInfoHolder." + std::string(sent.soundPlayer));

    ASSERT_TRUE(tickUntilBurst());

    EXPECT_EQ(field("Jump").text(), sent.jump);
    EXPECT_EQ(controller().currentFrame(),
              sent.pose ? frameOf(controller(), sent.pose) : poseBefore);
    EXPECT_EQ(sound.currentFrame(), frameOf(sound, sent.sound));
    EXPECT_EQ(jumpControl().visible(), !sent.hidesJumpControl);
    EXPECT_EQ(falling().currentFrame(), fall.halts ? frameOf(falling(), "stopFall") : fallBefore);
    EXPECT_FALSE(falling().playing());
    EXPECT_EQ(player().currentFrame() == frameOf(player(), "stopMovie"), fall.stopsMovie);
    if (push.byJump) {
        EXPECT_EQ(JumpLift().currentFrame(), 6);  // the lift's first frame
        EXPECT_TRUE(JumpLift().playing());
    }

    std::optional<double> dx;
    std::optional<double> dy;
    std::optional<double> scroll;
    int resumedAt = 0;
    bool ended = false;
    // Called after every tick from the trigger on, with the pusher frame and pose before it.
    const auto observe = [&](int frameBefore, int poseBeforeTick) {
        const int frame = pusher().currentFrame();
        const bool entered = frame != frameBefore;
        if (!dx && entered && (push.lastFrame == 0 || frame == push.lastFrame)) {
            dx = player().x() - startX;
            dy = player().y() - startY;
            scroll = level().y() - levelBefore;
        }
        if (resumedAt == 0 && falling().playing()) {
            resumedAt = frame;
        }
        if (!ended && entered && frame == end.frame) {
            ended = true;
            SCOPED_TRACE("end frame");
            EXPECT_EQ(controller().currentFrame(),
                      end.pose ? frameOf(controller(), end.pose) : poseBeforeTick);
            const bool showsControl = end.shows == Control || end.shows == Both;
            EXPECT_EQ(jumpControl().visible(), showsControl || !sent.hidesJumpControl);
            EXPECT_EQ(jumpButton().visible(), end.shows == Button || end.shows == Both);
        }
    };
    observe(0, poseBefore);
    // The fixture's ground lies below the view, so a character that comes to rest on it fails the
    // level a second later and the level's objects halt; the pusher is judged as it was before.
    int frame = pusher().currentFrame();
    bool pusherPlaying = pusher().playing();
    for (int ticks = 0; ticks < 60; ++ticks) {
        const int frameBefore = pusher().currentFrame();
        const int poseNow = controller().currentFrame();
        tick();
        if (level().currentFrame() == frameOf(level(), "GameOver")) {
            break;
        }
        observe(frameBefore, poseNow);
        frame = pusher().currentFrame();
        pusherPlaying = pusher().playing();
    }

    if (!push.byJump) {
        ASSERT_TRUE(dx.has_value());
        EXPECT_DOUBLE_EQ(*dx, push.dx);
        EXPECT_DOUBLE_EQ(*dy, push.dy);
        EXPECT_DOUBLE_EQ(*scroll, push.scroll);
        EXPECT_EQ(resumedAt, fall.resumesAt);
    }
    EXPECT_EQ(ended, end.frame != 0);
    if (end.spent) {
        EXPECT_EQ(frame, end.frame);
        EXPECT_FALSE(pusherPlaying);
    } else if (onSelector) {
        EXPECT_GE(frame, 3);
        EXPECT_LE(frame, 5);
    } else {
        EXPECT_LE(frame, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPushers, PusherTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.symbol); });

}  // namespace
}  // namespace bw::objects::testing
