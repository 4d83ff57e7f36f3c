/*
 * Maps each stage-only verb to one call on the stage or on the object named by the command's path.
 * The result tells the caller whether the verb was handled here, so a verb that falls to the
 * default is left for the caller to deal with.
 */
#include "scenario/StageCommand.h"

#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace bw::scenario {

bool runOnStage(runtime::Stage& stage, const ScenarioCommand& command) {
    using Verb = ScenarioCommand::Verb;
    // A lambda, so the path is looked up only by the verbs that act on an object; stage mouse up,
    // activate, deactivate and key down never use it.
    const auto target = [&] { return stage.find(command.path); };
    switch (command.verb) {
        case Verb::Goto:
            // A frame number takes precedence over a label: `text` is read as the label only when
            // `frame` is empty. `flag` chooses between playing on and stopping there.
            if (command.frame && command.flag) {
                target().gotoAndPlay(*command.frame);
            } else if (command.frame) {
                target().gotoAndStop(*command.frame);
            } else if (command.flag) {
                target().gotoAndPlay(command.text);
            } else {
                target().gotoAndStop(command.text);
            }
            return true;
        case Verb::Play:
            target().play();
            return true;
        case Verb::Stop:
            target().stop();
            return true;
        case Verb::Next:
            target().nextFrame();
            return true;
        case Verb::Prev:
            target().prevFrame();
            return true;
        case Verb::SetX:
            target().setX(command.number);
            return true;
        case Verb::SetY:
            target().setY(command.number);
            return true;
        case Verb::SetVisible:
            target().setVisible(command.flag);
            return true;
        case Verb::SetText:
            target().setText(command.text);
            return true;
        case Verb::Input:
            stage.input(target(), command.event);
            return true;
        case Verb::StageUp:
            stage.stageMouseUp();
            return true;
        case Verb::Activate:
            stage.activate();
            return true;
        case Verb::Deactivate:
            stage.deactivate();
            return true;
        case Verb::KeyDown:
            stage.keyDown(command.key);
            return true;
        // A new stage-only verb needs its own case, or it is reported as not handled.
        default:
            return false;
    }
}

}  // namespace bw::scenario
