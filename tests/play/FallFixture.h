#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "play/Falling.h"
#include "play/JumpLift.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::play::testing {

/// A platform stand-in that rests on its frame 1 until a landing sends it to frame 6.
class RestingClip : public runtime::Clip {
public:
    explicit RestingClip(const runtime::ClipInit& init) : Clip(init) {
        frame(1, [this] { stop(); });
    }
};

/// A small level around the real fall and jump clips: the root holds the walls, the store's
/// `Jump`, the effect player (whose landing frame carries a sound, so landings can be counted),
/// the scroll driver, the jump button and a level whose floor has the ground at local y 400 and
/// the platforms the test places. The level sits at y 0; the character's feet start at `startY`.
class FallFixture : public ::testing::Test {
protected:
    /// Builds the stage; `platforms` is a JSON list of extra floor children.
    void build(double startY, const std::string& platforms = "", double startX = 240) {
        add(R"({"symbol": "Root", "children": [
            {"name": "PlayerInfoHolder", "symbol": "Store"},
            {"name": "gameButtons", "symbol": "Buttons"},
            {"name": "levelUP", "symbol": "LevelUp"},
            {"name": "playGame", "symbol": "Level"},
            {"name": "wallTop", "symbol": "Wall", "x": 0, "y": -300},
            {"name": "wallButtom", "symbol": "Wall", "x": 0, "y": 1020.3}]})");
        add(R"({"symbol": "Wall", "shapes": [{"box": [-200, 0, 880, 300]}]})");
        add(R"({"symbol": "Store", "children": [
            {"name": "Jump", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "myGameSound", "symbol": "Sound"}]})");
        add(R"({"symbol": "Sound", "children": [{"name": "gameEffects", "symbol": "Effects"}]})");
        add(R"({"symbol": "Effects", "frames": 30, "labels": {"sfxLandingSoundSoft": 26},
                "sounds": [{"frame": 26, "asset": "LandingSoundSoft"}]})");
        add(R"({"symbol": "Buttons", "children": [{"name": "jumpBtnControl", "symbol": "Group"}]})");
        add(R"({"symbol": "Group", "children": [
            {"name": "jumpBtn", "kind": "button", "box": [0, 0, 10, 10]}]})");
        add(R"({"symbol": "LevelUp", "frames": 11, "labels": {"endStop": 11},
                "children": [{"name": "levelUPMove", "symbol": "Mover"}]})");
        add(R"({"symbol": "Mover", "frames": 7})");
        add(R"({"symbol": "Level", "frames": 16,
                "labels": {"GameComplate": 6, "GameOver": 11},
                "children": [{"name": "floor1", "symbol": "Floor"},
                             {"name": "player1", "symbol": "Player",
                              "x": )" +
            std::to_string(startX) + R"(, "y": )" + std::to_string(startY) + "}]}");
        add(R"({"symbol": "Floor", "children": [
            {"name": "Land0", "symbol": "Ground", "x": 0, "y": 400})" +
            (platforms.empty() ? "" : "," + platforms) + "]}");
        add(R"({"symbol": "Ground", "shapes": [{"box": [0, 0, 480, 40]}]})");
        add(R"({"symbol": "Land", "frames": 10, "shapes": [{"box": [0, 0, 120, 24]}],
                "children": [{"name": "landHitArea", "symbol": "HitArea"}]})");
        add(R"({"symbol": "HitArea", "shapes": [{"box": [4, 0, 112, 12]}]})");
        add(R"({"symbol": "Player", "children": [
            {"name": "Player1Base", "symbol": "Feet"},
            {"name": "Player1SoundB", "symbol": "SoundBox"},
            {"name": "player1Controller", "symbol": "Controller"},
            {"name": "falling", "symbol": "Falling"}]})");
        add(R"({"symbol": "Feet", "shapes": [{"box": [-14, -6, 28, 6]}]})");
        add(R"({"symbol": "SoundBox", "shapes": [{"box": [-14, -4, 28, 10]}]})");
        add(R"({"symbol": "Controller", "frames": 50, "labels": {"levelComplate": 46}})");
        add(R"({"symbol": "Falling", "frames": 9, "labels": {"stopFall": 6, "startFall": 9},
                "children": [{"name": "jumpBox", "symbol": "jumpBox"}]})");
        add(R"({"symbol": "jumpBox", "frames": 40})");
        m_layouts.check();
        m_registry.add<RestingClip>("Land");
        m_registry.add<Falling>("Falling");
        m_registry.add<JumpLift>("jumpBox");
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Root");
    }

    void add(const std::string& json) { m_layouts.add(runtime::LayoutLibrary::parse(json, "t")); }
    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref player() { return find("playGame.player1"); }
    runtime::Ref falling() { return find("playGame.player1.falling"); }
    double playerY() { return player().y(); }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }
    /// How many landing sounds started since the last call.
    int landingSounds() {
        int count = 0;
        for (const auto& line : m_platform.sound().takeEvents()) {
            count += line.starts_with("start LandingSoundSoft") ? 1 : 0;
        }
        return count;
    }

    platform::headless::HeadlessPlatform m_platform;
    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

/// A platform placed at (x, y) on the floor.
inline std::string platformAt(const std::string& name, double x, double y) {
    return R"({"name": ")" + name + R"(", "symbol": "Land", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}";
}

}  // namespace bw::play::testing
