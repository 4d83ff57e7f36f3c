/*
 * Turns one split script line into a ScenarioCommand, or throws std::invalid_argument with a
 * message fit to show the script's writer. parse() picks a branch by the first word; each branch
 * checks the word count before it reads its operands, and the longer forms have their own read
 * functions. Small name tables cover the verbs and print topics that differ only in the value they
 * yield. Nothing is run here and no object is looked up, so a path is copied as written.
 */
#include "scenario/ScenarioCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include "runtime/Quoted.h"

namespace bw::scenario {

namespace {

using Verb = ScenarioCommand::Verb;

// Verbs that take just a path; parse() handles all of them in one branch.
constexpr std::array<std::pair<std::string_view, Verb>, 4> kFrameVerbs{{
    {"play", Verb::Play},
    {"stop", Verb::Stop},
    {"next", Verb::Next},
    {"prev", Verb::Prev},
}};

// Each of these becomes Verb::Input and differs only in the event it carries.
constexpr std::array<std::pair<std::string_view, runtime::InputEvent>, 5> kInputVerbs{{
    {"click", runtime::InputEvent::Click},
    {"touchbegin", runtime::InputEvent::TouchBegin},
    {"touchend", runtime::InputEvent::TouchEnd},
    {"mousedown", runtime::InputEvent::MouseDown},
    {"mouseup", runtime::InputEvent::MouseUp},
}};

// Topics of the two-word print. A new one also belongs in the message in readPrint(), which spells
// the list out by hand.
constexpr std::array<std::pair<std::string_view, Verb>, 8> kPrintTopics{{
    {"audio", Verb::PrintAudio},
    {"writes", Verb::PrintWrites},
    {"records", Verb::PrintRecords},
    {"opened", Verb::PrintOpened},
    {"log", Verb::PrintLog},
    {"keys", Verb::PrintKeys},
    {"awake", Verb::PrintAwake},
    {"webviews", Verb::PrintWebViews},
}};

// Finds an exact, case-sensitive match. An empty result is no error here: parse() goes on to its
// next branch, and readPrint() throws its own message.
template <typename T, std::size_t N>
std::optional<T> lookUp(const std::array<std::pair<std::string_view, T>, N>& table,
                        std::string_view name) {
    for (const auto& [text, value] : table) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Checks the size of the whole line, the command word included. Words count from 0, so word(most)
// is the first one too many: "stop hero now" with a most of 2 complains about "now".
void wantWords(const ScriptLine& line, std::size_t least, std::size_t most) {
    if (line.size() < least) {
        throw std::invalid_argument(std::string(line.word(0)) + " is missing a word");
    }
    if (line.size() > most) {
        throw std::invalid_argument("unexpected " + runtime::inQuotes(line.word(most)));
    }
}

// Reads a word that has just two spellings, true for `yes` and false for `no`. `what` names the
// operand in the error, as in "the site must be up or down".
bool choice(std::string_view word, std::string_view yes, std::string_view no,
            std::string_view what) {
    if (word == yes) {
        return true;
    }
    if (word == no) {
        return false;
    }
    throw std::invalid_argument(std::string(what) + " must be " + std::string(yes) + " or " +
                                std::string(no) + ", not " + runtime::inQuotes(word));
}

ObjectProperty readProperty(std::string_view name) {
    if (auto found = propertyNamed(name)) {
        return *found;
    }
    throw std::invalid_argument("unknown property " + runtime::inQuotes(name));
}

// Reads "goto PATH TARGET play|stop". A target of digits alone is a frame, anything else a label:
// "12" sets frame to 12, while "12b" and "-3" go to text and leave frame empty.
void readGoto(const ScriptLine& line, ScenarioCommand& command) {
    wantWords(line, 4, 4);
    command.path = line.word(1);
    const std::string_view target = line.word(2);
    if (std::all_of(target.begin(), target.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int frame = 0;
        // std::from_chars leaves `frame` untouched on overflow, so without the replacement below
        // 99999999999 would turn into frame 0 instead of the largest int.
        const auto [stop, error] =
            std::from_chars(target.data(), target.data() + target.size(), frame);
        // The clip clamps to its last frame anyway.
        command.frame =
            error == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : frame;
    } else {
        command.text = target;
    }
    command.flag = choice(line.word(3), "play", "stop", "the go-to mode");
}

// Reads "set PATH WHAT VALUE" and chooses the verb from WHAT, which is why parse() sets none for
// this command.
void readSet(const ScriptLine& line, ScenarioCommand& command) {
    // Text may run to any number of words or be left out to set an empty one, so its upper limit
    // is the line's own size. The other forms take exactly one value.
    wantWords(line, 3, line.word(2) == "text" ? line.size() : 4);
    command.path = line.word(1);
    const std::string_view what = line.word(2);
    if (what == "text") {
        command.verb = Verb::SetText;
        command.text = line.rest(2);
        return;
    }
    // The first check let three words pass for the sake of an empty text. Here "set hero x" is
    // turned down before word 3 is read.
    wantWords(line, 4, 4);
    if (what == "x" || what == "y") {
        command.verb = what == "x" ? Verb::SetX : Verb::SetY;
        command.number = line.number(3, what == "x" ? "x" : "y");
    } else if (what == "visible") {
        command.verb = Verb::SetVisible;
        command.flag = choice(line.word(3), "true", "false", "visible");
    } else {
        throw std::invalid_argument("cannot set " + runtime::inQuotes(what));
    }
}

// Takes one or more values and keeps their order. One bad value rejects the whole line.
void readRandom(const ScriptLine& line, ScenarioCommand& command) {
    wantWords(line, 2, line.size());
    for (std::size_t index = 1; index < line.size(); ++index) {
        const double value = line.number(index, "a random value");
        // The range is half open: 0 is accepted, 1 is not.
        if (value < 0 || value >= 1) {
            throw std::invalid_argument("a random value must lie from 0 up to, not including, 1");
        }
        command.values.push_back(value);
    }
}

// The word count alone decides the form: two words name a topic, three a path and a property. An
// object's path by itself is therefore an error, not a print of the object.
void readPrint(const ScriptLine& line, ScenarioCommand& command) {
    wantWords(line, 2, 3);
    if (line.size() == 2) {
        if (auto topic = lookUp(kPrintTopics, line.word(1))) {
            // Replaces the Verb::Print that parse() has set already.
            command.verb = *topic;
            return;
        }
        throw std::invalid_argument(
            "print wants audio, writes, records, opened, log, keys, awake, webviews "
            "or PATH PROP");
    }
    command.path = line.word(1);
    command.property = readProperty(line.word(2));
}

}  // namespace

// Fields that a verb doesn't use keep their defaults. The command is a local value, so a throw
// halfway leaves no partly filled one with the caller.
ScenarioCommand ScenarioCommand::parse(const ScriptLine& line) {
    ScenarioCommand command;
    const std::string_view verb = line.word(0);
    if (verb == "tick") {
        wantWords(line, 1, 2);
        command.verb = Verb::Tick;
        // A bare "tick" runs one tick.
        command.count = line.size() == 2 ? line.count(1, "the tick count") : 1;
    } else if (verb == "goto") {
        command.verb = Verb::Goto;
        readGoto(line, command);
    } else if (auto frameVerb = lookUp(kFrameVerbs, verb)) {
        wantWords(line, 2, 2);
        command.verb = *frameVerb;
        command.path = line.word(1);
    } else if (verb == "set") {
        readSet(line, command);
    } else if (auto event = lookUp(kInputVerbs, verb)) {
        wantWords(line, 2, 2);
        command.verb = Verb::Input;
        command.path = line.word(1);
        command.event = *event;
    } else if (verb == "stageup") {
        wantWords(line, 1, 1);
        command.verb = Verb::StageUp;
    } else if (verb == "acc") {
        wantWords(line, 2, 2);
        command.verb = Verb::Accelerometer;
        command.number = line.number(1, "the acceleration");
    } else if (verb == "app") {
        wantWords(line, 2, 2);
        command.verb = choice(line.word(1), "activate", "deactivate", "the application event")
                           ? Verb::Activate
                           : Verb::Deactivate;
    } else if (verb == "key") {
        wantWords(line, 2, 2);
        command.verb = Verb::KeyDown;
        command.key = choice(line.word(1), "back", "other", "the key") ? runtime::Key::Back
                                                                       : runtime::Key::Other;
    } else if (verb == "site") {
        wantWords(line, 2, 2);
        command.verb = Verb::Site;
        command.flag = choice(line.word(1), "up", "down", "the site");
    } else if (verb == "random") {
        command.verb = Verb::Random;
        readRandom(line, command);
    } else if (verb == "find") {
        wantWords(line, 2, 2);
        command.verb = Verb::Find;
        command.text = line.word(1);
    } else if (verb == "location") {
        wantWords(line, 3, 3);
        command.verb = Verb::Location;
        command.path = line.word(1);
        command.text = line.word(2);
    } else if (verb == "check") {
        wantWords(line, 1, 1);
        command.verb = Verb::Check;
    } else if (verb == "print") {
        command.verb = Verb::Print;
        readPrint(line, command);
    } else if (verb == "expect") {
        // Three words are enough: "expect hero label" expects the empty text, which is also what
        // an absent object gives.
        wantWords(line, 3, line.size());
        command.verb = Verb::Expect;
        command.path = line.word(1);
        command.property = readProperty(line.word(2));
        command.text = line.rest(2);
    } else {
        throw std::invalid_argument("unknown command " + runtime::inQuotes(verb));
    }
    return command;
}

}  // namespace bw::scenario
