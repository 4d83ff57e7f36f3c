/*
 * Counts a text field up to the result score by looping over frames 6 to 11, where each frame adds
 * its points and either ends on the exact target or lets the count go on.
 */
#include "screens/ScoreCountUp.h"

#include "screens/ResultSteps.h"
#include "shell/GameState.h"

namespace bw::screens {

namespace {

void add(const runtime::Ref& field, double amount) {
    field.setNumber(field.number() + amount);
}

}  // namespace

ScoreCountUp::ScoreCountUp(const runtime::ClipInit& init) : Clip(init) {
    frame(5, [this] { stop(); });
    for (int number = 6; number <= 10; ++number) {
        frame(number, [this] { countStep(); });
    }
    frame(11, [this] { countRound(); });
}

void ScoreCountUp::countStep() {
    const auto field = score();
    add(field, 1);
    shell::GameState::of(root()).effects().gotoAndPlay("sfxcoinSound");
    // Worked out afresh on each step from the coin counter. With a target of 71, a field at 69
    // goes to 70, then 72; the next step finds 73 and sets 71.
    const double target = resultScore(root());
    if (field.atLeast(target)) {
        field.setNumber(target);
        stop();
    } else {
        add(field, 2);
    }
}

void ScoreCountUp::countRound() {
    stop();
    const auto field = score();
    add(field, 2);
    const double target = resultScore(root());
    if (field.atLeast(target)) {
        field.setNumber(target);
    } else {
        add(field, 1);
        gotoAndPlay(6);
    }
}

runtime::Ref ScoreCountUp::score() const {
    return parentRef().parent()["textScore"];
}

}  // namespace bw::screens
