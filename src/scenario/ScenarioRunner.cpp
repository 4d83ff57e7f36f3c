/*
 * Plays scenario scripts against the game on a headless platform and soaks the game with generated
 * input. start() builds a fresh Session; each line then goes through ScriptLine and
 * ScenarioCommand::parse() to execute(), which offers it to runOnStage() first and handles the
 * rest itself. runLine() answers 0 to go on, 1 for a failed expectation or check, 2 for an
 * unreadable line or no session, and 3 once the application ended. soak() shares parsing and
 * execute(), but plays its ticks itself to look for a fault after each. Results go to m_out,
 * complaints to m_errors.
 */
#include "scenario/ScenarioRunner.h"

#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWebView.h"
#include "platform/native/sqlite/SqliteRecordStore.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Quoted.h"
#include "runtime/Stage.h"
#include "runtime/Value.h"
#include "scenario/RecordingRecordStore.h"
#include "scenario/ScriptLine.h"
#include "scenario/Soak.h"
#include "scenario/StageCommand.h"
#include "shell/GameSymbols.h"

namespace bw::scenario {

// Everything one run of the game owns. Members are built in the order of their declaration and
// destroyed in reverse: the stage comes after the platform and the stores it works on, and goes
// before them. Moving `stage` or `records` up would have them built from members that don't exist
// yet.
struct ScenarioRunner::Session {
    Session(const runtime::LayoutLibrary& layouts, const runtime::SymbolRegistry& classes,
            std::unique_ptr<platform::native::SqliteRecordStore> file,
            std::unique_ptr<platform::headless::HeadlessPlatform> platform)
        : headless(std::move(platform)),
          recordFile(std::move(file)),
          records(recordFile ? static_cast<platform::RecordStore&>(*recordFile)
                             : headless->records()),
          stage(stagePlatform(*headless, records), layouts, classes, shell::kRootSymbol) {
        if (recordFile) {
            // Capturing the raw pointer is enough, as the session owns the store and the function
            // alike. If the store can't list its records, the list is empty.
            allRecords = [store = recordFile.get()] {
                std::map<std::string, std::string> listed;
                for (auto& record : store->all().value_or(std::vector<platform::Record>{})) {
                    // The map sorts the records by name, and emplace keeps the first of two with
                    // the same name.
                    listed.emplace(std::move(record.name), std::move(record.gameinfo));
                }
                return listed;
            };
        } else {
            allRecords = [store = headless.get()] { return store->records().all(); };
        }
    }

    // Copies the headless platform's parts but puts `records` in place of its record store, so
    // that the stage's writes pass through the journal that `print writes` shows.
    static platform::Platform stagePlatform(platform::headless::HeadlessPlatform& headless,
                                            platform::RecordStore& records) {
        const auto parts = headless.platform();
        return platform::Platform{
            .events = parts.events,
            .records = records,
            .sound = parts.sound,
            .network = parts.network,
            .launcher = parts.launcher,
            .accelerometer = parts.accelerometer,
            .application = parts.application,
            .log = parts.log,
            .random = parts.random,
        };
    }

    std::unique_ptr<platform::headless::HeadlessPlatform> headless;
    std::unique_ptr<platform::native::SqliteRecordStore> recordFile;
    // Wraps the record file if there is one, otherwise the headless store.
    RecordingRecordStore records;
    // Lists the stored records for `print records`, whichever store holds them.
    std::function<std::map<std::string, std::string>()> allRecords;
    runtime::Stage stage;
    /// The key-downs since the last `print keys`, as that command prints them.
    std::vector<std::string> keys;
};

namespace {

void printLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        out << line << '\n';
    }
}

// Gives for example "back prevented" or "other default"; `prevented` is what the stage's keyDown()
// returned.
std::string keyLine(runtime::Key key, bool prevented) {
    return std::string(key == runtime::Key::Back ? "back" : "other") +
           (prevented ? " prevented" : " default");
}

// Gives for example "webview attached 10 20 300 200", followed by the location if there is one. A
// view with no viewport shows the values of a default one.
std::string webViewLine(const platform::headless::HeadlessWebView& view) {
    using runtime::value::numberToText;
    const auto place = view.viewport().value_or(platform::headless::HeadlessWebView::Viewport{});
    std::string line = std::string("webview ") + (view.attached() ? "attached " : "detached ") +
                       numberToText(place.x) + ' ' + numberToText(place.y) + ' ' +
                       numberToText(place.width) + ' ' + numberToText(place.height);
    if (!view.location().empty()) {
        line += ' ' + view.location();
    }
    return line;
}

}  // namespace

