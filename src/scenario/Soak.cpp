/*
 * Supplies the two halves of a random test run: findFault() inspects the stage, and
 * SoakInput::next() picks the next script line for it. The inspection walks the clip tree depth
 * first and stops at the first fault, described as text. The picker only reads the stage; the sole
 * state it changes is its random generator, so its choices follow from the seed and the stages it
 * is shown.
 */
#include "scenario/Soak.h"

#include <array>
#include <string_view>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "runtime/Value.h"

namespace bw::scenario {

namespace {

// Takes the sequence length from the lead byte, then wants that many bytes less one of the form
// 10xxxxxx. For 0xC3, shifting right by 5 gives 6, so the length is 2; a stray 0x80 matches no
// pattern and gets length 0, which fails.
bool validUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Also catches a sequence cut off by the end of the text, before the loop below would read
        // past it.
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

// Checks this clip first and then each child, descending into child clips. The frame range comes
// first because the later checks all compare against the current frame.
std::optional<std::string> faultIn(runtime::Clip& clip) {
    const auto where = [&clip] { return clip.path() + " (" + clip.symbol() + ")"; };
    if (clip.currentFrame() < 1 || clip.currentFrame() > clip.totalFrames()) {
        return where() + " shows frame " + std::to_string(clip.currentFrame()) + " of " +
               std::to_string(clip.totalFrames());
    }
    const auto& layout = clip.layout();
    std::size_t placed = 0;
    for (const auto& placement : layout.children) {
        placed += placement.frames.contains(clip.currentFrame()) ? 1 : 0;
    }
    // Comparing counts finds a placement without its object, which the loop over the existing
    // children could not notice.
    if (placed != clip.children().size()) {
        return where() + " holds " + std::to_string(clip.children().size()) +
               " children on frame " + std::to_string(clip.currentFrame()) +
               ", its layout places " + std::to_string(placed);
    }
    for (const auto& child : clip.children()) {
        // The child must point back to this clip, count itself as on stage, and be what a Ref made
        // from it resolves to.
        if (child->parent() != &clip || !child->onStage() ||
            runtime::Ref(child.get()).get() != child.get()) {
            return where() + ": child " + child->name() + " is not on stage under it";
        }
        bool placedHere = false;
        // A name may belong to several placements on different frames, so one that covers the
        // current frame is enough. A name unknown to the layout gives null and leaves `placedHere`
        // false.
        if (const auto* indices = layout.placementsNamed(child->name())) {
            for (const int index : *indices) {
                placedHere =
                    placedHere || layout.children[static_cast<std::size_t>(index)].frames.contains(
                                      clip.currentFrame());
            }
        }
        if (!placedHere) {
            return where() + ": child " + child->name() + " is not placed on frame " +
                   std::to_string(clip.currentFrame());
        }
        if (auto* field = child->asText(); field && !validUtf8(field->text())) {
            return field->path() + " holds a text that is not UTF-8";
        }
        if (auto* inner = child->asClip()) {
            if (auto fault = faultIn(*inner)) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findFault(runtime::Stage& stage) {
    if (!stage.root()) {
        return std::nullopt;
    }
    return faultIn(*stage.root());
}

// One draw from 0 to 99 picks the kind of line by bands: 45 in 100 run ticks, 35 press a button, 8
// tilt, and 3 each go to the back key, the application focus, the site and a label jump. Changing
// the bands or the order of the draws changes the run a seed gives.
std::string SoakInput::next(runtime::Stage& stage) {
    using runtime::InputEvent;
    std::uniform_int_distribution<int> percent(0, 99);
    const int pick = percent(m_random);
    if (pick < 45) {
        return "tick " + std::to_string(std::uniform_int_distribution<int>(1, 30)(m_random));
    }
    if (pick < 80) {
        // The buttons the screen arms: shown on stage with a handler of some input event.
        static constexpr std::array<std::pair<InputEvent, std::string_view>, 5> kEvents{{
            {InputEvent::Click, "click"},
            {InputEvent::MouseDown, "mousedown"},
            {InputEvent::MouseUp, "mouseup"},
            {InputEvent::TouchBegin, "touchbegin"},
            {InputEvent::TouchEnd, "touchend"},
        }};
        // One entry for each pair of object and armed event, so a button with both click and
        // touchbegin is twice as likely to be drawn as one with click alone.
        std::vector<std::pair<std::string, std::string_view>> presses;
        stage.forEach([&](runtime::DisplayObject& object) {
            if (!object.interactive() || !object.shownOnStage()) {
                return;
            }
            for (const auto& [event, verb] : kEvents) {
                if (object.inputHandlers(event).any()) {
                    presses.emplace_back(object.path(), verb);
                }
            }
        });
        // With no button armed, size() - 1 would wrap around, so a plain tick is sent instead.
        if (!presses.empty()) {
            const auto& [path, verb] = presses[std::uniform_int_distribution<std::size_t>(
                0, presses.size() - 1)(m_random)];
            return std::string(verb) + ' ' + path;
        }
        return "tick";
    }
    if (pick < 88) {
        // Whole tenths from -1 to 1: a draw of -7 gives -0.7.
        return "acc " + runtime::value::numberToText(
                            std::uniform_int_distribution<int>(-10, 10)(m_random) / 10.0);
    }
    if (pick < 91) {
        return "key back";
    }
    if (pick < 94) {
        return percent(m_random) < 50 ? "app deactivate" : "app activate";
    }
    if (pick < 97) {
        return percent(m_random) < 50 ? "site up" : "site down";
    }
    const auto* root = stage.root();
    // A stage without a root or a root without labels has nowhere to jump, and the draw below
    // needs at least one label.
    if (!root || root->layout().labels.empty()) {
        return "tick";
    }
    const auto& labels = root->layout().labels;
    auto label = labels.begin();
    std::advance(label, std::uniform_int_distribution<std::size_t>(0, labels.size() - 1)(m_random));
    return "goto root " + label->first + (percent(m_random) < 50 ? " play" : " stop");
}

}  // namespace bw::scenario
