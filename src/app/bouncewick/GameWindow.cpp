/*
 * Joins the parts around one stage into a loop: events go in, due ticks run, and a frame is drawn
 * if something changed. waitForEvent() may take one event off SDL's queue and leaves it in
 * m_waiting for the next frame(). Input and ticks both set m_changed, which frame() clears as it
 * draws. Work that must happen once a tick hangs on the loop's beforeTick callback, not on the
 * frame.
 */
#include "app/bouncewick/GameWindow.h"

#include <algorithm>
#include <cstdint>

#include "platform/native/sdl/WindowError.h"

namespace bw::app {

namespace {

using Clock = std::chrono::steady_clock;

// Two clocks are read: the system clock for a time since the epoch, and the steady clock for the
// interval, which a change of the system time cannot distort.
void reportFirstFrame(std::ostream& out, Clock::time_point programStart) {
    const auto wall =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
    const auto sinceStart = std::chrono::duration<double, std::milli>(Clock::now() - programStart);
    out << "bouncewick: first frame presented at " << std::fixed << wall.count() << " s, "
        << sinceStart.count() << " ms after the program began\n";
    out.unsetf(std::ios::fixed);
}

}  // namespace

// Members are built in the order the class declares them, and m_hud takes its font from
// m_renderer, so m_renderer must stay declared first. The loop's callback holds this object's
// address, so the object must not move. The start label is copied into the loop because the
// recording still needs it in the body.
GameWindow::GameWindow(platform::native::Window& window, platform::native::NativePlatform& platform,
                       runtime::Stage& stage, DesktopShell& shell, drawing::ArtLibrary art, Run run,
                       std::ostream& errors)
    : m_window(window),
      m_platform(platform),
      m_stage(stage),
      m_shell(shell),
      m_errors(errors),
      m_renderer(window.renderer(), BW_FONT_FILE, std::move(art), errors),
      m_hud(window.renderer(), m_renderer.artFont(), errors),
      m_input(stage),
      m_focus(stage),
      m_devices(errors),
      m_controls(stage, platform.accelerometer()),
      m_replay(std::move(run.replay)),
      m_loop(stage, {.startLabel = run.startLabel,
                     .tickLimit = run.tickLimit,
                     .beforeTick = [this] { beforeTick(); }}),
      m_previous(Clock::now()),
      m_started(run.started),
      m_reportFirstFrame(run.reportFirstFrame) {
    if (run.recordSeed) {
        m_recording.emplace(stage, *run.recordSeed, run.startLabel);
    }
}

GameWindow::~GameWindow() {
    m_platform.network().releaseTextures();
}

void GameWindow::handle(const SDL_Event& event) {
    m_changed = true;
    // The shell's and the overlay's keys stay out of the game, so that looking at the counters
    // or taking a picture changes nothing in it.
    if (m_shell.handle(event) || m_overlay.handle(event) || m_focus.handle(event)) {
        return;
    }
    m_platform.sound().handle(event);
    // A press on a banner is the web view's, and so is the release that ends it; a level pauses
    // for it, since the player turns to the browser.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
        m_platform.network().click(event.button.x, event.button.y)) {
        m_bannerPressed = true;
        m_input.pauseForTheBanner();
        return;
    }
    // The game never saw the press, so its release is held back too; otherwise the router would
    // post a MouseUp and a stage mouse up with no MouseDown before them.
    if (event.type == SDL_MOUSEBUTTONUP && m_bannerPressed) {
        m_bannerPressed = false;
        return;
    }
    m_input.handle(event);
    m_controls.handle(event);
    m_devices.handle(event);
}

void GameWindow::tick() {
    const auto now = Clock::now();
    if (m_loop.advance(now - m_previous) > 0) {
        m_changed = true;
    }
    // Moved on even when no tick ran, as the loop keeps the time owed: with 10 ms frames, three
    // run nothing and the fourth, at 40 ms, runs one 33.3 ms tick.
    m_previous = now;
}

void GameWindow::draw() {
    drawFrame();
    m_shell.afterDraw();
    m_window.present();
    if (m_reportFirstFrame) {
        m_reportFirstFrame = false;
        reportFirstFrame(m_errors, m_started);
    }
}

void GameWindow::frame() {
    // This event left SDL's queue before those still in it, so it goes first to keep the order of
    // input.
    if (m_waiting) {
        const SDL_Event event = *m_waiting;
        m_waiting.reset();
        handle(event);
    }
    for (SDL_Event event; SDL_PollEvent(&event) == 1;) {
        handle(event);
    }
    if (m_input.windowClosed()) {
        return;
    }
    tick();
    if (m_loop.finished() || !m_changed) {
        return;
    }
    m_changed = false;
    draw();
}

void GameWindow::waitForEvent() {
    // Rounded up, so that 0.4 ms left sleeps 1 ms; rounding down would give 0 and spin until the
    // tick is due. The clamp below matters as SDL takes a timeout of -1 as waiting without end.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_loop.untilNextTick());
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(wait.count(), 0))) ==
        1) {
        m_waiting = event;
    }
}

bool GameWindow::running() const {
    return !m_input.windowClosed() && !m_loop.finished();
}

bool GameWindow::finish(const std::optional<std::filesystem::path>& record,
                        const std::optional<std::filesystem::path>& screenshot) {
    if (m_recording && record && !m_recording->save(*record)) {
        m_errors << "bouncewick: cannot write the recording " << record->string() << '\n';
    }
    if (!screenshot) {
        return true;
    }
    // Drawn anew and not presented, because SDL does not keep the renderer's back buffer intact
    // after a present.
    drawFrame();
    try {
        m_window.saveScreenshot(*screenshot);
    } catch (const platform::native::WindowError& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
        return false;
    }
    return true;
}

void GameWindow::beforeTick() {
    // The recording first, so that it knows the tick of what follows.
    if (m_recording) {
        m_recording->beforeTick();
    }
    m_platform.network().poll();
    m_platform.beforeTick();
    m_controls.beforeTick();
    m_focus.beforeTick();
    if (!m_replay) {
        return;
    }
    // The replay must run whether or not a recording is kept, so the call stands outside the inner
    // test; the lines it returns are then handed to the recording.
    for (auto& line : m_replay->beforeTick(m_stage)) {
        if (m_recording) {
            m_recording->addLine(std::move(line));
        }
    }
}

// The order of the calls is the stacking order: the banner covers the stage and display, the focus
// mark covers the banner, and the counters' panel comes last.
void GameWindow::drawFrame() {
    m_renderer.setBoxes(m_overlay.shown());
    m_renderer.draw(m_stage);
    // The counters' panel stands where the display does.
    if (!m_overlay.shown()) {
        m_hud.draw(m_stage);
    }
    m_platform.network().draw(m_window.renderer());
    if (const auto box = m_focus.focused()) {
        m_renderer.drawFocus(*box);
    }
    if (m_overlay.shown()) {
        m_renderer.drawPanel(m_overlay.lines(m_stage));
    }
}

}  // namespace bw::app
