#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::testing {

/// The whole game on a headless platform, over the real assets.
class GameFixture : public ::testing::Test {
protected:
    static const runtime::LayoutLibrary& layouts() {
        static const runtime::LayoutLibrary library = [] {
            runtime::LayoutLibrary loaded;
            loaded.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
            return loaded;
        }();
        return library;
    }

    GameFixture() : GameFixture(platform::headless::HeadlessPlatform::Options{}) {}

    /// The game on a platform started as `options` say (architecture, site up or down).
    explicit GameFixture(platform::headless::HeadlessPlatform::Options options)
        : m_platform(std::move(options)) {
        shell::registerGameSymbols(m_registry);
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), layouts(), m_registry,
                                                   shell::kRootSymbol);
    }

    runtime::Stage& stage() { return *m_stage; }
    runtime::Ref find(std::string_view path) { return m_stage->find(path); }
    runtime::Ref field(const std::string& name) { return find("PlayerInfoHolder." + name); }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    /// Runs the start-up to the menu frame (five ticks).
    void startUp() { tick(5); }

    /// From the menu frame, goes to a root label and stops there, as the level select does, then
    /// ticks until the level rests on its play frame.
    void enterLevel(std::string_view label) {
        m_stage->root()->gotoAndStop(label);
        tick(3);
    }

    std::vector<std::string> audio() { return m_platform.sound().takeEvents(); }

    platform::headless::HeadlessPlatform m_platform;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

}  // namespace bw::testing
