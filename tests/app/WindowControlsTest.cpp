/*
 * Feeds synthetic SDL events to the desktop controls and compares what a real stage then receives
 * with expected lines and accelerometer readings. A probe clip at the root attaches handlers that
 * write to a journal owned by the fixture. Each step passes its events to the controls, lets them
 * act before the tick, ticks the stage and empties the journal of input, so an expectation covers
 * one tick. The last test stands apart and checks how a controller that cannot be opened is
 * reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/KeyEvents.h"

#include "app/bouncewick/DesktopControls.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/DesktopAccelerometer.h"
#include "platform/native/sdl/InputDevices.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::app {
namespace {

using platform::native::DesktopAccelerometer;
using platform::native::InputDevices;
using platform::native::withAccelerometer;
using Lines = std::vector<std::string>;
using Readings = std::vector<double>;
using runtime::InputEvent;
using testing::padButton;
using testing::stick;
using testing::unplugged;

// What the probe has heard since the last reading. The two lists are emptied separately: step
// takes the input but leaves the tilts to pile up, while tilts takes both.
struct Journal {
    Lines input;
    Readings tilts;
};

// A root over the fixture's controls (tests/data/window/controls) that writes down every input
// its four buttons, the pause button and the stage receive, and every accelerometer reading.
class ControlsProbe : public runtime::Clip {
public:
    // The journal is held by reference, so it must outlive the clip and be emptied in place.
    ControlsProbe(const runtime::ClipInit& init, Journal& journal)
        : Clip(init), m_journal(journal) {
        // The handlers are attached by the script of the first frame, where the root also stops.
        frame(1, [this] {
            stop();
            watch("gameButtons.runLeftbtn.RunLeft", "left");
            watch("gameButtons.runRightbtn.RunRight", "right");
            watch("gameButtons.jumpBtnControl.jumpBtn", "jump");
            watch("gameButtons.jumpFullControl.jumpBtn", "full jump");
            watch("GameResults.pauseButton.SelectBtn", "pause");
            auto& stage = this->stage();
            // This handler belongs to the stage, not to a button, so it also hears a release that
            // no button receives.
            stage.mouseUpHandlers().add(anchor(), "up",
                                        [this] { m_journal.input.push_back("stage mouse up"); });
            stage.accelerometerHandlers().add(anchor(), "tilt",
                                              [this](double x) { m_journal.tilts.push_back(x); });
        });
    }

private:
    // Writes one line per event, the label and then the event's name, such as "left MouseDown".
    // Touch events are watched although no test expects them: a control that sent touches instead
    // of mouse input, or beside it, would show up as extra or different lines.
    void watch(const std::string& path, const std::string& label) {
        const std::pair<InputEvent, const char*> events[] = {
            {InputEvent::MouseDown, "MouseDown"}, {InputEvent::MouseUp, "MouseUp"},
            {InputEvent::Click, "Click"},         {InputEvent::TouchBegin, "TouchBegin"},
            {InputEvent::TouchEnd, "TouchEnd"},
        };
        const runtime::Ref button = stage().find(path);
        // A failed assertion leaves only this function, so a wrong path is reported and the
        // remaining buttons are still watched.
        ASSERT_TRUE(button) << path;
        for (const auto& [event, name] : events) {
            // The finished line is stored in the handler itself, because label and name are gone
            // by the time an event arrives.
            button.on(event, *this, name,
                      [this, line = label + " " + name] { m_journal.input.push_back(line); });
        }
    }

    Journal& m_journal;
};

SDL_Event down(SDL_Scancode code, Uint8 repeat = 0) {
    return testing::keyEvent(SDL_KEYDOWN, code, repeat);
}
SDL_Event up(SDL_Scancode code) {
    return testing::keyEvent(SDL_KEYUP, code);
}

// A reading in metres per second squared, as SDL reports acceleration, with one full gravity on
// the second axis. Half a gravity on x therefore stands for a reading of one half.
SDL_Event sensor(float x) {
    SDL_Event event{};
    event.type = SDL_SENSORUPDATE;
    event.sensor.data[0] = x;
    event.sensor.data[1] = SDL_STANDARD_GRAVITY;
    return event;
}

// Which group of controls is visible. The pause button is outside the modes and is never hidden
// here.
enum class Mode { None, Buttons, Tilt };

class WindowControlsTest : public ::testing::Test {
protected:
    WindowControlsTest() {
        m_layouts.loadFolder(std::filesystem::path(BW_TEST_DATA_DIR) / "window/controls/symbols");
        // The factory runs for each new stage, so every restart gets a fresh probe that writes to
        // the same journal.
        m_registry.add("Root", [this](const runtime::ClipInit& init) {
            return std::make_unique<ControlsProbe>(init, m_journal);
        });
        restart(Mode::Buttons);
    }

    /// A fresh stage with the controls shown for `mode`, as the game's controller sets them up.
    void restart(Mode mode) {
        // The controls were built on the stage and the stage on the platform, so they are dropped
        // in that order before the platform is replaced.
        m_controls.reset();
        m_stage.reset();
        m_platform = std::make_unique<platform::headless::HeadlessPlatform>();
        m_accelerometer = std::make_unique<DesktopAccelerometer>(m_platform->events());
        // The stage and the controls share one accelerometer. That closes the loop the tilt tests
        // rely on: what the controls set comes back through the stage to the probe's handler.
        m_stage = std::make_unique<runtime::Stage>(
            withAccelerometer(m_platform->platform(), *m_accelerometer), m_layouts, m_registry,
            "Root");
        m_stage->tick();
        m_controls = std::make_unique<DesktopControls>(*m_stage, *m_accelerometer);
        show(mode);
        // Cleared last, so that nothing heard during the tick above counts towards a test's first
        // step.
        m_journal = {};
    }

    void show(Mode mode) {
        // The groups are switched, not the buttons inside them, so a button can be hidden on its
        // own while its group stays shown.
        for (const char* group : {"runLeftbtn", "runRightbtn", "jumpBtnControl"}) {
            m_stage->find(std::string("gameButtons.") + group).setVisible(mode == Mode::Buttons);
        }
        m_stage->find("gameButtons.jumpFullControl").setVisible(mode == Mode::Tilt);
    }

    /// Hands the events to the controls and runs a tick as the game loop does; returns the input
    /// the buttons and the stage received in it.
    Lines step(const std::vector<SDL_Event>& events) {
        // All the events arrive before the one tick, so a press and its release in the same list
        // must both come through in that tick, in order.
        for (const auto& event : events) {
            m_controls->handle(event);
        }
        m_controls->beforeTick();
        m_stage->tick();
        return std::exchange(m_journal.input, {});
    }

    /// As step, returning the accelerometer readings of the tick instead.
    Readings tilts(const std::vector<SDL_Event>& events) {
        // The input lines are dropped here; only the readings matter to the caller.
        step(events);
        return std::exchange(m_journal.tilts, {});
    }

    // Declared first and so destroyed last, since the probe and the factory refer to it. The
    // members below also follow their dependencies: the controls go before the stage, and the
    // stage before its registry and layouts.
    Journal m_journal;
    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<platform::headless::HeadlessPlatform> m_platform;
    std::unique_ptr<DesktopAccelerometer> m_accelerometer;
    std::unique_ptr<runtime::Stage> m_stage;
    std::unique_ptr<DesktopControls> m_controls;
};

// A full press gives four lines: down, up and click on the button, then the mouse up on the stage.
TEST_F(WindowControlsTest, KeysAndPadButtonsPressTheShownButtonOfTheirControlAsTheMouseWould) {
    const Lines left = {"left MouseDown", "left MouseUp", "left Click", "stage mouse up"};
    const Lines right = {"right MouseDown", "right MouseUp", "right Click", "stage mouse up"};
    const Lines jump = {"jump MouseDown", "jump MouseUp", "jump Click", "stage mouse up"};
    const Lines fullJump = {"full jump MouseDown", "full jump MouseUp", "full jump Click",
                            "stage mouse up"};
    const Lines pause = {"pause MouseDown", "pause MouseUp", "pause Click", "stage mouse up"};
    struct Case {
        std::string name;
        Mode mode;
        std::vector<SDL_Event> events;
        Lines lines;
    };
    // Beyond the plain presses, the table fixes the edges. Unplugging a held controller counts as
    // a release, key repeats add no second press, and a release without a press sends nothing, not
    // even the stage's mouse up. With two keys held at once, each button gets its own up and
    // click, but the stage hears a single mouse up after both.
    const std::vector<Case> cases = {
        {"Left", Mode::Buttons, {down(SDL_SCANCODE_LEFT), up(SDL_SCANCODE_LEFT)}, left},
        {"A", Mode::Buttons, {down(SDL_SCANCODE_A), up(SDL_SCANCODE_A)}, left},
        {"Right", Mode::Buttons, {down(SDL_SCANCODE_RIGHT), up(SDL_SCANCODE_RIGHT)}, right},
        {"D", Mode::Buttons, {down(SDL_SCANCODE_D), up(SDL_SCANCODE_D)}, right},
        {"Space", Mode::Buttons, {down(SDL_SCANCODE_SPACE), up(SDL_SCANCODE_SPACE)}, jump},
        {"Up", Mode::Buttons, {down(SDL_SCANCODE_UP), up(SDL_SCANCODE_UP)}, jump},
        {"W", Mode::Buttons, {down(SDL_SCANCODE_W), up(SDL_SCANCODE_W)}, jump},
        {"pad A",
         Mode::Buttons,
         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
          padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)},
         jump},
        {"pad left",
         Mode::Buttons,
         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
          padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
         left},
        {"pad right unplugged while held",
         Mode::Buttons,
         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), unplugged()},
         right},
        {"key repeats",
         Mode::Buttons,
         {down(SDL_SCANCODE_LEFT), down(SDL_SCANCODE_LEFT, 1), down(SDL_SCANCODE_LEFT, 1),
          up(SDL_SCANCODE_LEFT)},
         left},
        {"jumping while running",
         Mode::Buttons,
         {down(SDL_SCANCODE_LEFT), down(SDL_SCANCODE_SPACE), up(SDL_SCANCODE_SPACE),
          up(SDL_SCANCODE_LEFT)},
         {"left MouseDown", "jump MouseDown", "jump MouseUp", "jump Click", "left MouseUp",
          "left Click", "stage mouse up"}},
        {"a release without its press", Mode::Buttons, {up(SDL_SCANCODE_LEFT)}, {}},
        {"another key", Mode::Buttons, {down(SDL_SCANCODE_X), up(SDL_SCANCODE_X)}, {}},
        {"tilt mode: Space",
         Mode::Tilt,
         {down(SDL_SCANCODE_SPACE), up(SDL_SCANCODE_SPACE)},
         fullJump},
        {"tilt mode: pad A",
         Mode::Tilt,
         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
          padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)},
         fullJump},
        {"tilt mode: Left steers and presses nothing",
         Mode::Tilt,
         {down(SDL_SCANCODE_LEFT), up(SDL_SCANCODE_LEFT)},
         {}},
        {"P, in button mode", Mode::Buttons, {down(SDL_SCANCODE_P), up(SDL_SCANCODE_P)}, pause},
        {"P, in tilt mode", Mode::Tilt, {down(SDL_SCANCODE_P), up(SDL_SCANCODE_P)}, pause},
        {"pad Start, in button mode",
         Mode::Buttons,
         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
          padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START)},
         pause},
        {"pad Start, in tilt mode",
         Mode::Tilt,
         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
          padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START)},
         pause},
        {"no controls shown",
         Mode::None,
         {down(SDL_SCANCODE_LEFT), up(SDL_SCANCODE_LEFT), down(SDL_SCANCODE_SPACE),
          up(SDL_SCANCODE_SPACE)},
         {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // A new stage and new controls for each case, so a key held or a button shown in one
        // cannot affect the next.
        restart(item.mode);
        EXPECT_EQ(step(item.events), item.lines);
    }
}

// The press and the release fall in different ticks, and the tick between them must stay silent.
TEST_F(WindowControlsTest, AHeldKeyHoldsItsButtonUntilReleased) {
    EXPECT_EQ(step({down(SDL_SCANCODE_LEFT)}), Lines{"left MouseDown"});
    EXPECT_EQ(step({}), Lines{});
    EXPECT_EQ(step({up(SDL_SCANCODE_LEFT)}),
              (Lines{"left MouseUp", "left Click", "stage mouse up"}));
}

TEST_F(WindowControlsTest, AButtonHiddenWhenTheKeyGoesDownIsNotPressed) {
    // The button itself is hidden while its group stays visible, so the controls have to look at
    // more than the group.
    const runtime::Ref jumpButton = m_stage->find("gameButtons.jumpBtnControl.jumpBtn");
    jumpButton.setVisible(false);
    EXPECT_EQ(step({down(SDL_SCANCODE_SPACE)}), Lines{});
    jumpButton.setVisible(true);
    // A press that found no button is not kept for later: the release sends neither an up nor a
    // click.
    EXPECT_EQ(step({up(SDL_SCANCODE_SPACE)}), Lines{}) << "shown again before the release";
    EXPECT_EQ(step({down(SDL_SCANCODE_LEFT), down(SDL_SCANCODE_SPACE)}),
              (Lines{"left MouseDown", "jump MouseDown"}));

    // Hidden while held, as the game hides the jump button when the jump starts: the release
    // reaches only the stage, as a mouse released over nothing does.
    jumpButton.setVisible(false);
    // Space is let go first yet leaves no line of its own, while Left, still visible, gets its
    // normal release.
    EXPECT_EQ(step({up(SDL_SCANCODE_SPACE), up(SDL_SCANCODE_LEFT)}),
              (Lines{"left MouseUp", "left Click", "stage mouse up"}));
}

// Left is positive and right negative, each half a unit. A tick in tilt mode gives exactly one
// reading, even with no key held.
TEST_F(WindowControlsTest, RunKeysTiltTheAccelerometerEveryTickOfTiltMode) {
    show(Mode::Tilt);
    EXPECT_EQ(tilts({}), Readings{0});
    EXPECT_EQ(tilts({down(SDL_SCANCODE_LEFT)}), Readings{0.5});
    EXPECT_EQ(tilts({}), Readings{0.5});
    EXPECT_EQ(tilts({up(SDL_SCANCODE_LEFT)}), Readings{0});
    EXPECT_EQ(tilts({down(SDL_SCANCODE_D)}), Readings{-0.5});
    // D is still down from the step before, so the sides cancel: -0.5 + 0.5 = 0. Releasing D then
    // leaves A alone at 0.5.
    EXPECT_EQ(tilts({down(SDL_SCANCODE_A)}), Readings{0}) << "both sides held";
    EXPECT_EQ(tilts({up(SDL_SCANCODE_D)}), Readings{0.5});

    // Leaving tilt mode with a key held sets the reading back to rest once, then no more.
    show(Mode::Buttons);
    // A is still held here, so without this reset the game would keep the last tilt of 0.5.
    EXPECT_EQ(tilts({}), Readings{0});
    EXPECT_EQ(tilts({}), Readings{});
    EXPECT_EQ(tilts({down(SDL_SCANCODE_RIGHT)}), Readings{});
    show(Mode::None);
    EXPECT_EQ(tilts({}), Readings{});
}

// Keys win over the stick, and the stick over the sensor. Those cases set the two sources to
// opposite signs, so the result shows which one won; a sum would give 0.
TEST_F(WindowControlsTest, TheStickAndASensorSteerWhenNoKeyDoes) {
    struct Case {
        std::string name;
        std::vector<SDL_Event> events;
        double reading;
    };
    // The halfway case fits a dead zone of about 4915 with the rest of the travel rescaled: (18841
    // - 4915) / (32767 - 4915) = 0.5, and half of the full tilt is 0.25, negative to the right.
    // -4900 falls just inside that zone and reads 0.
    const std::vector<Case> cases = {
        {"stick all the way left", {stick(-32768)}, 0.5},
        {"stick all the way right", {stick(32767)}, -0.5},
        {"stick inside the dead zone", {stick(-4900)}, 0},
        {"stick halfway out of the dead zone", {stick(18841)}, -0.25},
        {"stick back to the centre", {stick(-32768), stick(0)}, 0},
        {"the other stick", {stick(-32768, SDL_CONTROLLER_AXIS_RIGHTX)}, 0},
        {"a key over the stick", {stick(32767), down(SDL_SCANCODE_LEFT)}, 0.5},
        {"stick of a controller unplugged", {stick(-32768), unplugged()}, 0},
        {"sensor tilted right", {sensor(-SDL_STANDARD_GRAVITY / 2)}, -0.5},
        {"the stick over the sensor", {sensor(-SDL_STANDARD_GRAVITY / 2), stick(-32768)}, 0.5},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        restart(Mode::Tilt);
        const Readings readings = tilts(item.events);
        // Checked before indexing, as an empty list has no first reading. A failure here ends the
        // whole test, not just the case.
        ASSERT_EQ(readings.size(), 1u);
        // The tolerance absorbs rounding and the stick's uneven range, which reaches one step
        // further to the left than to the right.
        EXPECT_NEAR(readings[0], item.reading, 1e-4);
    }
}

TEST(WindowInputDevicesTest, SaysOnceWhenAControllerCannotBeOpenedAndGoesOn) {
    std::ostringstream errors;
    InputDevices devices(errors);
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event this is a device index, in a removed event an instance id. Neither is
    // expected to match a device, so the removal must cope with a controller that was never
    // opened.
    added.cdevice.which = 99;
    devices.handle(added);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 99;
    devices.handle(removed);
    EXPECT_EQ(devices.controllers(), 0u);
    const std::string said = errors.str();
    EXPECT_TRUE(said.starts_with("bouncewick: cannot ")) << said;
    // The first line break is also the last character, so exactly one line was written and the
    // removal added none. Empty text would pass this check, but the one above rejects it.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
}  // namespace bw::app