// Uses the game's own symbols, registered in the body and so in place before start() can hand the
// registry to a session. The assets folder is taken from m_options because `options` has been
// moved from by then.
ScenarioRunner::ScenarioRunner(SimOptions options, std::ostream& out, std::ostream& errors)
    : m_options(std::move(options)),
      m_out(out),
      m_errors(errors),
      m_classes(m_gameClasses),
      m_assets(m_options.assets.value_or(shell::defaultAssetsFolder())) {
    shell::registerGameSymbols(m_gameClasses);
}

// Takes the symbols and the assets folder from the caller; the game's symbols are not registered,
// and the folder in the options has no effect.
ScenarioRunner::ScenarioRunner(SimOptions options, std::ostream& out, std::ostream& errors,
                               const runtime::SymbolRegistry& classes, std::filesystem::path assets)
    : m_options(std::move(options)),
      m_out(out),
      m_errors(errors),
      m_classes(classes),
      m_assets(std::move(assets)) {}

// Defined here because Session is complete only in this file, and deleting the session needs its
// full type.
ScenarioRunner::~ScenarioRunner() = default;

// Sets up a new game and returns false, usually after a message, if it can't. On failure no
// session is left, so a following runLine() answers 2.
bool ScenarioRunner::start() {
    // The old session goes first: it lets go of its record file before the same path is opened
    // again below.
    m_session.reset();
    m_lineNumber = 0;
    const auto folder = m_assets / "symbols";
    // The layouts are loaded once and shared by later sessions. They are stored only after a
    // complete load, so a failed start leaves none behind and the next one tries again.
    if (!m_layouts) {
        auto layouts = std::make_unique<runtime::LayoutLibrary>();
        try {
            layouts->loadFolder(folder);
        } catch (const runtime::LayoutError& error) {
            m_errors << error.what() << '\n';
            return false;
        }
        m_layouts = std::move(layouts);
    }
    // The stage is built from the root symbol, so its absence is reported here, before a session
    // exists.
    if (!m_layouts->find(shell::kRootSymbol)) {
        m_errors << folder.string() << ": no layout of the root symbol " << shell::kRootSymbol
                 << '\n';
        return false;
    }

    auto headless = std::make_unique<platform::headless::HeadlessPlatform>(
        platform::headless::HeadlessPlatform::Options{
            .architecture = m_options.architecture,
            .seed = m_options.seed,
            .siteUp = m_options.siteUp,
        });
    std::unique_ptr<platform::native::SqliteRecordStore> recordFile;
    if (m_options.records) {
        // What opening says (a damaged file kept aside) goes to the error output as well as into
        // the debug log; the run goes on with a fresh store unless none could be made.
        headless->log().setEcho([this](std::string_view line) { m_errors << line << '\n'; });
        recordFile = platform::native::SqliteRecordStore::openOrSetAside(*m_options.records,
                                                                         headless->log());
        // The echo is wanted only while opening. Left on, every later log line would reach the
        // error output as well as `print log`.
        headless->log().setEcho(nullptr);
        if (!recordFile) {
            return false;
        }
    }
    m_session = std::make_unique<Session>(*m_layouts, m_classes, std::move(recordFile),
                                          std::move(headless));
    return true;
}

// Starts a fresh session and returns the body's code, or 2 without calling the body if the start
// failed.
int ScenarioRunner::withSession(const std::function<int(Session&)>& body) {
    return start() ? body(*m_session) : 2;
}

