/*
 * Collects the run's inputs as script lines, each stored with the number of ticks that go before
 * it. Inputs arrive through the stage's watcher and note(), while beforeTick() contributes the
 * stored fields and the start go-to; both end in add(). script() turns the stored counts into
 * "tick" lines between the inputs. beforeTick() has to run ahead of each tick, because add()
 * compares the stage's count with the one saved there.
 */
#include "app/bouncewick/InputRecording.h"

#include <fstream>
#include <sstream>

#include "app/bouncewick/GameLoop.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Value.h"

namespace bw::app {

namespace {

using runtime::InputEvent;
using Kind = runtime::OutsideInput::Kind;

constexpr std::string_view kStore = "PlayerInfoHolder";

std::string_view verbOf(InputEvent event) {
    switch (event) {
        case InputEvent::Click:
            return "click";
        case InputEvent::TouchBegin:
            return "touchbegin";
        case InputEvent::TouchEnd:
            return "touchend";
        case InputEvent::MouseDown:
            return "mousedown";
        case InputEvent::MouseUp:
            return "mouseup";
    }
    return "click";
}

}  // namespace

InputRecording::InputRecording(runtime::Stage& stage, std::uint64_t seed, std::string startLabel)
    : m_stage(stage), m_seed(seed), m_startLabel(std::move(startLabel)) {
    m_stage.setInputWatcher([this](const runtime::OutsideInput& input) { note(input); });
}

InputRecording::~InputRecording() {
    // The watcher holds a pointer to this object, so it must be gone before the object is.
    m_stage.setInputWatcher(nullptr);
}

void InputRecording::beforeTick() {
    // Saved before the lines below are added: add() then sees no newer tick and files them after
    // all the ticks run so far.
    m_ticksBefore = m_stage.ticks();
    if (m_stage.ticks() == kStoreTick) {
        m_stage.forEach([this](runtime::DisplayObject& object) {
            const auto* field = dynamic_cast<const runtime::TextField*>(&object);
            const auto* parent = object.parent();
            // Takes text fields directly under the store; a field nested deeper has another parent
            // path and is left out.
            if (field && parent && parent->path() == kStore) {
                add("set " + object.path() + " text " + field->text());
            }
        });
    }
    // GameLoop makes this go-to right after tick kStartTick, and the count still has that value
    // ahead of the next tick, so the line lands at the same point of the run.
    if (m_stage.ticks() == GameLoop::kStartTick && !m_startLabel.empty()) {
        add("goto root " + m_startLabel + " stop");
    }
}

void InputRecording::note(const runtime::OutsideInput& input) {
    switch (input.kind) {
        case Kind::Input:
            // The path is stored as text at the moment of the input, so the line does not depend
            // on the object staying alive.
            add(std::string(verbOf(input.event)) + ' ' + input.target->path());
            break;
        case Kind::StageMouseUp:
            add("stageup");
            break;
        case Kind::Activate:
            add("app activate");
            break;
        case Kind::Deactivate:
            add("app deactivate");
            break;
        case Kind::KeyDown:
            // Keys other than Back share one word, so the script does not tell which of them was
            // pressed.
            add(input.key == runtime::Key::Back ? "key back" : "key other");
            break;
        case Kind::Accelerometer:
            add("acc " + runtime::value::numberToText(input.x));
            break;
    }
}

void InputRecording::add(std::string line) {
    // A tick counts itself before it delivers its events, so what arrives inside it follows the
    // ticks before it; what arrives between ticks follows all that have run.
    const std::uint64_t before =
        m_stage.ticks() > m_ticksBefore ? m_stage.ticks() - 1 : m_stage.ticks();
    // For example, beforeTick() saves 7 and the tick raises the count to 8: an input delivered
    // inside it is stored with 7.
    m_lines.emplace_back(before, std::move(line));
}

std::string InputRecording::script() const {
    std::ostringstream out;
    out << "# bouncewick recording\n# seed " << m_seed << '\n';
    std::uint64_t done = 0;
    for (const auto& [before, line] : m_lines) {
        // Counts are written as differences: lines stored with 4, 4 and 9 give "tick 4", two
        // lines, "tick 5" and the third line.
        if (before > done) {
            out << "tick " << before - done << '\n';
            done = before;
        }
        out << line << '\n';
    }
    if (m_stage.ticks() > done) {
        out << "tick " << m_stage.ticks() - done << '\n';
    }
    return out.str();
}

bool InputRecording::save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << script();
    return static_cast<bool>(out);
}

}  // namespace bw::app
