#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"
#include "scenario/ObjectProperty.h"
#include "scenario/ScriptLine.h"

namespace bw::scenario {

/// One command of a scenario script, read but not yet run. Only the fields its verb uses are set.
struct ScenarioCommand {
    enum class Verb {
        Tick,        ///< count
        Goto,        ///< path, frame or label (text), flag: play
        Play,        ///< path
        Stop,        ///< path
        Next,        ///< path
        Prev,        ///< path
        SetX,        ///< path, number
        SetY,        ///< path, number
        SetVisible,  ///< path, flag
        SetText,     ///< path, text
        Input,       ///< path, event
        StageUp,
        Accelerometer,  ///< number
        Activate,
        Deactivate,
        KeyDown,   ///< key
        Site,      ///< flag: up
        Random,    ///< values
        Find,      ///< text: the symbol
        Location,  ///< path, text: the URL
        Print,     ///< path, property
        Expect,    ///< path, property, text: the expected value
        Check,     ///< the stage's consistency, as the soak checks it
        PrintAudio,
        PrintWrites,
        PrintRecords,
        PrintOpened,
        PrintLog,
        PrintKeys,
        PrintAwake,
        PrintWebViews,
    };

    Verb verb = Verb::Tick;
    /// The dotted instance path of the object the command is about, as written.
    std::string path;
    /// A go-to's label, the text to set, the symbol to find, the URL, or the expected value.
    std::string text;
    /// A go-to's frame number, when the target was all digits (past the int range: the largest).
    std::optional<int> frame;
    /// A go-to plays (not stops), the object is set visible, the site is up.
    bool flag = false;
    /// The position to set or the acceleration.
    double number = 0;
    /// How many ticks to run.
    std::uint64_t count = 1;
    /// The random values to return next, each from 0 up to, not including, 1.
    std::vector<double> values;
    runtime::InputEvent event = runtime::InputEvent::Click;
    runtime::Key key = runtime::Key::Other;
    ObjectProperty property = ObjectProperty::Exists;

    /// Reads a line that is not skipped. Throws std::invalid_argument saying why for an unknown
    /// command, a missing or extra word, a malformed number, or a random value outside 0 up to,
    /// not including, 1.
    static ScenarioCommand parse(const ScriptLine& line);
};

}  // namespace bw::scenario
