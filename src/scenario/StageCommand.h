#pragma once

#include "scenario/ScenarioCommand.h"

namespace bw::runtime {
class Stage;
}

namespace bw::scenario {

/// Runs a command that needs nothing but the stage: a go-to, play, stop, next, previous, a set of
/// x, y, visible or text, an input, a stage mouse up, an application event or a key down. Returns
/// false, doing nothing, for every other command.
bool runOnStage(runtime::Stage& stage, const ScenarioCommand& command);

}  // namespace bw::scenario