// Runs one line in the current session; start() must have succeeded before. The codes are 0 to go
// on, 1 for a failed expect or check, 2 for a line that can't be read, and 3 when the application
// ended.
int ScenarioRunner::runLine(std::string text) {
    if (!m_session) {
        m_errors << "no game set up\n";
        return 2;
    }
    // Counted before the skip test, so that the numbers in messages match the lines of the script.
    ++m_lineNumber;
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of the command.
    if (m_lineNumber == 1 && text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    const ScriptLine line(std::move(text));
    if (line.skipped()) {
        return 0;
    }
    ScenarioCommand command;
    try {
        command = ScenarioCommand::parse(line);
    } catch (const std::invalid_argument& error) {
        m_errors << "line " << m_lineNumber << ": cannot read: " << runtime::shortened(line.text())
                 << " (" << error.what() << ")\n";
        return 2;
    }
    switch (execute(*m_session, command, m_lineNumber)) {
        case Outcome::Go:
            return 0;
        case Outcome::Failed:
            return 1;
        case Outcome::Ended:
            m_out << "application ended\n";
            return 3;
    }
    return 0;
}

// Null until a start() succeeds. The stage belongs to the session, so the next start() invalidates
// the pointer.
runtime::Stage* ScenarioRunner::stage() {
    return m_session ? &m_session->stage : nullptr;
}

// Plays the whole script in a new session and stops at the first line that fails. An application
// that ends itself is a normal finish: code 3 becomes 0 and the remaining lines are not run.
int ScenarioRunner::run(std::istream& script) {
    if (!start()) {
        return 2;
    }
    std::string text;
    while (std::getline(script, text)) {
        switch (const int result = runLine(std::move(text))) {
            case 0:
                break;
            case 3:
                return 0;
            default:
                return result;
        }
    }
    // getline() also stops at the plain end of the input; only bad() tells a read error from that.
    if (script.bad()) {
        m_errors << "cannot read the script after line " << m_lineNumber << '\n';
        return 2;
    }
    return 0;
}

int ScenarioRunner::runFile(const std::filesystem::path& file) {
    std::error_code error;
    // Some platforms open a folder as a stream without complaint and fail only on reading, hence
    // the check up front. With the error code, a missing file doesn't throw here but falls through
    // to the open check below.
    if (std::filesystem::is_directory(file, error)) {
        m_errors << file.string() << ": is a folder, not a script\n";
        return 2;
    }
    std::ifstream script(file, std::ios::binary);
    if (!script) {
        m_errors << "cannot open the script " << file.string() << '\n';
        return 2;
    }
    return run(script);
}

// Runs one parsed command. An object that isn't there is no error in itself: `print` shows its
// empty value, `location` does nothing, and `expect` fails only if the text differs.
ScenarioRunner::Outcome ScenarioRunner::execute(Session& session, const ScenarioCommand& command,
                                                std::size_t lineNumber) {
    using Verb = ScenarioCommand::Verb;
    auto& stage = session.stage;
    auto& headless = *session.headless;
    const auto ended = [&headless] { return headless.application().exitRequested(); };
    // Looks the path up only when called, as most of the verbs below have no object.
    const auto target = [&] { return stage.find(command.path); };
    // runOnStage() returns true for a command it has dealt with. A key-down is kept from it
    // because the result of keyDown() is needed for `print keys`.
    if (command.verb != Verb::KeyDown && runOnStage(stage, command)) {
        return ended() ? Outcome::Ended : Outcome::Go;
    }
    switch (command.verb) {
        case Verb::Tick:
            for (std::uint64_t done = 0; done < command.count; ++done) {
                stage.tick();
                // Asked after each tick, so "tick 100" stops at the tick in which the game ends
                // the application.
                if (ended()) {
                    return Outcome::Ended;
                }
            }
            break;
        case Verb::Accelerometer:
            headless.accelerometer().emit(command.number);
            break;
        case Verb::KeyDown:
            session.keys.push_back(keyLine(command.key, stage.keyDown(command.key)));
            break;
        case Verb::Site:
            headless.network().setSiteUp(command.flag);
            break;
        case Verb::Random:
            headless.random().force(command.values);
            break;
        case Verb::Find:
            stage.forEach([&](runtime::DisplayObject& object) {
                if (object.symbol() == command.text) {
                    m_out << object.path() << '\n';
                }
            });
            break;
        case Verb::Location:
            if (const auto* object = target().get()) {
                // The cast gives null for an object with no web view, and the command then has no
                // effect.
                if (auto* view =
                        dynamic_cast<platform::headless::HeadlessWebView*>(object->webView())) {
                    view->reportLocationChange(command.text);
                }
            }
            break;
        case Verb::Check:
            if (auto fault = findFault(stage)) {
                m_errors << "line " << lineNumber << ": check: " << *fault << '\n';
                return Outcome::Failed;
            }
            break;
        case Verb::Expect: {
            const std::string actual = propertyText(target(), command.property);
            // An exact comparison of text, so a number must be written as propertyText() prints
            // it: "10" doesn't match "10.0".
            if (actual != command.text) {
                m_errors << "line " << lineNumber << ": expect " << command.path << ' '
                         << propertyName(command.property) << ": wanted \"" << command.text
                         << "\", got \"" << actual << "\"\n";
                return Outcome::Failed;
            }
            break;
        }
        case Verb::Print:
            m_out << command.path << ' ' << propertyName(command.property) << " = "
                  << propertyText(target(), command.property) << '\n';
            break;
        case Verb::PrintAudio:
            // The take calls here and below empty what they print, so each print shows only what
            // has come since the last one. `print records` and `print awake` show the present
            // state instead.
            printLines(m_out, headless.sound().takeEvents());
            break;
        case Verb::PrintWrites:
            for (const auto& record : session.records.takeWrites()) {
                m_out << "write " << record.name << " = " << record.gameinfo << '\n';
            }
            break;
        case Verb::PrintRecords:
            for (const auto& [name, gameinfo] : session.allRecords()) {
                m_out << name << " = " << gameinfo << '\n';
            }
            break;
        case Verb::PrintOpened:
            printLines(m_out, headless.launcher().takeOpened());
            break;
        case Verb::PrintLog:
            printLines(m_out, headless.log().takeLines());
            break;
        case Verb::PrintKeys:
            printLines(m_out, std::exchange(session.keys, {}));
            break;
        case Verb::PrintAwake:
            m_out << "awake = " << (headless.application().keepAwake() ? "true" : "false") << '\n';
            break;
        case Verb::PrintWebViews:
            for (const auto* view : headless.network().liveWebViews()) {
                m_out << webViewLine(*view) << '\n';
            }
            break;
        default:
            // The commands on the stage alone ran above.
            break;
    }
    // The commands above can lead the game to ask for its end too, not just those run on the
    // stage.
    return ended() ? Outcome::Ended : Outcome::Go;
}

}  // namespace bw::scenario

