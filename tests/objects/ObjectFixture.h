#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::objects::testing {

/// An effect player that rests on frame 1 until it is sent to a sound's label.
class RestingEffects : public runtime::Clip {
public:
    explicit RestingEffects(const runtime::ClipInit& init) : Clip(init) {
        frame(1, [this] { stop(); });
    }
};

/// A child placed at (x, y), as a JSON entry of a layout's children.
inline std::string placed(const std::string& name, const std::string& symbol, double x, double y) {
    return R"({"name": ")" + name + R"(", "symbol": ")" + symbol + R"(", "x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
}

/// The level objects among the game's real layouts and classes, on a small root of the test's
/// own: the store's flags and counters, an effect player whose "sfxJumpBasic" frame starts the
/// sound JumpBasic, the jump button, the real scroll driver `levelUP`, coin counter `Score` and
/// walls (top wall at y 0, bottom wall at 1020.3), and a level `playGame` at y 0. The level holds
/// `floor1` with the ground `Land0` at y 700 and the test's platforms, the real character
/// `player1` with its fall and jump clips and animations, and then the test's objects, so the
/// character's actions run before the objects' in each tick.
class ObjectFixture : public ::testing::Test {
protected:
    static constexpr double kGroundY = 700;
    static constexpr double kPlayerX = 240;

    /// Builds the stage with the character at (240, `playerY`); `platforms` and `objects` are
    /// JSON lists of extra `floor1` and level children. Nothing exists before the first tick.
    void build(double playerY, const std::string& platforms = "", const std::string& objects = "") {
        m_layouts = gameLayouts();
        add(R"({"symbol": "TestRoot", "children": [
            {"name": "PlayerInfoHolder", "symbol": "TestStore"},
            {"name": "playGame", "symbol": "TestLevel"},
            {"name": "levelUP", "symbol": "LevelUp"},
            {"name": "Score", "symbol": "Score", "x": 380, "y": 8},
            {"name": "gameButtons", "symbol": "TestButtons"},
            {"name": "wallTop", "symbol": "WallTop", "visible": false},
            {"name": "wallButtom", "symbol": "WallButtom", "y": 1020.3, "visible": false}]})");
        add(R"({"symbol": "TestStore", "children": [
            {"name": "Jump", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "JumpRL", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "leftMove", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "rightMove", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "doubleJump", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "stopAll1", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "inGameScore", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "starsPoints", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "myGameSound", "symbol": "TestSound"}]})");
        add(R"({"symbol": "TestSound", "children": [
            {"name": "gameEffects", "symbol": "TestEffects"}]})");
        add(R"({"symbol": "TestEffects", "frames": 75,
                "labels": {"sfxJumpBasic": 11, "sfxLandingSoundSoft": 26},
                "sounds": [{"frame": 11, "asset": "JumpBasic"}]})");
        add(R"({"symbol": "TestButtons", "children": [
            {"name": "jumpBtnControl", "symbol": "TestJumpGroup"}]})");
        add(R"({"symbol": "TestJumpGroup", "children": [
            {"name": "jumpBtn", "kind": "button", "box": [0, 0, 10, 10]}]})");
        add(R"({"symbol": "TestLevel", "children": [
            {"name": "floor1", "symbol": "TestFloor"},
            {"name": "player1", "symbol": "Player1", "x": )" +
            std::to_string(kPlayerX) + R"(, "y": )" + std::to_string(playerY) + "}" +
            (objects.empty() ? "" : "," + objects) + "]}");
        add(R"({"symbol": "TestFloor", "children": [)" +
            placed("Land0", "LandGround", 0, kGroundY) +
            (platforms.empty() ? "" : "," + platforms) + "]}");
        m_layouts.check();
        shell::registerGameSymbols(m_registry);
        m_registry.add<RestingEffects>("TestEffects");
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry,
                                                   "TestRoot");
    }

    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref field(const std::string& name) { return find("PlayerInfoHolder." + name); }
    runtime::Ref level() { return find("playGame"); }
    runtime::Ref object(const std::string& path) { return find("playGame." + path); }
    runtime::Ref player() { return find("playGame.player1"); }
    runtime::Ref falling() { return find("playGame.player1.falling"); }
    runtime::Ref jumpClip() { return find("playGame.player1.falling.jumpBox"); }
    runtime::Ref controller() { return find("playGame.player1.player1Controller"); }
    runtime::Ref effects() { return find("PlayerInfoHolder.myGameSound.gameEffects"); }
    double playerY() { return player().y(); }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    /// How many bounce sounds started since the last call.
    int bounceSounds() {
        int count = 0;
        for (const auto& line : m_platform.sound().takeEvents()) {
            count += line.starts_with("start JumpBasic") ? 1 : 0;
        }
        return count;
    }

    platform::headless::HeadlessPlatform m_platform;

private:
    static const runtime::LayoutLibrary& gameLayouts() {
        static const runtime::LayoutLibrary library = [] {
            runtime::LayoutLibrary loaded;
            loaded.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
            return loaded;
        }();
        return library;
    }

    void add(const std::string& json) { m_layouts.add(runtime::LayoutLibrary::parse(json, "t")); }

    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

}  // namespace bw::objects::testing
