/*
 * Lists the pusher symbols as rows of constant data and registers a factory for each, so one class
 * serves them all and the row makes the difference. Frame numbers in a row depend on its layout:
 * the first push falls on frame 4 for `Fixed` and on frame 6 for `Selector`. Distances are per
 * frame, so a range adds up: {6, 15, 40, 0, 0} moves ten times 40, or 400 to the right. Entries
 * that a row leaves out keep frame 0 and count as unused, and a row without steps lists no
 * movement at all.
 */
#include <array>
#include <memory>

#include "objects/Pusher.h"

namespace bw::objects {

namespace {

using namespace sends;
using enum PusherLayout;
using enum TestBox;

/// The trigger of the throwing pushers: `Jump` "0", the fall halted, any lift ended.
constexpr unsigned kThrow = kClearJump | kHalt | kReset;

// The cues keep bare pointers to their labels. String literals last for the whole program, so the
// copies in the rows stay valid; a label built at run time would not.
constexpr SoundCue kJumpBasic{SoundPlayer::Effects, "sfxJumpBasic"};
// Used by `_3ExtraPushSuperUP`, the longest push in the table: 18 upward on each of frames 4 to
// 39, which is 36 times 18, or 648.
constexpr SoundCue kLongJump{SoundPlayer::Effects, "sfxLongJump"};
// Shared by the two downward pushers, whose triggers send no command and no pose. Both move 50 on
// each of seven frames, 350 in all: frames 4 to 10 when fixed, 6 to 12 in a selector.
constexpr SoundCue kBouncedDown{SoundPlayer::Effects, "sfxBouncedDown"};
// The one cue here for `Director`; the others go to `Effects`. Its row, `_3ExtraPushUP2_66`, has
// no push steps and just stops on frame 12.
constexpr SoundCue kStarSound{SoundPlayer::Director, "sfxStarSoundSFX"};

/// The end of the long selector throws: the fall resumes, the jump button comes back and the
/// character lands.
constexpr EndAction kLanding{16, kStartFall | kShowJumpButton, "moveLanding"};

// Push steps are {first frame, last frame, dx, dy, scroll, commands repeated on each frame}.
constexpr std::array<PusherTraits, 21> kPushers{{
    {.symbol = "ExtraPushRight",
     .layout = Selector,
     .box = Feet,
     .trigger = {kThrow, "moveRight2", kJumpBasic},
     .steps = {{{6, 15, 40, 0, 0}}},
     .ends = {{kLanding}}},
    {.symbol = "_2ExtraPushLeft2Random",
     .layout = Selector,
     .box = Feet,
     .trigger = {kThrow, "moveLeft2", kJumpBasic},
     .steps = {{{6, 15, -40, 0, 0}}},
     .ends = {{kLanding}}},
    {.symbol = "_2ExtraPushLeft2Strong",
     .layout = Fixed,
     .box = Feet,
     .trigger = {kThrow, "moveLeft2", kJumpBasic},
     .steps = {{{4, 4, -25, 0, 0}, {5, 8, -20, 0, 0}, {9, 9, -10, 0, 0}, {10, 10, -5, 0, 0}}},
     .ends = {{{11, kStartFall}, {15, kStop | kShowJumpControl | kShowJumpButton, "stance"}}}},
    {.symbol = "_2ExtraPushLeft2",
     .layout = Fixed,
     .box = Feet,
     .trigger = {kThrow, "moveLeft2", kJumpBasic},
     .steps = {{{4, 5, -25, 0, 0, kHalt | kReset}, {6, 6, -10, 0, 0, kHalt | kReset}}},
     .ends = {{{15, kStop | kShowJumpButton | kStartFall}}}},
    {.symbol = "_3ExtraPushLeftUP1End",
     .layout = Fixed,
     .box = Feet,
     .trigger = {kThrow, "moveLeft2", kJumpBasic},
     .steps = {{{4, 4, -25, -25, 5}, {5, 5, 0, -10, 5}}},
     .ends = {{{6, kStartFall}, {15, kStop, "stance"}}}},
    {.symbol = "_3ExtraPushLeftUP1Random",
     .layout = Selector,
     .box = Feet,
     .trigger = {kThrow, "moveLeft2", kJumpBasic},
     .steps = {{{6, 15, -40, -40, 5}}},
     .ends = {{kLanding}},
     .handOver = HandOver::FirstFrame},
    {.symbol = "_3ExtraPushLeftUP1",
     .layout = Fixed,
     .box = Feet,
     .trigger = {kThrow, "moveLeft2", kJumpBasic},
     .steps = {{{4, 4, -25, -25, 5}, {5, 5, -20, -20, 5}, {6, 6, 0, -10, 5}}},
     .ends = {{{15, kStop | kShowJumpButton | kStartFall}}}},
    {.symbol = "_3ExtraPushRightUP1End",
     .layout = Fixed,
     .box = Feet,
     .trigger = {kStopMovie, "moveRight2", kJumpBasic},
     .steps = {{{4, 4, 25, -25, 5}, {5, 5, 20, -20, 5}, {6, 6, 0, -10, 5}}},
     .ends = {{{7, kStartFall}, {15, kStop, "stance"}}}},
    {.symbol = "_3ExtraPushRightUP1Random",
     .layout = Selector,
     .box = Feet,
     .trigger = {kThrow, "moveRight2", kJumpBasic},
     .steps = {{{6, 15, 40, -40, 5}}},
     .ends = {{kLanding}}},
    {.symbol = "_3ExtraPushRightUP1",
     .layout = Fixed,
     .box = Feet,
     .trigger = {kThrow, "moveRight2", kJumpBasic},
     .steps = {{{4, 4, 25, -25, 5}, {5, 5, 20, -20, 5}, {6, 6, 0, -10, 5}}},
     .ends = {{{15, kStop | kShowJumpButton | kStartFall}}}},
    {.symbol = "_3ExtraPushSuperUP",
     .layout = Fixed,
     .box = Body,
     .trigger = {kClearJump | kHalt, "moveFly", kLongJump},
     .steps = {{{4, 39, 0, -18, 0}}},
     .ends = {{{40, kStartFall}}}},
    {.symbol = "_3ExtraPushUP1_143",
     .layout = Fixed,
     .box = Whole,
     .trigger = {kHalt | kHideJumpControl, nullptr, kJumpBasic},
     .steps = {{{4, 4, 0, -25, 0}, {5, 10, 0, -18, 0}, {11, 11, 0, -23, 0}}},
     .ends = {{{12, kStop | kShowJumpControl | kStartFall}}}},
    {.symbol = "_3ExtraPushUP1_64",
     .layout = Fixed,
     .box = Whole,
     .trigger = {0, nullptr, kJumpBasic},
     .ends = {{{4, kClearJump | kStop}}}},
    {.symbol = "_3ExtraPushUP2Random",
     .layout = Selector,
     .box = Body,
     .trigger = {kClearJump | kHalt, "moveJump", kJumpBasic}},
    {.symbol = "_3ExtraPushUP2_127",
     .layout = Fixed,
     .box = Body,
     .trigger = {kClearJump | kHalt, "moveJump", kJumpBasic}},
    {.symbol = "_3ExtraPushUP2_66",
     .layout = Fixed,
     .box = Whole,
     .trigger = {0, nullptr, kStarSound},
     .ends = {{{12, kStop}}}},
    {.symbol = "_3ExtraPushUP3",
     .layout = Fixed,
     .box = Whole,
     .trigger = {kHalt | kHideJumpControl, nullptr, kJumpBasic},
     .steps = {{{4, 4, 0, -25, 0}, {5, 11, 0, -18, 0}}},
     .ends = {{{12, kStop | kShowJumpControl | kStartFall}}}},
    {.symbol = "_3ExtraPushUP6",
     .layout = Fixed,
     .box = Whole,
     .trigger = {kHalt | kHideJumpControl, nullptr, kJumpBasic},
     .steps = {{{4, 4, 0, -25, 0}, {5, 11, 0, -18, 0}}},
     .ends = {{{12, kStop | kShowJumpControl | kShowJumpButton | kStartFall}}}},
    {.symbol = "_3ExtraPushUP7",
     .layout = Fixed,
     .box = Whole,
     .trigger = {kHalt | kHideJumpControl, nullptr, kJumpBasic},
     .steps = {{{4, 11, 0, -18, 0}}},
     .ends = {{{12, kStop | kShowJumpControl | kShowJumpButton | kStartFall}}}},
    {.symbol = "_4ExtraPushDown1Random",
     .layout = Selector,
     .box = Body,
     .trigger = {0, nullptr, kBouncedDown},
     .steps = {{{6, 12, 0, 50, 0}}},
     // Frame 19 is also the halt frame, so a halted member resumes the fall too.
     .ends = {{{13, kStartFall}, {19, kStartFall}}}},
    {.symbol = "_4ExtraPushDown1",
     .layout = Fixed,
     .box = Body,
     .trigger = {0, nullptr, kBouncedDown},
     .steps = {{{4, 10, 0, 50, 0}}},
     .ends = {{{19, kStartFall}}}},
}};

}  // namespace

// The size given for `kPushers` has to match its number of rows. Too small a size does not
// compile; too large a one adds default rows, whose null `symbol` would be passed to the registry
// here.
void Pusher::registerAll(runtime::SymbolRegistry& registry) {
    for (const auto& traits : kPushers) {
        // The capture by reference relies on `kPushers` having static storage, since the factory
        // can run after this loop has ended. A table local to this function would leave the
        // reference dangling.
        registry.add(traits.symbol, [&traits](const runtime::ClipInit& init) {
            // Each call makes a new clip and hands its ownership to the caller; clips of one
            // symbol are built from the same constant row.
            return std::make_unique<Pusher>(init, traits);
        });
    }
}

}  // namespace bw::objects
