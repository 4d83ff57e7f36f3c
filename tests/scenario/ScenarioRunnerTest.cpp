/*
 * Runs scripts of simulator commands through ScenarioRunner and compares the printed output, the
 * error output and the exit code with what is expected. Most tests go through runScript, which
 * builds a new runner over a small fixture game, so nothing passes from one run to the next except
 * a records file that both name. TestRoot and TestAdvert turn device events into log lines, texts
 * and platform calls, and the print commands of a script read these back. The exit codes relied on
 * are 0 for a run that held, 1 for a failed expectation or check, and 2 for a script, assets or
 * records that could not be used. The soak tests and the last test build their runners by hand,
 * because they need another entry point or other classes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Network.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/SimOptions.h"
#include "shell/GameSymbols.h"
#include "support/TempFolder.h"

namespace bw::scenario {
namespace {

// The build has to define BW_TEST_DATA_DIR. The fixture game lies in the "game" folder below this
// one, and the broken variants lie beside it.
const std::filesystem::path kData = std::filesystem::path(BW_TEST_DATA_DIR) / "sim";

// The root of the fixture game (tests/data/sim/game): frame 1 wires the device events, frames 2
// and 3 stop, frame 3 wires the "go" button, frame 5 marks the score.
class TestRoot : public runtime::Clip {
public:
    // The Clip base is built first, which is what lets the initialiser of m_probe reach the
    // platform through stage(). The children are looked up inside the frame actions and handlers,
    // not while the constructor runs.
    explicit TestRoot(const runtime::ClipInit& init)
        : Clip(init), m_probe(stage().platform().network.createProbe("https://example.com/ping")) {
        // The answer arrives on a tick after start(), not inside it: "key other" followed by
        // "print log" shows just "probing", and "probe: down" shows up after the next tick.
        m_probe->onStatus([this] { log(m_probe->available() ? "probe: up" : "probe: down"); });
        frame(1, [this] { wireDevice(); });
        // Because of this stop, "tick 3" from the start leaves the root on frame 2. Scripts that
        // need the button therefore go on with "play root" and "tick" to reach frame 3.
        frame(2, [this] { stop(); });
        frame(3, [this] {
            stop();
            wireButton();
        });
        // The action runs whichever way the frame is entered: FrameCommands comes back to it with
        // "prev root" from frame 6 and reads "game on".
        frame(5, [this] { child("score").setText("game on"); });
    }

private:
    // "print log" shows the lines written since the previous "print log", so expected outputs list
    // each line once.
    void log(const std::string& line) { stage().platform().log.write(line); }

    // Runs as the action of frame 1, so nothing here reacts before the first tick. The scripts
    // therefore begin with "tick" before they send device events.
    void wireDevice() {
        auto& platform = stage().platform();
        // The record is read once, when frame 1 runs. A value saved later in the same run does not
        // change this text; the next run that names the same records file shows it.
        child("best").setText(platform.records.read("Best").value_or("none"));
        child("arch").setText(platform.application.architecture());
        // The local name hides the member function stage() from here on, its own initialiser
        // included. That is why this line and the deactivate handler below write this->stage().
        auto& stage = this->stage();
        // Counts ticks, not frames: it goes on while the root is stopped, and the tick that runs
        // frame 1 is counted too. After "tick", "tick 2" and "tick" the text is 1 + 2 + 1 = 4.
        stage.tickHandlers().add(anchor(), "count", [this] { child("ticks").increment(); });
        stage.mouseUpHandlers().add(anchor(), "up", [this] { log("stage up"); });
        stage.activateHandlers().add(anchor(), "on", [this] { log("activated"); });
        // Leaves two traces that scripts can check: "stopall" in "print audio" and "deactivated"
        // in "print log".
        stage.deactivateHandlers().add(anchor(), "off", [this] {
            this->stage().platform().sound.stopAll();
            log("deactivated");
        });
        // "print keys" tells the two branches apart: the back key is reported as "back prevented",
        // the other one as "other default".
        stage.keyDownHandlers().add(anchor(), "keys", [this](runtime::KeyEvent& event) {
            if (event.key == runtime::Key::Back) {
                event.preventDefault();
                log("back");
            } else {
                m_probe->start();
                log("probing");
            }
        });
        // Writes to the same "score" child as the button's random number and the text of frame 5,
        // so a script has to print the score before the next of these events replaces it.
        stage.accelerometerHandlers().add(anchor(), "tilt",
                                          [this](double x) { child("score").setNumber(x); });
    }

    // Gives each input event an effect of its own, so a script can tell from the output which one
    // was delivered.
    void wireButton() {
        using runtime::InputEvent;
        // A reference to the stage's platform, not a copy. The handlers below capture it and run
        // long after this function has returned, so it must not become a local object.
        auto& platform = stage().platform();
        const runtime::Ref go = child("go");
        // Logs first and then jumps, in the script from frame 3 to frame 5, which carries the
        // label "game". While "go" is invisible a click does neither: the log stays empty and the
        // root stays on frame 3.
        go.on(InputEvent::Click, *this, "play", [this] {
            log("go");
            self().gotoAndStop("game");
        });
        // One call stores two records, and "print writes" lists them one per line in this order.
        // The space in "Ann Lee" shows that a value may hold more than one word.
        go.on(InputEvent::TouchBegin, *this, "save", [&platform] {
            platform.records.write({{"Best", "42"}, {"Name", "Ann Lee"}});
        });
        go.on(InputEvent::TouchEnd, *this, "mail",
              [&platform] { platform.launcher.openExternally("mailto:team@example.com"); });
        // The number comes from the values queued by the "random" command, in order: after "random
        // 0.25 0.5" two presses give 0.25 and then 0.5. With nothing queued, the seed decides it.
        go.on(InputEvent::MouseDown, *this, "roll",
              [this, &platform] { child("score").setNumber(platform.random.uniform()); });
        // Ends the application in the middle of a script. The lines after it are not run, and the
        // result is still 0.
        go.on(InputEvent::MouseUp, *this, "quit", [&platform] { platform.application.exit(); });
    }

    std::unique_ptr<platform::ReachabilityProbe> m_probe;
};

// An advert banner: it shows a web view and logs where the page went.
class TestAdvert : public runtime::Clip {
public:
    // The view lives as long as the clip. KeysKeepAwakeAndWebViews relies on this: "print
    // webviews" lists one view on frame 3 and none once the root has gone to frame 5, where the
    // banner is gone.
    explicit TestAdvert(const runtime::ClipInit& init)
        : Clip(init), m_view(stage().platform().network.createWebView()) {
        m_view->onLocationChange(
            [this](const std::string& url) { stage().platform().log.write("advert at " + url); });
    }

    // Lends the view without giving it away: m_view stays the owner, so the pointer must not be
    // deleted or kept beyond the life of the clip.
    [[nodiscard]] platform::WebView* webView() const override { return m_view.get(); }

private:
    std::unique_ptr<platform::WebView> m_view;
};

// Everything one run leaves behind, copied out of the streams so that it outlives the runner.
struct RunResult {
    // 0 when the script held, 1 when an expectation or check failed, 2 when the script, the assets
    // or the records could not be used.
    int code = 0;
    std::string out;
    std::string err;
};

// Plays a script in a game of its own: the registry, the streams and the runner are made anew for
// each call. Problems with the assets or the records file come back the same way as script errors,
// as code 2 with a message in err, so callers need no separate path for them.
RunResult runScript(const std::string& script, const SimOptions& options = {},
                    const std::filesystem::path& assets = kData / "game") {
    runtime::SymbolRegistry classes;
    // The registered names have to match the symbol names in the fixture's layouts; "find Advert",
    // for one, finds the clip at banner.ad.
    classes.add<TestRoot>("Root");
    classes.add<TestAdvert>("Advert");
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRunner runner(options, out, err, classes, assets);
    std::istringstream in(script);
    // Run before the result is put together, because the streams have their full text only once
    // the script has ended.
    const int code = runner.run(in);
    return {code, out.str(), err.str()};
}

// One script with all it must print. The three results are compared whole, so an extra or missing
// line fails the case.
struct ScriptCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::string script;
    std::string out;
    int code;
    std::string err;
};

// GoogleTest finds this function through the namespace of ScriptCase, so the two must stay
// together. Without it a failure would show the parameter as raw bytes instead of its name.
void PrintTo(const ScriptCase& param, std::ostream* os) {
    *os << param.name;
}

class ScenarioScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScenarioScriptTest, PrintsWhatTheGameDid) {
    const auto& param = GetParam();
    const RunResult result = runScript(param.script);
    // All three comparisons are EXPECT, not ASSERT, so one failure still shows the other two, and
    // the error text often explains the wrong output.
    EXPECT_EQ(result.out, param.out);
    EXPECT_EQ(result.err, param.err);
    EXPECT_EQ(result.code, param.code);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScenarioScriptTest,
    ::testing::Values(
        ScriptCase{"FrameCommands",
                   "print root exists\n"
                   "print root frame\n"
                   "tick\n"
                   "print root frame\n"
                   "print root label\n"
                   "print root playing\n"
                   "tick 2\n"
                   "print root frame\n"
                   "print root playing\n"
                   "print banner exists\n"
                   "play root\n"
                   "tick\n"
                   "print root label\n"
                   "print root playing\n"
                   "print banner frame\n"
                   "tick\n"
                   "print banner frame\n"
                   "stop banner\n"
                   "tick\n"
                   "print banner frame\n"
                   "print banner playing\n"
                   "goto root 4 stop\n"
                   "print root label\n"
                   "print banner exists\n"
                   "# back to the menu: its action stops the root again before the next command\n"
                   "goto root menu play\n"
                   "print root frame\n"
                   "print root playing\n"
                   "goto root 99 stop\n"
                   "print root frame\n"
                   "print banner exists\n"
                   "prev root\n"
                   "print root frame\n"
                   "print score text\n"
                   "next root\n"
                   "next root\n"
                   "print root frame\n"
                   "goto nowhere 2 play\n"
                   "goto score 2 play\n"
                   "goto root nolabel play\n"
                   "print root frame\n"
                   "print root playing\n",
                   "root exists = false\n"
                   "root frame = \n"
                   "root frame = 1\n"
                   "root label = intro\n"
                   "root playing = true\n"
                   "root frame = 2\n"
                   "root playing = false\n"
                   "banner exists = false\n"
                   "root label = menu\n"
                   "root playing = false\n"
                   "banner frame = 1\n"
                   "banner frame = 2\n"
                   "banner frame = 2\n"
                   "banner playing = false\n"
                   "root label = \n"
                   "banner exists = true\n"
                   "root frame = 3\n"
                   "root playing = false\n"
                   "root frame = 6\n"
                   "banner exists = false\n"
                   "root frame = 5\n"
                   "score text = game on\n"
                   "root frame = 6\n"
                   "root frame = 6\n"
                   "root playing = false\n",
                   0, ""},
        ScriptCase{"PropertiesAndSetters",
                   "tick\n"
                   "goto root menu stop\n"
                   "print go frame\n"
                   "print go text\n"
                   "print go symbol\n"
                   "print go bounds\n"
                   "print score frame\n"
                   "print score label\n"
                   "print score playing\n"
                   "print score x\n"
                   "print score y\n"
                   "print score visible\n"
                   "print score text\n"
                   "print score symbol\n"
                   "print score bounds\n"
                   "print ticks visible\n"
                   "print banner symbol\n"
                   "print banner.caption text\n"
                   "print banner.ad bounds\n"
                   "print banner bounds\n"
                   "set banner x 0.5\n"
                   "set banner y -20\n"
                   "print banner bounds\n"
                   "print banner.dot x\n"
                   "set score x 1e3\n"
                   "set score y -0.125\n"
                   "print score x\n"
                   "print score y\n"
                   "set banner.caption text  two  spaces \n"
                   "print banner.caption text\n"
                   "set banner.caption text\n"
                   "print banner.caption text\n"
                   "set score visible false\n"
                   "print score visible\n"
                   "print nothing.here exists\n"
                   "print nothing.here x\n"
                   "print banner.nothing symbol\n",
                   "go frame = 1\n"
                   "go text = \n"
                   "go symbol = \n"
                   "go bounds = 50 300 170 340\n"
                   "score frame = \n"
                   "score label = \n"
                   "score playing = \n"
                   "score x = 100\n"
                   "score y = 5\n"
                   "score visible = true\n"
                   "score text = 0\n"
                   "score symbol = \n"
                   "score bounds = 100 5 140 25\n"
                   "ticks visible = false\n"
                   "banner symbol = Banner\n"
                   "banner.caption text = Hello world\n"
                   "banner.ad bounds = \n"
                   "banner bounds = 10 20 315 70\n"
                   "banner bounds = 0.5 -20 305.5 30\n"
                   "banner.dot x = 300\n"
                   "score x = 1000\n"
                   "score y = -0.125\n"
                   "banner.caption text =  two  spaces \n"
                   "banner.caption text = \n"
                   "score visible = false\n"
                   "nothing.here exists = false\n"
                   "nothing.here x = \n"
                   "banner.nothing symbol = \n",
                   0, ""},
        ScriptCase{"InputDeviceAndNetworkEvents",
                   "tick\n"
                   "print best text\n"
                   "tick 2\n"
                   "play root\n"
                   "tick\n"
                   "print ticks text\n"
                   "print audio\n"
                   "print audio\n"
                   "find Dot\n"
                   "find Advert\n"
                   "find Nothing\n"
                   "touchbegin go\n"
                   "print writes\n"
                   "print writes\n"
                   "print records\n"
                   "touchend go\n"
                   "print opened\n"
                   "random 0.25 0.5\n"
                   "mousedown go\n"
                   "print score text\n"
                   "mousedown go\n"
                   "print score text\n"
                   "acc -1.5\n"
                   "print score text\n"
                   "stageup\n"
                   "app activate\n"
                   "app deactivate\n"
                   "key back\n"
                   "key other\n"
                   "print log\n"
                   "tick\n"
                   "print log\n"
                   "site up\n"
                   "key other\n"
                   "tick\n"
                   "print log\n"
                   "print audio\n"
                   "location banner.ad https://ads.example.com/landing\n"
                   "location nowhere https://ads.example.com/other\n"
                   "print log\n"
                   "set go visible false\n"
                   "click go\n"
                   "print log\n"
                   "print root frame\n"
                   "set go visible true\n"
                   "click go\n"
                   "print root frame\n"
                   "print score text\n"
                   "print log\n"
                   "mouseup go\n"
                   "print root frame\n"
                   "expect root frame 1\n",
                   "best text = none\n"
                   "ticks text = 4\n"
                   "start MenuMusic loops=999 volume=0.5\n"
                   "banner.dot\n"
                   "dotB\n"
                   "banner.ad\n"
                   "write Best = 42\n"
                   "write Name = Ann Lee\n"
                   "Best = 42\n"
                   "Name = Ann Lee\n"
                   "mailto:team@example.com\n"
                   "score text = 0.25\n"
                   "score text = 0.5\n"
                   "score text = -1.5\n"
                   "stage up\n"
                   "activated\n"
                   "deactivated\n"
                   "back\n"
                   "probing\n"
                   "probe: down\n"
                   "probing\n"
                   "probe: up\n"
                   "stopall\n"
                   "advert at https://ads.example.com/landing\n"
                   "no child 'nowhere' on any frame of Root: a misspelt name in the code or the "
                   "layout?\n"
                   "root frame = 3\n"
                   "root frame = 5\n"
                   "score text = game on\n"
                   "go\n"
                   "application ended\n",
                   0, ""},
        ScriptCase{"KeysKeepAwakeAndWebViews",
                   "tick\n"
                   "print keys\n"
                   "key back\n"
                   "key other\n"
                   "key back\n"
                   "print keys\n"
                   "print keys\n"
                   "print awake\n"
                   "print webviews\n"
                   "tick 2\n"
                   "play root\n"
                   "tick\n"
                   "print webviews\n"
                   "goto root 5 stop\n"
                   "print webviews\n",
                   "back prevented\n"
                   "other default\n"
                   "back prevented\n"
                   "awake = false\n"
                   "webview detached 0 0 0 0\n",
                   0, ""},
        ScriptCase{"FirstFailedExpectationEndsTheRun",
                   "# expectations that hold print nothing\n"
                   "tick\n"
                   "expect root label intro\n"
                   "expect banner frame \n"
                   "expect banner frame\n"
                   "\n"
                   "tick 3\n"
                   "play root\n"
                   "tick\n"
                   "expect banner.caption text Hello world\n"
                   "expect go bounds 50 300 170 340\n"
                   "expect root frame 4\n"
                   "print root frame\n",
                   "", 1, "line 12: expect root frame: wanted \"4\", got \"3\"\n"},
        ScriptCase{"CarriageReturnsAreDropped",
                   "tick\r\nexpect root label intro\r\nprint root label\r\n",
                   "root label = intro\n", 0, ""},
        ScriptCase{"ByteOrderMarkAtTheStartIsSkipped",
                   "\xEF\xBB\xBFtick\nexpect root label intro\nprint root label\n",
                   "root label = intro\n", 0, ""}),
    [](const auto& test) { return std::string(test.param.name); });

class ScenarioUnreadableLineTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioUnreadableLineTest, StopsWithTheLineAndWhy) {
    const std::string& line = GetParam();
    const RunResult result = runScript("tick\n# a comment\n" + line + "\nprint root exists\n");
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.out, "");
    const std::string prefix = "line 3: cannot read: " + line + " (";
    // Only the part up to the opening bracket is fixed. The reason that follows may be reworded
    // without breaking the test, and the whole message is shown on failure.
    EXPECT_EQ(result.err.substr(0, prefix.size()), prefix) << result.err;
}

// Close neighbours of these lines are valid. "set score x" needs a value, while "set
// banner.caption text" without one clears the text. "expect root" lacks a property, while "expect
// banner frame" expects an empty value. "random 1" is refused although 0.25 and 0.5 are taken.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioUnreadableLineTest,
    ::testing::Values("tick -1", "tick 0x", "tick 1 2", "jump root", "play", "play root now",
                      "goto root 3", "goto root 3 run", "set score x abc", "set score x",
                      "set score y inf", "set score visible maybe", "set score width 3", "click",
                      "stageup now", "acc", "acc 1,5", "app pause", "key enter", "site sideways",
                      "random", "random 1", "random 0.5 x", "find", "location banner.ad",
                      "print everything", "print root colour", "print root frame now",
                      "expect root", "expect root colour red", "check now"),
    [](const auto& test) {
        // GoogleTest takes only letters, digits and underscores in a name and wants each name
        // once. The index keeps names apart when two lines differ only in punctuation: "tick -1",
        // the first, becomes "0tick__1".
        std::string name = std::to_string(test.index);
        for (const char c : test.param) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The fixture game with a fault to find: pressing "go" stores a text cut inside a letter.
class BreakingRoot : public TestRoot {
public:
    // TestRoot's constructor has already run here, so the probe and the device events of frame 1
    // work as in the plain fixture.
    explicit BreakingRoot(const runtime::ClipInit& init) : TestRoot(init) {
        frame(3, [this] {
            stop();
            // In UTF-8 the byte C3 opens a two-byte letter, so a text that ends with it is
            // invalid. The text is stored only on a click, so a soak has to reach frame 3 and
            // press the button to meet the fault.
            child("go").on(runtime::InputEvent::Click, *this, "break",
                           [this] { child("score").setText("caf\xC3"); });
        });
    }
};

TEST(ScenarioRunnerTest, CheckFailsAtATextThatIsNotUtf8) {
    const RunResult result =
        runScript("tick\ncheck\nset score text caf\xC3\ncheck\nprint root exists\n");
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "line 4: check: score holds a text that is not UTF-8\n");
}

TEST(ScenarioRunnerTest, SoakPlaysCleanAcrossSessionsAndCountsTheTicks) {
    runtime::SymbolRegistry classes;
    classes.add<TestRoot>("Root");
    classes.add<TestAdvert>("Advert");
    std::ostringstream out;
    std::ostringstream err;
    SimOptions options;
    // The seed is fixed so that each run of this test plays the same inputs.
    options.seed = 7;
    ScenarioRunner runner(options, out, err, classes, kData / "game");
    const auto script = std::filesystem::path(::testing::TempDir()) / "soak-clean.sim";
    // A script left by an earlier run would make the last check of this test fail, so it is
    // cleared first. Removing a file that does not exist is not an error.
    std::filesystem::remove(script);
    // The fixture's "go" ends the application on a mouse up: the soak plays on in new sessions.
    EXPECT_EQ(runner.soak(3000, script), 0) << err.str();
    // The count is that of all sessions together: 3000 asked for, 3000 reported.
    EXPECT_TRUE(out.str().starts_with("soak: 3000 ticks played, ")) << out.str();
    EXPECT_NE(out.str().find(" menu"), std::string::npos) << out.str();
    // The soak writes a script only when it has found a fault.
    EXPECT_FALSE(std::filesystem::exists(script));
}

// Checks both halves of the soak's promise: a fault is found and reported, and the script it
// writes leads a new runner to the same fault.
TEST(ScenarioRunnerTest, SoakFaultWritesAScriptThatReproducesIt) {
    runtime::SymbolRegistry classes;
    classes.add<BreakingRoot>("Root");
    classes.add<TestAdvert>("Advert");
    const auto script = std::filesystem::path(::testing::TempDir()) / "soak-fault.sim";
    std::filesystem::remove(script);
    SimOptions options;
    options.seed = 3;
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRunner runner(options, out, err, classes, kData / "game");
    // The tick count is an upper limit, large enough for this seed to press "go". ASSERT is used
    // because the steps below make no sense without a fault and its script.
    ASSERT_EQ(runner.soak(100000, script), 1) << out.str();
    EXPECT_NE(err.str().find("score holds a text that is not UTF-8"), std::string::npos)
        << err.str();
    ASSERT_TRUE(std::filesystem::exists(script));

    std::ostringstream replayOut;
    std::ostringstream replayErr;
    // The replay gets the same options and classes as the soak. With the plain TestRoot the click
    // would not store the broken text.
    ScenarioRunner replay(options, replayOut, replayErr, classes, kData / "game");
    EXPECT_EQ(replay.runFile(script), 1);
    // The "check: " in front shows that the replay failed at a check command, and not at a line it
    // could not read.
    EXPECT_NE(replayErr.str().find("check: score holds a text that is not UTF-8"),
              std::string::npos)
        << replayErr.str();
}

// The message quotes the line it refuses, so without a limit the error output would grow to the
// size of the line. The three lines cover a long argument, a number far too large for any integer
// type, and a single word without spaces.
TEST(ScenarioRunnerTest, HugeUnreadableLineIsQuotedShort) {
    for (const std::string& line :
         {"jump " + std::string(50 * 1024 * 1024, 'x'),
          "tick " + std::string(10 * 1024 * 1024, '9'), std::string(10 * 1024 * 1024, 'j')}) {
        const RunResult result = runScript("tick\n" + line + "\n");
        EXPECT_EQ(result.code, 2);
        // Only the start of the message is shown on failure, or a broken limit would pour
        // megabytes into the test log.
        EXPECT_LT(result.err.size(), 400U) << result.err.substr(0, 400);
        EXPECT_TRUE(result.err.starts_with("line 2: cannot read: ")) << result.err.substr(0, 400);
    }
}

// An unreadable script could pass for one with no lines, which would end with 0 and hide the
// mistake. Both ways in are covered: runFile with a path and run with a stream.
TEST(ScenarioRunnerTest, ScriptThatCannotBeReadIsAFailureNotAnEmptyPass) {
    runtime::SymbolRegistry classes;
    classes.add<TestRoot>("Root");
    const auto folder = std::filesystem::path(::testing::TempDir()) / "scenario-a-folder";
    std::filesystem::create_directories(folder);
    struct Case {
        std::filesystem::path script;
        const char* message;
    };
    // "absent.sim" must not exist, so nothing should be written to this folder.
    for (const auto& [script, message] : {Case{folder, "is a folder, not a script"},
                                          Case{folder / "absent.sim", "cannot open the script"}}) {
        std::ostringstream out;
        std::ostringstream err;
        ScenarioRunner runner({}, out, err, classes, kData / "game");
        EXPECT_EQ(runner.runFile(script), 2) << script;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
    // A stream that fails while being read: reading a folder.
    std::ifstream stream(folder);
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRunner runner({}, out, err, classes, kData / "game");
    // Here the runner has no path to look at, so it has to notice from the stream itself that the
    // reading failed.
    EXPECT_EQ(runner.run(stream), 2);
    EXPECT_NE(err.str().find("cannot read the script"), std::string::npos) << err.str();
}

// The print would succeed in a working game, so the empty output shows that the script was not
// started.
TEST(ScenarioRunnerTest, BadAssetsStopTheRunBeforeTheScript) {
    struct Case {
        const char* folder;
        const char* message;
    };
    // Each message names what is wrong: the layout file, the root symbol or the folder. No folder
    // called "absent" may be added to the test data.
    for (const auto& [folder, message] :
         {Case{"badlayout", "Root.json"}, Case{"noroot", "root symbol Root"},
          Case{"absent", "no such folder"}}) {
        const RunResult result = runScript("print root exists\n", {}, kData / folder);
        EXPECT_EQ(result.code, 2) << folder;
        EXPECT_EQ(result.out, "") << folder;
        EXPECT_NE(result.err.find(message), std::string::npos) << folder << ": " << result.err;
    }
}

TEST(ScenarioRunnerTest, LayoutsNestedPastTheLimitStopTheRunBeforeTheStageIsBuilt) {
    // A chain of symbols one deeper than the layouts allow: the stage, and the check that walks
    // it, would recurse once for each.
    const testing::TempFolder assets;
    std::filesystem::create_directories(assets / "symbols");
    // With the limit at 64 this makes 65 symbols, Root and S1 to S64, which is the shortest chain
    // that breaks it.
    const int length = runtime::LayoutLibrary::kNesting + 1;
    for (int i = 0; i < length; ++i) {
        const std::string symbol = i == 0 ? "Root" : std::string("S").append(std::to_string(i));
        // Each file but the last names the next symbol as its child "c": Root.json holds S1,
        // S1.json holds S2, and S64.json has no children. The stream is a temporary, so each file
        // is closed and complete before the next one is begun.
        std::ofstream(assets / "symbols" / (symbol + ".json"))
            << R"({"symbol": ")" << symbol << '"'
            << (i + 1 < length ? R"(, "children": [{"name": "c", "symbol": "S)" +
                                     std::to_string(i + 1) + R"("}])"
                               : "")
            << '}';
    }
    const RunResult result = runScript("print root exists\ncheck\n", {}, assets.path());
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.out, "");
    // Root counts as the first level, so S63 is the 64th and its child S64 the 65th; the error is
    // reported at S63, the parent. The numbers are written out here and must be changed along with
    // kNesting.
    EXPECT_EQ(result.err, (assets / "symbols" / "S63.json").string() +
                              ": symbol S63: Root nests symbols 65 deep through child \"c\", "
                              "over the limit of 64\n");
}

TEST(ScenarioRunnerTest, OptionsReachThePlatform) {
    SimOptions options;
    options.architecture = "ARM";
    // Works like a "site up" command before the first line. Without it the probe would answer
    // "probe: down", as it does in InputDeviceAndNetworkEvents.
    options.siteUp = true;
    const RunResult result =
        runScript("tick\nprint arch text\nkey other\ntick\nprint log\n", options);
    EXPECT_EQ(result.out, "arch text = ARM\nprobing\nprobe: up\n");
    EXPECT_EQ(result.code, 0);
}

TEST(ScenarioRunnerTest, RecordsFileIsSharedByTheRunsThatNameIt) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "scenario-shared-records";
    // Clears what an earlier run saved, or the first "best text" would not be "none". The folder
    // is not made again here, so the runner has to create it for the file.
    std::filesystem::remove_all(folder);
    SimOptions options;
    options.records = folder / "saved.db";
    const RunResult saving = runScript(
        "tick 3\nplay root\ntick\nprint best text\ntouchbegin go\nprint writes\n", options);
    EXPECT_EQ(saving.out, "best text = none\nwrite Best = 42\nwrite Name = Ann Lee\n");
    EXPECT_EQ(saving.code, 0) << saving.err;

    // In the second run the value is there as soon as frame 1 has run. "print writes" adds
    // nothing, because it lists the writes of this run and not the content of the file.
    const std::string loading = "tick\nprint best text\nprint records\nprint writes\n";
    const RunResult loaded = runScript(loading, options);
    EXPECT_EQ(loaded.out, "best text = 42\nBest = 42\nName = Ann Lee\n");
    EXPECT_EQ(loaded.code, 0) << loaded.err;
    // Without a records file a run starts empty, so the value above can only have come from the
    // file.
    EXPECT_EQ(runScript(loading).out, "best text = none\n");
}

TEST(ScenarioRunnerTest, DamagedRecordsFileIsKeptAsideAndTheRunGoesOnWithAFreshOne) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "scenario-bad-records";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // runner opens the file.
    std::ofstream(folder / "saved.db") << "not a database\n";
    SimOptions options;
    options.records = folder / "saved.db";
    const RunResult result = runScript(
        "tick 3\nplay root\ntick\nprint best text\ntouchbegin go\nprint log\nprint records\n",
        options);
    EXPECT_EQ(result.code, 0) << result.err;
    // One line, on the error output and in the debug log, naming the file and where it went.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find((folder / "saved.db").string()), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("saved.db.damaged-"), std::string::npos) << result.err;
    // "print log" must give exactly the line found on the error output, which is why result.err
    // itself is part of the expected text. The records after it show that saving works in the new
    // file.
    EXPECT_EQ(result.out, "best text = none\n" + result.err + "Best = 42\nName = Ann Lee\n");

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("saved.db.damaged-")) {
            std::ifstream in(entry.path());
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Compares the whole list, so there must be exactly one file set aside, and its content must
    // be unchanged.
    EXPECT_EQ(kept, std::vector<std::string>{"not a database\n"});
    // A second run reads the new file and finds the value the first one saved, so the replacement
    // is a working records file.
    EXPECT_EQ(runScript("tick\nprint best text\n", options).out, "best text = 42\n");
}

TEST(ScenarioRunnerTest, RecordsFileThatCannotBeMadeStopsTheRunBeforeTheScript) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "scenario-no-records";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The path needs "saves" to be a folder. With a plain file of that name in the way, neither
    // the folder nor the records file can be created.
    std::ofstream(folder / "saves") << "a file where the folder should be\n";
    SimOptions options;
    options.records = folder / "saves" / "saved.db";
    const RunResult result = runScript("print root exists\n", options);
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("saved.db"), std::string::npos) << result.err;
}

TEST(ScenarioRunnerTest, TheSeedDecidesTheRandomNumbers) {
    // The script queues no numbers with "random", so the score shown after the mouse down comes
    // from the seeded generator.
    const std::string script = "tick 3\nplay root\ntick\nmousedown go\nprint score text\n";
    SimOptions seven;
    seven.seed = 7;
    SimOptions eight;
    eight.seed = 8;
    const std::string first = runScript(script, seven).out;
    EXPECT_EQ(runScript(script, seven).out, first);
    EXPECT_NE(runScript(script, eight).out, first);
    // The run with default options must differ as well, so this test breaks if the default seed
    // becomes 7.
    EXPECT_NE(runScript(script).out, first);
}

// The game's own classes on a device that reports "ARM", with the site reachable.
TEST(ScenarioRunnerTest, GameOnArmPrintsItsKeysKeepAwakeAndBanner) {
    SimOptions options;
    options.architecture = "ARM";
    options.siteUp = true;
    std::ostringstream out;
    std::ostringstream err;
    // With no registry and no folder given, the runner uses its defaults, here the game itself
    // instead of the fixture.
    ScenarioRunner runner(options, out, err);
    std::istringstream script(
        "tick 6\n"
        "print webviews\n"
        "key back\n"
        "key other\n"
        "print keys\n"
        "print awake\n"
        "app deactivate\n"
        "print awake\n"
        "location myAds.advertNano javascript:alert(1)\n"
        "print opened\n"
        "print webviews\n"
        "print log\n"
        "tick\n"
        "print webviews\n");
    EXPECT_EQ(runner.run(script), 0) << err.str();
    // Expected twice: after the first six ticks and again after the last one. The print between
    // them shows no view, because the location change has removed the advert and the next tick
    // brings it back. The address is built from defaultSite(), so a new site needs no change here.
    const std::string banner =
        "webview attached 0 718 480 80 " + shell::defaultSite() + "/titles/Bouncewick.html\n";
    // On the menu the quit button's back-key handler keeps the screen awake at once.
    EXPECT_EQ(out.str(), banner +
                             "back prevented\n"
                             "other default\n"
                             "awake = true\n"
                             "awake = true\n"
                             "removing advert\n"
                             "launcher: dropped a javascript: address (only http:, https: and "
                             "mailto: are opened)\n" +
                             banner);
}

}  // namespace
}  // namespace bw::scenario
