/*
 * Drives the main menu's quit button on a headless platform, once for each architecture name in
 * the suite. The fixture plays the game to its menu; a test then sends clicks, device events or
 * keys through the stage and reads what the platform recorded: sounds, the keep-awake flag, the
 * exit request and writes. Reading the sounds empties their list, so each check covers what came
 * since the last one. The keep-awake flag stays until a test resets it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::testing {
namespace {

using platform::headless::HeadlessPlatform;

/// The game on its main menu, on a device of the architecture the test names. The root's own
/// device clip is a plain clip here, so that only the quit button's handlers answer.
class QuitButtonTest : public ::testing::TestWithParam<const char*> {
protected:
    // Loaded on the first call and shared by each later stage, so the folder of symbols is read
    // once per process.
    static const runtime::LayoutLibrary& layouts() {
        static const runtime::LayoutLibrary library = [] {
            runtime::LayoutLibrary loaded;
            loaded.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
            return loaded;
        }();
        return library;
    }

    QuitButtonTest() : m_platform(HeadlessPlatform::Options{.architecture = GetParam()}) {
        shell::registerGameSymbols(m_registry);
        m_registry.add("QuiteGame1", [](const runtime::ClipInit& init) {
            return std::make_unique<runtime::Clip>(init);
        });
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), layouts(), m_registry,
                                                   shell::kRootSymbol);
        // Five ticks bring the root to the menu, which the last test returns to as frame 5.
        for (int tick = 0; tick < 5; ++tick) {
            m_stage->tick();
        }
        m_platform.sound().takeEvents();
    }

    // Compares the text exactly, so "arm" and "arm64" do not count as "ARM".
    [[nodiscard]] bool onArm() const { return std::string(GetParam()) == "ARM"; }
    runtime::Ref quitButton() { return m_stage->find("gameMenu.quitButton"); }
    std::vector<std::string> sounds() { return m_platform.sound().takeEvents(); }
    std::vector<std::string> stopAll() {
        return onArm() ? std::vector<std::string>{"stopall"} : std::vector<std::string>{};
    }

    // The stage is built from the platform and the registry, so it is declared last and destroyed
    // first.
    HeadlessPlatform m_platform;
    runtime::SymbolRegistry m_registry;
    std::unique_ptr<runtime::Stage> m_stage;
};

TEST_P(QuitButtonTest, ItsClickStopsTheSoundsAndEndsTheApplicationOnEveryArchitecture) {
    ASSERT_TRUE(quitButton());
    EXPECT_EQ(quitButton().currentFrame(), 1);
    EXPECT_FALSE(quitButton().playing());
    EXPECT_FALSE(m_platform.application().exitRequested());
    m_stage->input(m_stage->find("gameMenu.quitButton.selectBtn"), runtime::InputEvent::Click);
    EXPECT_EQ(sounds(), std::vector<std::string>{"stopall"});
    EXPECT_TRUE(m_platform.application().exitRequested());
    // Nothing is written on the way out.
    EXPECT_EQ(m_platform.records().takeWrites().size(), 0U);
}

TEST_P(QuitButtonTest, ItsClickAloneEndsTheApplication) {
    for (auto event : {runtime::InputEvent::MouseDown, runtime::InputEvent::MouseUp,
                       runtime::InputEvent::TouchBegin}) {
        m_stage->input(m_stage->find("gameMenu.quitButton.selectBtn"), event);
    }
    EXPECT_FALSE(m_platform.application().exitRequested());
}

TEST_P(QuitButtonTest, AnswersTheDeviceOnlyOnArm) {
    m_stage->activate();
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    EXPECT_EQ(m_platform.application().keepAwake(), onArm());
    // Without this reset a flag left from the activation would satisfy the next check on ARM.
    m_platform.application().setKeepAwake(false);

    m_stage->deactivate();
    EXPECT_EQ(sounds(), stopAll());
    EXPECT_EQ(m_platform.application().keepAwake(), onArm());
    m_platform.application().setKeepAwake(false);

    // The back key's default action stays the system's.
    EXPECT_FALSE(m_stage->keyDown(runtime::Key::Back));
    EXPECT_EQ(sounds(), stopAll());
    EXPECT_EQ(m_platform.application().keepAwake(), onArm());
    m_platform.application().setKeepAwake(false);

    EXPECT_FALSE(m_stage->keyDown(runtime::Key::Other));
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    EXPECT_FALSE(m_platform.application().keepAwake());
    EXPECT_FALSE(m_platform.application().exitRequested());
}

TEST_P(QuitButtonTest, ItsHandlersEndWhenTheMenuIsLeft) {
    // Taken while the button exists, because after the jump quitButton() finds nothing and the
    // handler lists still have to be asked about this owner.
    const auto owner = quitButton().get()->anchor();
    // Shows that ARM had a handler to lose; otherwise the checks after the jump would prove
    // nothing.
    EXPECT_EQ(m_stage->deactivateHandlers().contains(owner, "onDeactivate"), onArm());
    m_stage->root()->gotoAndStop("Level_1");
    EXPECT_FALSE(quitButton());
    EXPECT_FALSE(m_stage->activateHandlers().contains(owner, "onActivate"));
    EXPECT_FALSE(m_stage->deactivateHandlers().contains(owner, "onDeactivate"));
    EXPECT_FALSE(m_stage->keyDownHandlers().contains(owner, "onKeyDown"));
}

TEST_P(QuitButtonTest, RegistersOnceHoweverOftenTheMenuComesBack) {
    m_stage->root()->gotoAndStop("Level_1");
    m_stage->root()->gotoAndStop(5);
    m_stage->tick();
    // Called to empty the list, so that sounds made by leaving and coming back are not counted
    // below.
    sounds();
    m_stage->deactivate();
    // The whole list is compared, so a handler registered twice would show on ARM as a second
    // "stopall".
    EXPECT_EQ(sounds(), stopAll());
}

INSTANTIATE_TEST_SUITE_P(Architectures, QuitButtonTest,
                         ::testing::Values("ARM", "x86_64", "arm64", "arm"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace bw::testing
