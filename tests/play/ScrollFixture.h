#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "play/PlaySymbols.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::play::testing {

/// The scroll clips and the two counters with their real layouts and classes, on a small root:
/// in display order a level clip `playGame` (left out when no level position is given) holding
/// the character `player1` with its feet box `Player1Base`, the scroll driver `levelUP`, the
/// zones the test places, and the counters `Score` and `ScoreDistance`. The character stands at
/// level x 240, y 150; the level holds no platforms, so nothing but the scroll clips moves it.
class ScrollFixture : public ::testing::Test {
protected:
    /// Builds the stage; `zones` and `levelChildren` are JSON lists of extra root and level
    /// children, whose own symbols the test adds first. Nothing exists before the first tick.
    void build(std::optional<double> levelY, const std::string& zones = "",
               const std::string& levelChildren = "") {
        for (const char* symbol :
             {"LevelUp", "levelMoveUp", "levelUPMoveLand", "MoveControllerTop",
              "MoveControllerTop2", "MoveControllerButton", "MoveUpZone", "MoveUpZone2",
              "MoveDownZone", "Distance", "DistanceCal", "Score"}) {
            addAsset(symbol);
        }
        std::string rootChildren;
        if (levelY) {
            rootChildren +=
                R"({"name": "playGame", "symbol": "Level", "y": )" + std::to_string(*levelY) + "},";
        }
        rootChildren += R"({"name": "levelUP", "symbol": "LevelUp"},)";
        if (!zones.empty()) {
            rootChildren += zones + ",";
        }
        rootChildren += R"({"name": "Score", "symbol": "Score", "x": 380, "y": 8},
                           {"name": "ScoreDistance", "symbol": "Distance", "x": 380, "y": 32})";
        add(R"({"symbol": "Root", "children": [)" + rootChildren + "]}");
        add(R"({"symbol": "Level", "frames": 16, "children": [
            {"name": "player1", "symbol": "Player", "x": 240, "y": 150})" +
            (levelChildren.empty() ? "" : "," + levelChildren) + "]}");
        add(R"({"symbol": "Player", "children": [
            {"name": "Player1Base", "symbol": "Feet", "visible": false}]})");
        add(R"({"symbol": "Feet", "shapes": [{"box": [-14, -6, 28, 6]}]})");
        m_layouts.check();
        registerScrollSymbols(m_registry);
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Root");
    }

    void add(const std::string& json) { m_layouts.add(runtime::LayoutLibrary::parse(json, "t")); }

    /// Adds the game's own layout of the symbol.
    void addAsset(const std::string& symbol) {
        const auto path =
            std::filesystem::path(BW_ASSETS_DIR) / "symbols" / "play" / (symbol + ".json");
        std::ifstream file(path);
        ASSERT_TRUE(file) << path;
        std::stringstream text;
        text << file.rdbuf();
        m_layouts.add(runtime::LayoutLibrary::parse(text.str(), path.string()));
    }

    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref level() { return find("playGame"); }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    /// How far the level moved in each of the next `count` ticks, to a millionth of a pixel.
    std::vector<double> stepsOver(int count) {
        std::vector<double> steps;
        for (int i = 0; i < count; ++i) {
            const double before = level().y();
            tick();
            steps.push_back(std::round((level().y() - before) * 1e6) / 1e6);
        }
        return steps;
    }

    /// Puts the character so that the bottom of its feet is at stage y `stageY`.
    void holdFeetAt(double stageY) { find("playGame.player1").setY(stageY - level().y()); }

    platform::headless::HeadlessPlatform m_platform;
    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

}  // namespace bw::play::testing
