/*
 * Tests the way in and the way out of the stage: SDL events become game input through InputRouter,
 * and StageRenderer turns the stage into pixels. Input tests build SDL events by hand, route them,
 * tick the stage once so that it delivers them, and compare the lines a probe root wrote into a
 * shared journal. Drawing tests capture a software-rendered window and compare colours at known
 * stage points. The text cache is tested alone on an offscreen surface. The fixture can rebuild
 * platform, stage and router, and it does so in an order that never leaves one pointing at a
 * destroyed other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/bouncewick/InputRouter.h"
#include "drawing/StageRenderer.h"
#include "drawing/TextCache.h"
#include "platform/StageSize.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/SdlHandles.h"
#include "platform/native/sdl/Window.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::app {
namespace {

using drawing::StageRenderer;
using drawing::TextCache;

using platform::kStageHeight;
using platform::kStageWidth;
using platform::native::SdlRenderer;
using platform::native::SdlSurface;
using platform::native::Window;
using Lines = std::vector<std::string>;
using runtime::InputEvent;

// The fixture stage (tests/data/window/game), in stage coordinates: a box at 100,100 100×80, a
// hidden box at 300,100, a button at 60,300 200×80, a hidden button at 280,300 120×80 and a text
// field at 40,600 400×60, inside the root's own box from 10,10 to 470,790.
constexpr int kButtonX = 160;
// The button's middle: 60 + 200 / 2 = 160 across and 300 + 80 / 2 = 340 down. The hidden button
// starts at the same height, so this y serves both; its own middle is 280 + 120 / 2 = 340 across.
constexpr int kButtonY = 340;
constexpr int kHiddenButtonX = 340;
// Below the text field, which ends at 600 + 60 = 660, and clear of both buttons, so nothing
// pressable lies there.
constexpr int kEmptyX = 400;
constexpr int kEmptyY = 700;

// Owned by the fixture and only referred to by the root, so it outlives each stage that restart()
// throws away. preventBack is read when a key arrives, not when the handlers are added.
struct Journal {
    Lines lines;
    bool preventBack = false;
};

// A root that writes down every input its buttons and the stage receive.
class ProbeRoot : public runtime::Clip {
public:
    ProbeRoot(const runtime::ClipInit& init, Journal& journal) : Clip(init), m_journal(journal) {
        // The handlers are added when the script of frame 1 runs, not in the constructor, so a new
        // stage needs one tick before it can note any input.
        frame(1, [this] {
            stop();
            watch("button");
            watch("hiddenButton");
            auto& stage = this->stage();
            stage.mouseUpHandlers().add(anchor(), "up", [this] { note("stage mouse up"); });
            stage.activateHandlers().add(anchor(), "on", [this] { note("activate"); });
            stage.deactivateHandlers().add(anchor(), "off", [this] { note("deactivate"); });
            stage.keyDownHandlers().add(anchor(), "key", [this](runtime::KeyEvent& event) {
                note(event.key == runtime::Key::Back ? "key Back" : "key Other");
                // The key is noted before its default is prevented, so the journal reads the same
                // either way.
                if (m_journal.preventBack) {
                    event.preventDefault();
                }
            });
        });
    }

private:
    void note(const std::string& line) { m_journal.lines.push_back(line); }

    void watch(const std::string& name) {
        const std::pair<InputEvent, const char*> events[] = {
            {InputEvent::MouseDown, "MouseDown"}, {InputEvent::MouseUp, "MouseUp"},
            {InputEvent::Click, "Click"},         {InputEvent::TouchBegin, "TouchBegin"},
            {InputEvent::TouchEnd, "TouchEnd"},
        };
        for (const auto& [event, label] : events) {
            // The handler keeps its own copy of the finished line, such as "button Click", because
            // `name` and the table are gone by the time input arrives.
            child(name).on(event, *this, label, [this, line = name + " " + label] { note(line); });
        }
    }

    Journal& m_journal;
};

// The pressed or released state follows from the type, so the two cannot disagree. `which` names
// the mouse; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event press(int x, int y) {
    return mouseButton(SDL_MOUSEBUTTONDOWN, x, y);
}
SDL_Event release(int x, int y) {
    return mouseButton(SDL_MOUSEBUTTONUP, x, y);
}

// SDL gives finger positions as fractions from 0 to 1, so stage points are divided by the stage's
// size: with a stage of 480 by 800, the button's middle becomes 160 / 480 = 0.333 and 340 / 800 =
// 0.425.
SDL_Event finger(Uint32 type, double x, double y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = static_cast<float>(x / kStageWidth);
    event.tfinger.y = static_cast<float>(y / kStageHeight);
    return event;
}

// A `repeat` other than 0 marks a press that the keyboard repeats while the key is held down.
SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// A window drawn by SDL's software renderer, which gives the same pixels on every machine and
// loads no GL driver.
Window softwareWindow(int width, int height) {
    // Both hints are set before the window exists, because SDL reads them when it creates the
    // renderer and the window's surface.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return Window("test", width, height);
}

SDL_Color pixelAt(const SDL_Surface& surface, int x, int y) {
    // Rows are stepped by the pitch, which is in bytes and may include padding. The surface must
    // have 4 bytes per pixel, and x and y must lie inside it.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    std::uint32_t value = 0;
    // Copying the bytes avoids reading them through a pointer of the wrong type or alignment.
    std::memcpy(&value, row + x * 4, sizeof value);
    SDL_Color colour{};
    SDL_GetRGBA(value, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

// Text makes a failed comparison readable. Alpha is left out, so two colours that differ only
// there compare as equal.
std::string show(SDL_Color colour) {
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.b);
}

class WindowStageTest : public ::testing::Test {
protected:
    WindowStageTest() {
        m_layouts.loadFolder(std::filesystem::path(BW_TEST_DATA_DIR) / "window/game/symbols");
        // Puts the probe in place of an ordinary root clip; the layout's objects become its
        // children. The factory runs again for each stage that restart() builds.
        m_registry.add("Root", [this](const runtime::ClipInit& init) {
            return std::make_unique<ProbeRoot>(init, m_journal);
        });
        restart();
    }

    /// A fresh platform and stage, ticked once so that the fixture's objects exist.
    void restart() {
        // Taken down in reverse order of dependence: the router refers to the stage, and the stage
        // to the platform. Replacing the platform first would destroy it under a living stage.
        m_router.reset();
        m_stage.reset();
        m_platform = std::make_unique<platform::headless::HeadlessPlatform>();
        m_stage =
            std::make_unique<runtime::Stage>(m_platform->platform(), m_layouts, m_registry, "Root");
        m_stage->tick();
        m_router = std::make_unique<InputRouter>(*m_stage);
        // Drops whatever the first tick noted, so a test starts with an empty journal. preventBack
        // is left as it was, so a test that varies it has to set it for each case.
        m_journal.lines.clear();
    }

    /// Routes the events, then ticks so that the stage delivers them; returns what was noted.
    Lines route(const std::vector<SDL_Event>& events) {
        for (const auto& event : events) {
            m_router->handle(event);
        }
        // Handling an event only queues its input; this tick delivers all of the queued inputs in
        // order.
        m_stage->tick();
        // Leaves an empty journal behind, so the next call returns its own lines alone.
        return std::exchange(m_journal.lines, {});
    }

    /// What the journal holds about the visible button.
    Lines buttonLines() const {
        Lines found;
        for (const auto& line : m_journal.lines) {
            // The space after "button" matters less for "hiddenButton", which starts differently,
            // than for keeping out names that merely begin with "button". Focus lines such as
            // "activate" are left out too.
            if (line.starts_with("button ") || line == "stage mouse up") {
                found.push_back(line);
            }
        }
        return found;
    }

    bool exitRequested() const { return m_platform->application().exitRequested(); }

    Journal m_journal;
    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<platform::headless::HeadlessPlatform> m_platform;
    std::unique_ptr<runtime::Stage> m_stage;
    // Members are destroyed in reverse order, so the router goes first, then the stage, then the
    // platform, and the journal last.
    std::unique_ptr<InputRouter> m_router;
};

TEST_F(WindowStageTest, DrawsShownObjectsByKindAndNothingOfHiddenOnes) {
    // At this size the stage is drawn at scale 1 with (960 - 480) / 2 = 240 pixels of bar on each
    // side, so a stage point needs only 240 added to its x.
    Window window = softwareWindow(960, 800);
    std::ostringstream errors;
    StageRenderer renderer(window.renderer(), BW_FONT_FILE, errors);
    renderer.draw(*m_stage);
    const SdlSurface pixels = window.capture();
    ASSERT_EQ(pixels->w, 960);
    ASSERT_EQ(pixels->h, 800);

    // The stage stands in the middle, 240 window pixels from either side.
    struct Probe {
        const char* what;
        int stageX;
        int stageY;
        SDL_Color colour;
    };
    // Boxes and the text field are probed on their edges and a box also inside, where the stage
    // colour must show through. The button is probed 10 pixels in from its corner, since it is
    // filled. An x of -100 lands at window x 140, inside the left bar.
    const Probe probes[] = {
        {"letterbox bar", -100, 400, StageRenderer::kBarColour},
        {"empty stage", 30, 30, StageRenderer::kStageColour},
        {"root's own box", 10, 400, StageRenderer::kClipColour},
        {"box's left edge", 100, 140, StageRenderer::kClipColour},
        {"inside the box", 150, 140, StageRenderer::kStageColour},
        {"hidden box's left edge", 300, 140, StageRenderer::kStageColour},
        {"hidden box's bottom edge", 350, 179, StageRenderer::kStageColour},
        {"button", 70, 310, StageRenderer::kButtonColour},
        {"hidden button", 290, 310, StageRenderer::kStageColour},
        {"text field's left edge", 40, 630, StageRenderer::kTextFieldColour},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(show(pixelAt(*pixels, 240 + probe.stageX, probe.stageY)), show(probe.colour));
    }
    EXPECT_EQ(errors.str(), "");
}

// Counts the pixels inside a stage box whose colour passes `test`.
template <typename Test>
int countInside(const SDL_Surface& pixels, int left, int top, int right, int bottom, Test test) {
    // The right and bottom limits are not counted. The fixed 240 below ties this to a window of
    // 960 by 800.
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += test(pixelAt(pixels, 240 + x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(WindowStageTest, WritesTextsAndCaptionsWithTheFontAndBoxesAloneWithoutIt) {
    const auto light = [](SDL_Color c) { return c.r > 180 && c.g > 180 && c.b > 180; };
    // Blue is not tested, so a dark blue counts as dark too.
    const auto dark = [](SDL_Color c) { return c.r < 100 && c.g < 100; };
    Window window = softwareWindow(960, 800);
    {
        std::ostringstream errors;
        StageRenderer renderer(window.renderer(), BW_FONT_FILE, errors);
        renderer.draw(*m_stage);
        const SdlSurface pixels = window.capture();
        // Both areas lie 4 pixels inside their objects, so an outline is not counted as text: the
        // field spans 40 to 440 and is searched from 44 to 436.
        EXPECT_GT(countInside(*pixels, 44, 604, 436, 656, light), 20) << "text field's text";
        EXPECT_GT(countInside(*pixels, 64, 304, 256, 376, dark), 20) << "button's caption";
    }
    {
        std::ostringstream errors;
        StageRenderer renderer(window.renderer(), "/no/such/font.ttf", errors);
        // Drawn twice on purpose: a font error told for each frame would give two lines, and the
        // count below allows one.
        renderer.draw(*m_stage);
        renderer.draw(*m_stage);
        const SdlSurface pixels = window.capture();
        EXPECT_EQ(countInside(*pixels, 44, 604, 436, 656, light), 0);
        EXPECT_EQ(countInside(*pixels, 64, 304, 256, 376, dark), 0);
        // A missing font must cost the caption and not the button itself.
        EXPECT_EQ(show(pixelAt(*pixels, 240 + 70, 310)), show(StageRenderer::kButtonColour));
        const std::string said = errors.str();
        EXPECT_TRUE(said.starts_with("bouncewick: cannot open the font /no/such/font.ttf")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(WindowTextCacheTest, KeepsEachTextRasterisedWhileItIsDrawn) {
    // Surface, renderer and cache are declared in this order so that they are destroyed the other
    // way round: the cache's textures before the renderer, and the renderer before the surface it
    // draws on.
    SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    std::ostringstream errors;
    TextCache cache(*renderer, BW_FONT_FILE, 20, errors);
    ASSERT_TRUE(cache.hasFont()) << errors.str();

    const TextCache::Text* first = cache.get("120");
    ASSERT_NE(first, nullptr);
    // The texture's address is kept for the next frame; finding the same one again shows that the
    // text was not rasterised a second time.
    SDL_Texture* texture = first->texture.get();
    EXPECT_GT(first->width, 0);
    cache.endFrame();
    ASSERT_NE(cache.get("120"), nullptr);
    EXPECT_EQ(cache.get("120")->texture.get(), texture);
    cache.endFrame();

    // This frame asks for "130" alone, so ending it drops "120" and leaves one entry.
    ASSERT_NE(cache.get("130"), nullptr);
    cache.endFrame();
    EXPECT_EQ(cache.size(), 1u) << "a text not drawn in the last frame is dropped";
    EXPECT_EQ(cache.get(""), nullptr);
}

TEST(WindowTextCacheTest, HugeTextsAreDrawnCutAndSaidSoOnce) {
    SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    std::ostringstream errors;
    TextCache cache(*renderer, BW_FONT_FILE, 20, errors, 2);
    ASSERT_TRUE(cache.hasFont()) << errors.str();

    // Ten megabytes of caption once overflowed the stack inside the font renderer.
    const std::string caption(10 * 1024 * 1024, 'W');
    const TextCache::Text* drawn = cache.get(caption);
    ASSERT_NE(drawn, nullptr);
    // The first 1024 bytes, asked for as a text of their own, must come out as wide as the whole
    // caption, which shows where the cut falls.
    const TextCache::Text* cut = cache.get(caption.substr(0, TextCache::kMaxRenderedBytes));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(drawn->width, cut->width);
    // A cut never splits a character: two-byte letters stay whole.
    std::string letters;
    // Each round adds 3 bytes: a two-byte letter and a newline. Since 341 * 3 = 1023, a plain cut
    // at 1024 bytes would keep the first half of a letter, which is invalid UTF-8.
    while (letters.size() < 3 * TextCache::kMaxRenderedBytes) {
        letters += "\xC3\xA9\n";
    }
    EXPECT_NE(cache.get(letters), nullptr);
    // Comparing the whole output shows that the second long text added no message. The size told
    // is 10 * 1024 * 1024 = 10485760.
    EXPECT_EQ(errors.str(),
              "bouncewick: a text of 10485760 bytes is drawn cut to its first 1024 "
              "bytes\n");
}

TEST_F(WindowStageTest, MouseReachesThePressableObjectsUnderIt) {
    struct Case {
        std::string name;
        std::vector<SDL_Event> events;
        Lines lines;
    };
    // A click needs press and release on the same object, while MouseUp goes to whatever lies
    // under the release. The stage hears of each left release last, even over nothing or over a
    // hidden button. The right button gives no input at all.
    const std::vector<Case> cases = {
        {"press and release on the button",
         {press(kButtonX, kButtonY), release(kButtonX, kButtonY)},
         {"button MouseDown", "button MouseUp", "button Click", "stage mouse up"}},
        {"released elsewhere",
         {press(kButtonX, kButtonY), release(kEmptyX, kEmptyY)},
         {"button MouseDown", "stage mouse up"}},
        {"pressed elsewhere, released on the button",
         {press(kEmptyX, kEmptyY), release(kButtonX, kButtonY)},
         {"button MouseUp", "stage mouse up"}},
        {"on the hidden button",
         {press(kHiddenButtonX, kButtonY), release(kHiddenButtonX, kButtonY)},
         {"stage mouse up"}},
        {"made from a touch",
         {mouseButton(SDL_MOUSEBUTTONDOWN, kButtonX, kButtonY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, kButtonX, kButtonY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {"button MouseDown", "button MouseUp", "button Click", "stage mouse up"}},
        {"with the right button",
         {mouseButton(SDL_MOUSEBUTTONDOWN, kButtonX, kButtonY, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, kButtonX, kButtonY, SDL_BUTTON_RIGHT)},
         {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // The cases share one stage, so each has to release what it presses, or its press would
        // carry over into the next.
        EXPECT_EQ(route(item.events), item.lines);
    }
}

TEST_F(WindowStageTest, InputWaitsForTheNextTick) {
    m_router->handle(press(kButtonX, kButtonY));
    EXPECT_EQ(m_journal.lines, Lines{});
    // Routing no events just ticks the stage, which shows that the press was waiting rather than
    // lost.
    EXPECT_EQ(route({}), Lines{"button MouseDown"});
}

TEST_F(WindowStageTest, FingersGiveTouchPointsOnlyInTouchPointMode) {
    const std::vector<SDL_Event> onButton = {finger(SDL_FINGERDOWN, kButtonX, kButtonY),
                                             finger(SDL_FINGERUP, kButtonX, kButtonY)};
    EXPECT_EQ(route(onButton), Lines{});

    m_stage->setTouchPointMode(true);
    EXPECT_EQ(route(onButton), (Lines{"button TouchBegin", "button TouchEnd"}));
    // Lifting the finger away from the button gives the button no TouchEnd.
    EXPECT_EQ(
        route({finger(SDL_FINGERDOWN, kButtonX, kButtonY), finger(SDL_FINGERUP, kEmptyX, kEmptyY)}),
        Lines{"button TouchBegin"});
    EXPECT_EQ(route({finger(SDL_FINGERDOWN, kHiddenButtonX, kButtonY),
                     finger(SDL_FINGERUP, kHiddenButtonX, kButtonY)}),
              Lines{});
}

TEST_F(WindowStageTest, BackGoesToTheGameAndNeverEndsTheApplication) {
    struct Case {
        std::string name;
        SDL_Event event;
        bool prevent;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"Escape", key(SDL_SCANCODE_ESCAPE), false, {"key Back"}},
        {"the back key", key(SDL_SCANCODE_AC_BACK), false, {"key Back"}},
        {"Escape, prevented", key(SDL_SCANCODE_ESCAPE), true, {"key Back"}},
        {"the back key, prevented", key(SDL_SCANCODE_AC_BACK), true, {"key Back"}},
        {"another key", key(SDL_SCANCODE_A), false, {"key Other"}},
        {"Escape held down", key(SDL_SCANCODE_ESCAPE, 1), false, {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case gets a new stage, so neither an exit request nor a key from the case before
        // can show up in it.
        restart();
        m_journal.preventBack = item.prevent;
        EXPECT_EQ(route({item.event}), item.lines);
        EXPECT_FALSE(exitRequested());
    }
}

TEST_F(WindowStageTest, FocusActivatesAndClosingIsNoted) {
    // Both changes arrive within one tick, so this also checks that the stage delivers them in the
    // order they came.
    EXPECT_EQ(
        route({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
        (Lines{"deactivate", "activate"}));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(route({background, foreground}), (Lines{"deactivate", "activate"}));
    EXPECT_FALSE(m_router->windowClosed());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Closing the window reaches the game as no input; the router merely remembers it, and no exit
    // is asked of the application.
    EXPECT_EQ(route({quit}), Lines{});
    EXPECT_TRUE(m_router->windowClosed());
    EXPECT_FALSE(exitRequested());
}

TEST_F(WindowStageTest, WindowPositionsReachTheStageThroughTheLetterbox) {
    struct Case {
        int width;
        int height;
        int x;  // the button's stage point in window coordinates
        int y;
    };
    // The scale is the smaller of width / 480 and height / 800. For 1200 by 1000 that is 1.25, so
    // the stage is 600 wide with bars of 300, and the button's middle lands at 300 + 200 = 500 and
    // 425. For 480 by 1000 it is 1, with bars of 100 above and below, which gives 160 and 440.
    const Case cases[] = {
        {960, 800, 240 + kButtonX, kButtonY},  // wider: bars left and right
        {1200, 1000, 300 + kButtonX * 5 / 4, kButtonY * 5 / 4},
        {480, 1000, kButtonX, 100 + kButtonY},  // taller: bars above and below
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(std::to_string(item.width) + "x" + std::to_string(item.height));
        restart();
        Window window = softwareWindow(item.width, item.height);
        SDL_Event down = press(item.x, item.y);
        SDL_Event up = release(item.x, item.y);
        // Here the events name a real window and pass through SDL's queue, while the other tests
        // hand theirs straight to the router.
        down.button.windowID = up.button.windowID = window.id();
        ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
        ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            m_router->handle(event);
        }
        m_stage->tick();
        // The queue may also hold events from opening the window, such as a change of focus, so
        // only the lines about the button and the stage's mouse release are compared.
        EXPECT_EQ(buttonLines(),
                  (Lines{"button MouseDown", "button MouseUp", "button Click", "stage mouse up"}));
    }
}

}  // namespace
}  // namespace bw::app
