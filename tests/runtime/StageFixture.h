#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::runtime::testing {

/// A clip whose frame actions come from the test. Every frame it enters is written to the shared
/// journal as "name@frame" before the test's action for that frame runs.
class ScriptedClip : public Clip {
public:
    using Action = std::function<void(ScriptedClip&)>;
    using Script = std::map<int, Action>;

    ScriptedClip(const ClipInit& init, const Script& script, std::vector<std::string>& journal)
        : Clip(init), m_journal(journal) {
        for (int number = 1; number <= totalFrames(); ++number) {
            auto found = script.find(number);
            Action action = found == script.end() ? Action() : found->second;
            frame(number, [this, number, action] {
                m_journal.push_back(name() + "@" + std::to_string(number));
                if (action) {
                    action(*this);
                }
            });
        }
    }

    void note(const std::string& line) { m_journal.push_back(line); }

    using Clip::at;
    using Clip::child;
    using Clip::parentRef;
    using Clip::root;
    using Clip::self;

private:
    std::vector<std::string>& m_journal;
};

/// A stage over layouts given as JSON texts, with scripted classes for the symbols the test names.
class StageFixture : public ::testing::Test {
protected:
    /// Adds a layout from its JSON text.
    void layout(const std::string& json) { m_layouts.add(LayoutLibrary::parse(json, "test.json")); }

    /// Gives the symbol scripted frame actions.
    void script(const std::string& symbol, ScriptedClip::Script script) {
        m_registry.add(symbol, [this, script](const ClipInit& init) {
            return std::make_unique<ScriptedClip>(init, script, m_journal);
        });
    }

    /// Makes the stage with `Root` as its root symbol; every symbol without a script of its own
    /// gets an empty one, so that its frames are journaled too.
    Stage& start() {
        m_layouts.check();
        for (const auto& [symbol, layout] : m_layouts.all()) {
            if (!m_registry.has(symbol)) {
                script(symbol, {});
            }
        }
        m_stage = std::make_unique<Stage>(m_platform.platform(), m_layouts, m_registry, "Root");
        return *m_stage;
    }

    Stage& stage() { return *m_stage; }
    Ref find(std::string_view path) { return m_stage->find(path); }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_stage->tick();
        }
    }

    /// The journal since the last call.
    std::vector<std::string> journal() {
        auto lines = std::move(m_journal);
        m_journal.clear();
        return lines;
    }

    platform::headless::HeadlessPlatform m_platform;
    LayoutLibrary m_layouts;
    SymbolRegistry m_registry;
    std::vector<std::string> m_journal;
    std::unique_ptr<Stage> m_stage;
};

using Lines = std::vector<std::string>;

}  // namespace bw::runtime::testing
