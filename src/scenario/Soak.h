#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "runtime/Stage.h"

namespace bw::scenario {

/// What is wrong with the stage, or nothing: the tree is consistent (every child stands in its
/// parent, on stage, under a name its parent's layout places on the frame shown, and every
/// placement of that frame has its object), every text field holds valid UTF-8, and every clip
/// shows one of its frames.
std::optional<std::string> findFault(runtime::Stage& stage);

/// Random input for a long run of the game, as script lines: presses on the buttons the screen
/// has armed (shown, with an input handler), tilts, the back key, losing and regaining the focus,
/// the site going up and down, jumps to the root's labels, and runs of ticks.
class SoakInput {
public:
    explicit SoakInput(std::uint64_t seed) : m_random(seed) {}

    /// The next command for the stage as it is now; "tick N" lines run N ticks.
    std::string next(runtime::Stage& stage);

private:
    std::mt19937_64 m_random;
};

}  // namespace bw::scenario
