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

namespace bw::testing {

/// The whole game over the real assets with a stand-in character, so that the controls can be
/// watched on their own: `player1` is a plain clip with the body box [-20, -60, 40, 60] and a
/// plain `player1Controller` whose labels are "moveLeft" (6), "moveRight" (11) and "moveJump"
/// (16), with the run animations `leftMove` (frames 6 to 10) and `rightMove` (11 to 15), each
/// labelled "endRun" on its frame 14.
class ControlsFixture : public ::testing::Test {
protected:
    static constexpr int kEndRunFrame = 14;

    static const runtime::LayoutLibrary& layouts() {
        static const runtime::LayoutLibrary library = [] {
            runtime::LayoutLibrary real;
            real.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
            runtime::LayoutLibrary loaded;
            for (const auto& [symbol, layout] : real.all()) {
                if (symbol != "Player1") {
                    loaded.add(layout);
                }
            }
            loaded.add(runtime::LayoutLibrary::parse(R"({"symbol": "Player1",
                "shapes": [{"box": [-20, -60, 40, 60]}],
                "children": [{"name": "player1Controller", "symbol": "StandInController"}]})",
                                                     "stand-in"));
            loaded.add(runtime::LayoutLibrary::parse(R"({"symbol": "StandInController",
                "frames": 30, "labels": {"moveLeft": 6, "moveRight": 11, "moveJump": 16},
                "children": [
                    {"name": "leftMove", "symbol": "StandInRun", "frames": [6, 10]},
                    {"name": "rightMove", "symbol": "StandInRun", "frames": [11, 15]}]})",
                                                     "stand-in"));
            loaded.add(runtime::LayoutLibrary::parse(
                R"({"symbol": "StandInRun", "frames": 24, "labels": {"endRun": 14}})", "stand-in"));
            loaded.check();
            return loaded;
        }();
        return library;
    }

    ControlsFixture() {
        shell::registerGameSymbols(m_registry);
        m_registry.add("Player1", [](const runtime::ClipInit& init) {
            return std::make_unique<runtime::Clip>(init);
        });
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), layouts(), m_registry,
                                                   shell::kRootSymbol);
    }

    runtime::Stage& stage() { return *m_stage; }
    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref field(const std::string& name) { return find("PlayerInfoHolder." + name); }
    runtime::Ref controls() { return find("gameButtons"); }
    runtime::Ref player() { return find("playGame.player1"); }
    runtime::Ref controller() { return find("playGame.player1.player1Controller"); }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    /// Starts up to the menu, stores `mode` in `ControllerSwitch` and enters level 1 as the level
    /// select does; four ticks later the controls are set up and both jump groups armed. The
    /// stand-in controller is left resting on frame 1.
    void playLevel(std::string_view mode) {
        tick(5);
        field("ControllerSwitch").setText(mode);
        m_stage->root()->gotoAndStop("Level_1");
        tick(4);
        controller().gotoAndStop(1);
    }

    /// Input on the object at `path`.
    void input(std::string_view path, runtime::InputEvent event) {
        m_stage->input(find(path), event);
    }

    /// The label the stand-in controller was sent to and set playing since it was last put to
    /// rest, or "" when it was not; puts it back to rest on frame 1.
    std::string takeCommand() {
        const auto* clip = controller().clip();
        std::string label = clip && clip->playing() ? clip->currentLabel() : "";
        controller().gotoAndStop(1);
        return label;
    }

    platform::headless::HeadlessPlatform m_platform;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

}  // namespace bw::testing
