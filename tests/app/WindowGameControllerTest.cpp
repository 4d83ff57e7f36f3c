#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <SDL.h>

#include "app/bouncewick/KeyboardFocus.h"
#include "platform/native/sdl/InputDevices.h"
#include "support/GameFixture.h"

namespace bw::app {
namespace {

// A game controller made by SDL itself (a virtual one), plugged in while the main menu shows: its
// presses come as SDL's own events, through the devices that open it, to the menu's focus.
class WindowGameControllerTest : public bw::testing::GameFixture {
protected:
    WindowGameControllerTest()
        : GameFixture(platform::headless::HeadlessPlatform::Options::online()),
          m_devices(m_errors) {}

    ~WindowGameControllerTest() override {
        if (m_index >= 0) {
            SDL_JoystickDetachVirtual(m_index);
            drain();
        }
    }

    /// Plugs the controller in; false when this SDL cannot make one.
    bool plugIn() {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = "test controller";
        m_index = SDL_JoystickAttachVirtualEx(&description);
        if (m_index < 0) {
            return false;
        }
        m_id = SDL_JoystickGetDeviceInstanceID(m_index);
        drain();
        return true;
    }

    /// Presses and lets go of one of its buttons.
    void press(SDL_GameControllerButton button) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(m_id);
        ASSERT_NE(joystick, nullptr) << "the controller is not open";
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        drain();
        SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
        drain();
    }

    /// Hands every SDL event waiting to the devices and the focus, as the window does.
    void drain() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {
            m_devices.handle(event);
            m_focus.handle(event);
        }
    }

    std::ostringstream m_errors;
    platform::native::InputDevices m_devices;
    KeyboardFocus m_focus{stage()};
    int m_index = -1;
    SDL_JoystickID m_id = -1;
};

TEST_F(WindowGameControllerTest, APluggedInControllerWorksTheMenu) {
    startUp();
    field("Levels").setText("25");
    tick(10);
    if (!plugIn()) {
        GTEST_SKIP() << "SDL makes no virtual controller here: " << SDL_GetError();
    }
    EXPECT_EQ(m_devices.controllers(), 1u) << m_errors.str();

    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const auto levels = find("gameMenu.LevelBtn").get()->ownBounds();
    EXPECT_EQ(m_focus.focused(), levels);
    press(SDL_CONTROLLER_BUTTON_A);
    tick();
    EXPECT_EQ(find("gameMenu").currentFrame(), 9) << "the level select";
}

}  // namespace
}  // namespace bw::app
