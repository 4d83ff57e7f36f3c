#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "play/PlaySymbols.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::testing {

/// A stand-in for the jump clip: it rests on frame 5 like the real one and, on each entry of
/// frame 6 (the lift's first frame), counts a lift and sets `Jump` to 1.
class CountingJumpBox : public runtime::Clip {
public:
    CountingJumpBox(const runtime::ClipInit& init, int& lifts) : Clip(init) {
        frame(5, [this] { stop(); });
        frame(6, [this, &lifts] {
            ++lifts;
            root()["PlayerInfoHolder"]["Jump"].setNumber(1);
        });
    }
};

/// The character with its real layouts and classes in a small stage of its own: a root with a
/// state store holding the jump and run flags, a jump button at
/// `gameButtons.jumpBtnControl.jumpBtn` and a level `playGame` at y 0 holding `player1` at 240,
/// 150. The fall clip is a plain clip whose `jumpBox` is a CountingJumpBox, so the character moves
/// only when a test moves it.
class CharacterFixture : public ::testing::Test {
protected:
    static constexpr double kPlayerX = 240;
    static constexpr double kPlayerY = 150;

    CharacterFixture() {
        for (const char* symbol :
             {"Player1",    "Player1Base", "Player1Box", "Player1SoundB", "PLayer1Controller",
              "RandomJump", "_4MoveUp1",   "_4MoveUp2",  "_4MoveUp3",     "_4MoveUp4",
              "_4MoveUp5",  "_4MoveUp6",   "_4MoveUp7",  "_4MoveUp8",     "_4MoveUp9",
              "_4MoveUp10", "_6Landing",   "_2MoveLeft", "_5MoveFlying",  "Player1Wins1"}) {
            m_layouts.add(runtime::LayoutLibrary::parse(assetText(symbol), symbol));
        }
        layout(R"({"symbol": "Root", "children": [
            {"name": "PlayerInfoHolder", "symbol": "TestStore"},
            {"name": "gameButtons", "symbol": "TestButtons"},
            {"name": "playGame", "symbol": "TestLevel"}]})");
        layout(R"({"symbol": "TestStore", "children": [
            {"name": "Jump", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "JumpRL", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "leftMove", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "rightMove", "kind": "text", "box": [0, 0, 10, 10], "text": "0"},
            {"name": "doubleJump", "kind": "text", "box": [0, 0, 10, 10], "text": "0"}]})");
        layout(R"({"symbol": "TestButtons", "children": [
            {"name": "jumpBtnControl", "symbol": "TestJumpGroup", "x": 360, "y": 600}]})");
        layout(R"({"symbol": "TestJumpGroup", "children": [
            {"name": "jumpBtn", "kind": "button", "box": [0, 0, 110, 100], "text": "Jump"}]})");
        layout(R"({"symbol": "TestLevel", "children": [
            {"name": "player1", "symbol": "Player1", "x": 240, "y": 150}]})");
        layout(R"({"symbol": "Falling", "frames": 9, "children": [
            {"name": "jumpBox", "symbol": "jumpBox"}]})");
        layout(R"({"symbol": "jumpBox", "frames": 34})");
        m_layouts.check();

        play::registerCharacterSymbols(m_registry);
        m_registry.add("Falling", [](const runtime::ClipInit& init) {
            return std::make_unique<runtime::Clip>(init);
        });
        m_registry.add("jumpBox", [this](const runtime::ClipInit& init) {
            return std::make_unique<CountingJumpBox>(init, m_lifts);
        });
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Root");
    }

    /// Creates everything and ticks until the character rests on frame 5 and the controller on
    /// its standing pose (five ticks).
    void start() { tick(5); }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref field(const std::string& name) { return find("PlayerInfoHolder." + name); }
    runtime::Ref player() { return find("playGame.player1"); }
    runtime::Ref controller() { return find("playGame.player1.player1Controller"); }
    runtime::Ref soundBox() { return find("playGame.player1.Player1SoundB"); }
    runtime::Ref falling() { return find("playGame.player1.falling"); }
    runtime::Ref JumpLift() { return find("playGame.player1.falling.jumpBox"); }
    runtime::Ref jumpButton() { return find("gameButtons.jumpBtnControl.jumpBtn"); }
    void forceRandom(double value) { m_platform.random().force({value}); }

    platform::headless::HeadlessPlatform m_platform;
    int m_lifts = 0;

private:
    static std::string assetText(const std::string& symbol) {
        const auto path =
            std::filesystem::path(BW_ASSETS_DIR) / "symbols" / "play" / (symbol + ".json");
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void layout(const std::string& json) {
        m_layouts.add(runtime::LayoutLibrary::parse(json, "test.json"));
    }

    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

}  // namespace bw::testing
