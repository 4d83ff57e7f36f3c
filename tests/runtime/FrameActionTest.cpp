#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

/// Frame actions that hold nothing but the clip, as most game classes give them: clips made by
/// this code share one list of actions.
class Counter : public Clip {
public:
    Counter(const ClipInit& init, std::vector<std::string>& journal)
        : Clip(init), m_journal(journal) {
        frame(1, [this] { m_journal.push_back(name() + " starts"); });
        frame(3, [this] {
            ++m_laps;
            m_journal.push_back(name() + " lap " + std::to_string(m_laps));
        });
    }

private:
    std::vector<std::string>& m_journal;
    int m_laps = 0;
};

class FrameActionTest : public StageFixture {
protected:
    void SetUp() override {
        layout(R"({"symbol": "Root", "children": [{"name": "first", "symbol": "Counter"},
                                                  {"name": "second", "symbol": "Counter"},
                                                  {"name": "third", "symbol": "Scripted"}]})");
        layout(R"({"symbol": "Counter", "frames": 3})");
        layout(R"({"symbol": "Scripted", "frames": 3})");
        m_registry.add("Counter", [this](const ClipInit& init) {
            return std::make_unique<Counter>(init, m_journal);
        });
        script("Root", {});
        script("Scripted", {{3, [](ScriptedClip& clip) { clip.note("scripted lap"); }}});
    }
};

TEST_F(FrameActionTest, ClipsMadeByTheSameCodeEachRunTheirActionsOnThemselves) {
    start();
    tick();
    EXPECT_EQ(journal(), (Lines{"root@1", "first starts", "second starts", "third@1"}));
    tick(2);
    EXPECT_EQ(journal(),
              (Lines{"third@2", "first lap 1", "second lap 1", "third@3", "scripted lap"}));
    // A go-to from outside runs the action of one clip only, on that clip.
    find("second").gotoAndStop(1);
    EXPECT_EQ(journal(), (Lines{"second starts"}));
    tick(3);
    EXPECT_EQ(journal(), (Lines{"first starts", "third@1", "third@2", "first lap 2", "third@3",
                                "scripted lap"}));
}

}  // namespace
}  // namespace bw::runtime::testing