namespace bw::scenario {

// Plays `ticks` ticks of generated input, over as many sessions as that takes. Returns 0 when no
// fault turned up, 1 after writing the `reproduction` script for a fault, and 2 if a session
// couldn't start.
int ScenarioRunner::soak(std::uint64_t ticks, const std::filesystem::path& reproduction) {
    std::uint64_t played = 0;
    std::set<std::string> screens;
    // Made once for all sessions, so a new session doesn't set the input back to the seed.
    SoakInput input(m_options.seed);
    // Each session plays until the game ends the application or the ticks are played; the next
    // one starts the game afresh, so the lines of one session reproduce what happened in it.
    while (played < ticks) {
        // The commands of this session alone, since a replay also begins with a fresh game.
        std::vector<std::string> lines;
        // Writes the script, with the options to run it with in its first line, and returns the
        // soak's code. The tick number covers all sessions: a fault 20 ticks into a session that
        // followed 500 earlier ticks is reported after 520, while the script holds just the last
        // 20.
        const auto fail = [&](const std::string& fault) {
            std::ofstream out(reproduction, std::ios::binary);
            out << "# bouncewick-sim --seed " << m_options.seed
                << (m_options.siteUp ? " --site up" : "")
                << (m_options.architecture.empty() ? "" : " --arch " + m_options.architecture)
                << " " << reproduction.filename().string() << "\n"
                << "# soak fault after " << played << " ticks: " << fault << "\n";
            for (const auto& line : lines) {
                out << line << '\n';
            }
            // Makes the replay run findFault() at the same point, so the script fails there as the
            // soak did.
            out << "check\n";
            m_errors << "soak: " << fault << " after " << played << " ticks; the script "
                     << reproduction.string() << " reproduces it\n";
            return 1;
        };
        const int code = withSession([&](Session& session) {
            auto& stage = session.stage;
            while (played < ticks) {
                // The input arrives as script text and goes through the usual parser, so the line
                // kept for the script is the very one that was played.
                const std::string text = input.next(stage);
                const ScenarioCommand command = ScenarioCommand::parse(ScriptLine(text));
                // Ticks are left to the loop below, because execute() would play them all without
                // looking for faults in between.
                if (command.verb != ScenarioCommand::Verb::Tick) {
                    lines.push_back(text);
                    const Outcome outcome = execute(session, command, lines.size());
                    if (outcome == Outcome::Ended) {
                        // Ends only this session; the outer loop starts another if ticks remain.
                        return 0;
                    }
                    if (auto fault = findFault(stage)) {
                        return fail(*fault);
                    }
                    continue;
                }
                // Ticks one by one, so that the script stops at the tick that broke.
                lines.emplace_back("tick");
                // Also stops at the total: with 98 of 100 ticks played, a command for 5 plays 2
                // and leaves two "tick" lines, the one added above and one from the loop.
                for (std::uint64_t done = 0; done < command.count && played < ticks; ++done) {
                    if (done > 0) {
                        lines.emplace_back("tick");
                    }
                    stage.tick();
                    ++played;
                    // The root clip's label serves as the name of the screen. The set counts each
                    // one once, however often it is visited.
                    if (const auto* root = stage.root(); root && !root->currentLabel().empty()) {
                        screens.insert(root->currentLabel());
                    }
                    // Looked for before the exit request, so a fault in the very tick that ends
                    // the application is still reported.
                    if (auto fault = findFault(stage)) {
                        return fail(*fault);
                    }
                    if (session.headless->application().exitRequested()) {
                        return 0;
                    }
                }
            }
            return 0;
        });
        // Zero means the session ended or the ticks ran out, and the loop condition tells which.
        // Anything else, a fault or a failed start, ends the soak without the summary.
        if (code != 0) {
            return code;
        }
    }
    m_out << "soak: " << played << " ticks played, " << screens.size() << " screens visited:";
    for (const auto& screen : screens) {
        m_out << ' ' << screen;
    }
    m_out << '\n';
    return 0;
}

}  // namespace bw::scenario
