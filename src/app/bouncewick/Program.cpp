#include "app/bouncewick/Program.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "app/bouncewick/CounterOverlay.h"
#include "app/bouncewick/DesktopControls.h"
#include "app/bouncewick/GameLoop.h"
#include "app/bouncewick/InputRouter.h"
#include "app/bouncewick/StageRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/DesktopAccelerometer.h"
#include "platform/native/sdl/InputDevices.h"
#include "platform/native/sdl/Window.h"
#include "platform/native/sdl/WindowError.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::app {

using platform::native::DesktopAccelerometer;
using platform::native::InputDevices;
using platform::native::Window;
using platform::native::WindowError;

namespace {

using Clock = std::chrono::steady_clock;

/// A frame shorter than this did not wait for the display's refresh, whatever the renderer said.
constexpr auto kUnpacedFrame = std::chrono::milliseconds(1);

}  // namespace

Program::Program(std::ostream& out, std::ostream& errors) : m_out(out), m_errors(errors) {}

int Program::run(const std::vector<std::string>& arguments) {
    const CommandLine line = CommandLine::parse(arguments);
    switch (line.action()) {
        case CommandLine::Action::Help:
            m_out << CommandLine::usage();
            return 0;
        case CommandLine::Action::Version:
            m_out << "bouncewick " BW_VERSION "\n";
            return 0;
        case CommandLine::Action::Fail:
            m_errors << line.error() << '\n';
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    try {
        return play(line.options());
    } catch (const std::exception& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
        return 1;
    }
}

int Program::play(const CommandLine::Options& options) {
    runtime::LayoutLibrary layouts;
    try {
        layouts.loadFolder(options.assets / "symbols");
    } catch (const runtime::LayoutError& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
        return 2;
    }
    const runtime::SymbolLayout* rootLayout = layouts.find(shell::kRootSymbol);
    if (!rootLayout) {
        m_errors << "bouncewick: " << (options.assets / "symbols").string()
                 << " has no layout for the root symbol " << shell::kRootSymbol << '\n';
        return 2;
    }
    if (!options.startLabel.empty() && !rootLayout->frameOf(options.startLabel)) {
        m_errors << "bouncewick: the root has no frame labelled '" << options.startLabel << "'\n";
        return 2;
    }

    runtime::SymbolRegistry registry;
    shell::registerGameSymbols(registry);
    platform::headless::HeadlessPlatform platform;
    platform.log().setEcho([this](std::string_view line) { m_errors << line << '\n'; });
    DesktopAccelerometer accelerometer(platform.events());
    runtime::Stage stage(platform::native::withAccelerometer(platform.platform(), accelerometer),
                         layouts, registry, shell::kRootSymbol);
    return show(stage, platform, accelerometer, options);
}

int Program::show(runtime::Stage& stage, platform::headless::HeadlessPlatform& platform,
                  DesktopAccelerometer& accelerometer, const CommandLine::Options& options) {
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Bouncewick");
    } catch (const WindowError& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
        return 1;
    }
    StageRenderer renderer(window->renderer(), BW_FONT_FILE, m_errors);
    InputRouter input(stage);
    InputDevices devices(m_errors);
    DesktopControls controls(stage, accelerometer);
    CounterOverlay overlay;
    const auto drawFrame = [&] {
        renderer.draw(stage);
        if (overlay.shown()) {
            renderer.drawPanel(overlay.lines(stage));
        }
    };
    GameLoop loop(stage, {.startLabel = options.startLabel,
                          .tickLimit = options.ticks,
                          .beforeTick = [&controls] { controls.beforeTick(); }});

    auto previous = Clock::now();
    while (true) {
        const auto frameStart = Clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // The overlay's key stays out of the game, so that looking at the counters changes
            // nothing in it.
            if (overlay.handle(event)) {
                continue;
            }
            input.handle(event);
            controls.handle(event);
            devices.handle(event);
        }
        if (input.windowClosed()) {
            break;
        }
        const auto now = Clock::now();
        loop.advance(now - previous);
        previous = now;
        // The echo has shown the lines already; keeping them would only grow the log.
        platform.log().takeLines();
        if (loop.finished()) {
            break;
        }
        drawFrame();
        window->present();
        if (!window->vsync() || window->hidden() || Clock::now() - frameStart < kUnpacedFrame) {
            const auto wait =
                std::chrono::ceil<std::chrono::milliseconds>(loop.untilNextTick()).count();
            SDL_Delay(static_cast<Uint32>(wait > 0 ? wait : 1));
        }
    }

    if (options.screenshot) {
        drawFrame();
        try {
            window->saveScreenshot(*options.screenshot);
        } catch (const WindowError& fault) {
            m_errors << "bouncewick: " << fault.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace bw::app
