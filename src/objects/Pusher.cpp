/*
 * Turns one row of the pusher table into frame handlers. The constructor arms a test frame and a
 * check frame for the row's layout, then hangs the row's push steps and end actions on their own
 * frames. A touch goes through trigger() straight to the first push frame; without a touch, the
 * check frame decides whether to test again, retire the bubble, halt or hand over. Trigger, push
 * and end share send() for their command flags, and the row is the one piece of state the handlers
 * have in common.
 */
#include "objects/Pusher.h"

#include "objects/ArrowBubble.h"
#include "play/JumpLift.h"
#include "shell/GameState.h"

namespace bw::objects {

namespace {

constexpr int kFixedTestFrame = 1;
constexpr int kFixedCheckFrame = 3;
constexpr int kFixedPushFrame = 4;
constexpr int kSelectorTestFrame = 3;
constexpr int kSelectorCheckFrame = 5;
constexpr int kSelectorPushFrame = 6;

}  // namespace

Pusher::Pusher(const runtime::ClipInit& init, const PusherTraits& traits)
    : Clip(init), m_traits(traits) {
    if (m_traits.layout == PusherLayout::Fixed) {
        armFixed();
    } else {
        armSelector();
    }
    // Unused entries of the row's fixed-size lists stand at frame 0.
    for (const auto& step : m_traits.steps) {
        if (step.first == 0) {
            continue;
        }
        for (int number = step.first; number <= step.last; ++number) {
            // The handler holds a reference into the row, not a copy, so the table row must
            // outlive this clip. Both ends of the range count: first 4 and last 6 give three
            // pushes, on frames 4, 5 and 6.
            frame(number, [this, &step] { push(step); });
        }
    }
    for (const auto& action : m_traits.ends) {
        if (action.frame != 0) {
            frame(action.frame, [this, &action] { end(action); });
        }
    }
}

void Pusher::armFixed() {
    frame(kFixedTestFrame, [this] {
        if (touched()) {
            trigger(kFixedPushFrame);
        }
    });
    frame(kFixedCheckFrame, [this] {
        // Stopping first means that a branch which sends the clip nowhere leaves it resting here,
        // so the loop of tests ends once the bubble is retired.
        stop();
        if (bubbleRetires()) {
            bubble().setX(kRetiredBubbleX);
        } else if (!state().stopAll().equals(1)) {
            gotoAndPlay(kFixedTestFrame);
        }
    });
}

void Pusher::armSelector() {
    frame(kSelectorTestFrame, [this] {
        if (touched()) {
            trigger(kSelectorPushFrame);
        }
    });
    frame(kSelectorCheckFrame, [this] {
        stop();
        // The order of these tests is their priority: a halt wins over a hand-over, and a
        // hand-over wins over retiring the bubble. After retiring, the clip rests on this frame,
        // so the chooser is not read again unless something sets the clip going.
        if (state().stopAll().equals(1)) {
            gotoAndStop(kSelectorHaltFrame);
        } else if (parentRef()["changeText"]["changeText"].equals(1)) {
            handOver();
        } else if (bubbleRetires()) {
            bubble().setX(kRetiredBubbleX);
        } else {
            gotoAndPlay(kSelectorTestFrame);
        }
    });
}

bool Pusher::touched() const {
    const auto character = player();
    switch (m_traits.box) {
        case TestBox::Feet:
            return character["Player1Base"].hitTest(bubble());
        case TestBox::Body:
            return character["Player1Box"].hitTest(bubble());
        case TestBox::Whole:
            break;
    }
    return character.hitTest(bubble());
}

void Pusher::trigger(int pushFrame) {
    bubble().gotoAndPlay(ArrowBubble::kBurstFrame);
    send(m_traits.trigger.sends);
    pose(m_traits.trigger.pose);
    const auto& sound = m_traits.trigger.sound;
    if (sound.player == SoundPlayer::Effects) {
        state().effects().gotoAndPlay(sound.label);
    } else if (sound.player == SoundPlayer::Director) {
        state().gameSound().gotoAndPlay(sound.label);
    }
    // This go-to comes last, so a kStop among the trigger's commands cannot keep the pusher from
    // its push frames.
    gotoAndPlay(pushFrame);
}

void Pusher::push(const PushStep& step) {
    const auto character = player();
    const auto level = root()["playGame"];
    character.setY(character.y() + step.dy);
    character.setX(character.x() + step.dx);
    level.setY(level.y() + step.scroll);
    // Downward steps are never taken back; the scroll step never is.
    if (step.dy < 0 && character.hitTest(root()["wallTop"])) {
        // Subtracting the negative step restores y: from 200, a dy of -10 gives 190, and 190 -
        // (-10) is 200 again. The side walls are tested afterwards, from the restored height.
        character.setY(character.y() - step.dy);
    }
    if (step.dx < 0 && character.hitTest(root()["wallLeft"])) {
        character.setX(character.x() - step.dx);
    } else if (step.dx > 0 && character.hitTest(root()["wallRight"])) {
        character.setX(character.x() - step.dx);
    }
    send(step.sends);
}

void Pusher::end(const EndAction& action) {
    send(action.sends);
    pose(action.pose);
}

// Commands run in the fixed order below, however the flags were combined, so the later of two
// opposing ones wins: kHalt with kStartFall leaves the fall clip at "startFall". As an example of
// the test, kClearJump | kHalt is 3; 3 & 2 is nonzero, so kHalt runs, while 3 & 4 is 0, so kReset
// does not.
void Pusher::send(unsigned commands) {
    const auto has = [commands](unsigned command) { return (commands & command) != 0; };
    const auto fall = player()["falling"];
    if (has(sends::kStop)) {
        stop();
    }
    if (has(sends::kClearJump)) {
        state().jump().setNumber(0);
    }
    if (has(sends::kHalt)) {
        fall.gotoAndStop("stopFall");
    }
    if (has(sends::kReset)) {
        fall["jumpBox"].gotoAndPlay(play::JumpLift::kCancelFrame);
    }
    if (has(sends::kHideJumpControl)) {
        jumpControl().setVisible(false);
    }
    if (has(sends::kShowJumpControl)) {
        jumpControl().setVisible(true);
    }
    if (has(sends::kShowJumpButton)) {
        jumpControl()["jumpBtn"].setVisible(true);
    }
    if (has(sends::kStartFall)) {
        fall.gotoAndStop("startFall");
    }
    if (has(sends::kStopMovie)) {
        player().gotoAndStop("stopMovie");
    }
}

void Pusher::pose(const char* label) const {
    if (label != nullptr) {
        root()["playGame"]["player1"]["player1Controller"].gotoAndPlay(label);
    }
}

bool Pusher::bubbleRetires() const {
    return bubble().hitTest(root()["wallButtom"]);
}

void Pusher::handOver() {
    if (m_traits.handOver == HandOver::FirstFrame) {
        parentRef().rewind();
    } else {
        parentRef().nextFrame();
    }
}

runtime::Ref Pusher::player() const {
    const auto holder = m_traits.layout == PusherLayout::Fixed ? parentRef() : parentRef().parent();
    return holder["player1"];
}

runtime::Ref Pusher::jumpControl() const {
    return root()["gameButtons"]["jumpBtnControl"];
}

}  // namespace bw::objects
