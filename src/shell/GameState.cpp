/*
 * Gives names to the text fields and child clips of the state store and holds the few rules for
 * changing progress. A GameState is a thin wrapper around one reference, looked up from the root
 * by of(), and it caches no values: a read or write through a returned reference goes to the
 * store. The accessors lead to field(), while the progress methods build on levels() and
 * bestStars(), which check the range first.
 */
#include "shell/GameState.h"

#include <array>
#include <string>

#include "runtime/Value.h"

namespace bw::shell {
namespace {

constexpr std::string_view kStore = "PlayerInfoHolder";
// Indexed by world minus 1, so the order matters. The first name carries no digit, unlike the star
// slots, which begin with Level1_.
constexpr std::array<std::string_view, GameState::kWorlds> kCounters{"Levels", "Levels2",
                                                                     "Levels3"};

bool inWorlds(int world) {
    return world >= 1 && world <= GameState::kWorlds;
}

}  // namespace

GameState::GameState(runtime::Ref store) : m_store(std::move(store)) {}

GameState GameState::of(const runtime::Ref& root) {
    return GameState(root[kStore]);
}

runtime::Ref GameState::field(std::string_view name) const {
    return m_store[name];
}

// A world outside 1 to 3 gives an empty reference, which is why openWorld(4) has no effect.
runtime::Ref GameState::levels(int world) const {
    return inWorlds(world) ? field(kCounters[static_cast<std::size_t>(world - 1)]) : runtime::Ref();
}

runtime::Ref GameState::bestStars(int world, int number) const {
    if (!inWorlds(world) || number < 1 || number > kSlotsPerWorld) {
        return {};
    }
    // World 2, number 7 gives Level2_7.
    return field("Level" + std::to_string(world) + "_" + std::to_string(number));
}

void GameState::unlockAfter(int world, int number) const {
    const auto counter = levels(world);
    // Only the highest open level moves the counter: at 4, finishing level 4 makes it 5, while
    // replaying level 2 changes nothing.
    if (counter.equals(number)) {
        counter.increment();
    }
}

void GameState::openWorld(int world) const {
    const auto counter = levels(world);
    if (counter.equals(0)) {
        counter.increment();
    }
}

bool GameState::keepBest(int world, int number) const {
    const auto slot = bestStars(world, number);
    const auto stars = starsPoints();
    // For the counts 0 to 3 text order is number order: a best of 2 gives way to 3, but 3 does not
    // give way to 2. A tie counts as kept and returns true.
    if (!slot || !runtime::value::textLessOrEqual(slot.text(), stars.text())) {
        return false;
    }
    slot.setText(stars.text());
    return true;
}

runtime::Ref GameState::starsPoints() const {
    return field("starsPoints");
}

runtime::Ref GameState::inGameScore() const {
    return field("inGameScore");
}

runtime::Ref GameState::coinSound() const {
    return field("coinSound");
}

runtime::Ref GameState::stopAll() const {
    return field("stopAll1");
}

runtime::Ref GameState::jump() const {
    return field("Jump");
}

runtime::Ref GameState::jumpRL() const {
    return field("JumpRL");
}

runtime::Ref GameState::leftMove() const {
    return field("leftMove");
}

runtime::Ref GameState::rightMove() const {
    return field("rightMove");
}

runtime::Ref GameState::doubleJump() const {
    return field("doubleJump");
}

runtime::Ref GameState::controllerSwitch() const {
    return field("ControllerSwitch");
}

runtime::Ref GameState::soundLevels() const {
    return field("SoundLevels");
}

runtime::Ref GameState::saveSoundFX() const {
    return field("saveSoundFX");
}

runtime::Ref GameState::saveMusicFX() const {
    return field("saveMusicFX");
}

runtime::Ref GameState::noInternet() const {
    return field("noInternet");
}

runtime::Ref GameState::saveStore() const {
    return field("mySavedData");
}

runtime::Ref GameState::gameSound() const {
    return field("myGameSound");
}

runtime::Ref GameState::effects() const {
    return gameSound()["gameEffects"];
}

runtime::Ref GameState::music() const {
    return gameSound()["allMusic"];
}

}  // namespace bw::shell
