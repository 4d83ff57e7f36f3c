#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "objects/PusherSelector.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::objects::testing {

/// The whole game over the real assets, except that the level of the root's `Level_2` frame is a
/// test level: the character (`player1` at 240, 150), a ground `Land0` at local y 380 and the
/// level objects the test places. The bottom wall of that root frame stands at 940.3.
class PusherFixture : public ::testing::Test {
protected:
    static constexpr double kGroundY = 380;

    /// A fixed pusher `pusher` at (x, y) in the level.
    static std::string fixedPusher(std::string_view symbol, double x, double y = 0) {
        return placed("pusher", symbol, x, y);
    }

    /// A selector `selector` at (x, y) in the level, holding the selector member `pusher` on frame
    /// 1 (up to `lastFrame`) of its two frames, and the chooser `changeText` on both.
    std::string selectorPusher(std::string_view symbol, double x, double y = 0, int lastFrame = 1) {
        m_extra = R"({"symbol": "PusherTestSelector", "frames": 2, "children": [
            {"name": "changeText", "symbol": "RandomBounceChose", "frames": [1, 2]},
            {"name": "pusher", "symbol": ")" +
                  std::string(symbol) + R"(", "frames": [1, )" + std::to_string(lastFrame) + "]}]}";
        return placed("selector", "PusherTestSelector", x, y);
    }

    static std::string placed(std::string_view name, std::string_view symbol, double x, double y) {
        return R"({"name": ")" + std::string(name) + R"(", "symbol": ")" + std::string(symbol) +
               R"(", "frames": [1, 14], "x": )" + std::to_string(x) + R"(, "y": )" +
               std::to_string(y) + "}";
    }

    /// Builds the stage with `content` (a placement made by the helpers above) in the test level.
    void build(const std::string& content) {
        runtime::LayoutLibrary library;
        for (const auto& [symbol, layout] : realLayouts().all()) {
            if (symbol != "GameLevel_2") {
                library.add(layout);
            }
        }
        add(library, R"({"symbol": "GameLevel_2", "frames": 16,
            "labels": {"exitPlayGame": 4, "GameComplate": 6, "GameOver": 11, "reTry": 15},
            "children": [
              {"name": "floor1", "symbol": "PusherTestFloor", "frames": [1, 14]},
              {"name": "player1", "symbol": "Player1", "frames": [1, 14], "x": 240, "y": 150},
              {"name": "ExitGameError", "symbol": "ExitGameError", "frames": [5, 5]},
              )" + content +
                         "]}");
        add(library, R"({"symbol": "PusherTestFloor", "children": [
            {"name": "Land0", "symbol": "LandGround", "x": 0, "y": )" +
                         std::to_string(kGroundY) + "}]}");
        if (!m_extra.empty()) {
            add(library, m_extra);
        }
        library.check();
        m_layouts = std::make_unique<runtime::LayoutLibrary>(std::move(library));
        shell::registerGameSymbols(m_registry);
        m_registry.add<PusherSelector>("PusherTestSelector");
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), *m_layouts, m_registry,
                                                   shell::kRootSymbol);
    }

    /// Runs the start-up and enters the test level.
    void enter() {
        startUp();
        enterLevel();
    }

    /// Runs the start-up to the menu frame (five ticks).
    void startUp() { tick(5); }

    /// Enters the test level and ticks until it rests on its play frame and the character and its
    /// controller rest too (five ticks). The root's scroll zones are moved out of reach, so only
    /// the level objects scroll the level.
    void enterLevel() {
        m_stage->root()->gotoAndStop("Level_2");
        tick(5);
        for (const char* zone : {"moveZoneTop", "moveZoneTop2", "moveZoneButtom"}) {
            find(zone).setY(5000);
        }
    }

    /// Holds the character still (its fall clip stopped where it is) with its feet at (x, y) of
    /// the level.
    void holdAt(double x, double y) {
        falling().stop();
        player().setX(x);
        player().setY(y);
    }

    /// Holds the character still with its feet 10 px below the centre of the bubble (the pusher
    /// under test's by default), so that its feet, its body and the whole clip all overlap it.
    void holdOnBubble() { holdOnBubble(bubble()); }
    void holdOnBubble(const runtime::Ref& bubble) {
        ASSERT_TRUE(bubble);
        const auto* centre = bubble.get();
        const auto* origin = level().get();
        holdAt(centre->stageX() - origin->stageX(), centre->stageY() - origin->stageY() + 10);
    }

    /// Ticks until the pusher has burst its bubble, at most `limit` ticks; whether it did.
    bool tickUntilBurst(int limit = 3) {
        for (int i = 0; i < limit; ++i) {
            tick();
            if (bubble().currentFrame() >= 6) {
                return true;
            }
        }
        return false;
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    runtime::Stage& stage() { return *m_stage; }
    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref field(const std::string& name) { return find("PlayerInfoHolder." + name); }
    runtime::Ref level() { return find("playGame"); }
    runtime::Ref player() { return find("playGame.player1"); }
    runtime::Ref falling() { return find("playGame.player1.falling"); }
    runtime::Ref JumpLift() { return find("playGame.player1.falling.jumpBox"); }
    runtime::Ref controller() { return find("playGame.player1.player1Controller"); }
    runtime::Ref jumpControl() { return find("gameButtons.jumpBtnControl"); }
    runtime::Ref jumpButton() { return find("gameButtons.jumpBtnControl.jumpBtn"); }
    runtime::Ref selector() { return find("playGame.selector"); }
    /// The pusher under test, fixed or on the selector's frame.
    runtime::Ref pusher() {
        const auto fixed = find("playGame.pusher");
        return fixed ? fixed : find("playGame.selector.pusher");
    }
    runtime::Ref bubble() { return pusher()["MovePlayer1"]; }

    /// The frame of a label of the object's symbol.
    static int frameOf(const runtime::Ref& clip, std::string_view label) {
        return clip.clip()->layout().frameOf(label).value_or(0);
    }

    platform::headless::HeadlessPlatform m_platform;

private:
    static const runtime::LayoutLibrary& realLayouts() {
        static const runtime::LayoutLibrary library = [] {
            runtime::LayoutLibrary loaded;
            loaded.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
            return loaded;
        }();
        return library;
    }

    static void add(runtime::LayoutLibrary& library, const std::string& json) {
        library.add(runtime::LayoutLibrary::parse(json, "test.json"));
    }

    std::string m_extra;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::LayoutLibrary> m_layouts;
    std::unique_ptr<runtime::Stage> m_stage;
};

}  // namespace bw::objects::testing
