#include "app/bouncewick/Program.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "app/bouncewick/AssetsFolder.h"
#include "app/bouncewick/DesktopSettings.h"
#include "app/bouncewick/DesktopShell.h"
#include "app/bouncewick/GameWindow.h"
#include "app/bouncewick/ScriptReplay.h"
#include "drawing/ArtLibrary.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/NativePlatform.h"
#include "platform/native/sdl/SdlVideo.h"
#include "platform/native/sdl/UserFolder.h"
#include "platform/native/sdl/Window.h"
#include "platform/native/sdl/WindowError.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::app {

using platform::native::NativePlatform;
using platform::native::SdlVideo;
using platform::native::UserFolder;
using platform::native::Window;
using platform::native::WindowError;

namespace {

using Clock = std::chrono::steady_clock;

/// The seed of a script without one: bouncewick-sim's, so that its scripts play the same here.
constexpr std::uint64_t kScriptSeed = platform::headless::HeadlessPlatform::Options::kDefaultSeed;

/// The web site of the banner: the one asked for, else the build's. A build's own house pages
/// are read from the assets the game found, so that an installed game shows its installed copy.
std::string siteOf(const CommandLine::Options& options, const std::filesystem::path& assets) {
    if (!options.site.empty()) {
        return options.site;
    }
    const std::string site = shell::defaultSite();
    if (site == "file://" + (shell::defaultAssetsFolder() / "site").string()) {
        return "file://" + (assets / "site").string();
    }
    return site;
}

/// Set to anything, the window writes once when its first frame is presented, for measuring
/// start-up: the wall clock (which a script compares with the moment it started the program)
/// and the time since the program began.
constexpr const char* kFirstFrameVariable = "BOUNCEWICK_FIRST_FRAME";

}  // namespace

Program::Program(std::ostream& out, std::ostream& errors)
    : m_out(out), m_errors(errors), m_started(Clock::now()) {}

int Program::run(const std::vector<std::string>& arguments) {
    const CommandLine line = CommandLine::parse(arguments);
    switch (line.action()) {
        case CommandLine::Action::Help:
            m_out << CommandLine::usage();
            return 0;
        case CommandLine::Action::Version:
            m_out << "bouncewick " BW_VERSION "\n";
            return 0;
        case CommandLine::Action::Fail:
            m_errors << line.error() << "\n\n" << CommandLine::usage();
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    try {
        return play(line.options());
    } catch (const std::exception& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
        return 1;
    }
}

struct Program::Assets {
    runtime::LayoutLibrary layouts;
    /// Why the layouts could not be read; empty when they were.
    std::string layoutFault;
    drawing::ArtLibrary art;
    /// What reading the art had to say, written where the window starts drawing it.
    std::string artErrors;
    /// The display, opened while the assets were read; empty without one.
    std::unique_ptr<SdlVideo> video;
};

int Program::play(const CommandLine::Options& options) {
    const std::filesystem::path assets = AssetsFolder::find(options.assets);
    // Reading the layouts and the art takes about as long as SDL takes to reach the display, so
    // the two are done side by side; where no thread can be made, they are read here after it.
    auto reading = std::async(std::launch::async | std::launch::deferred, [assets] {
        auto read = std::make_unique<Assets>();
        try {
            read->layouts.loadFolder(assets / "symbols");
        } catch (const runtime::LayoutError& fault) {
            read->layoutFault = fault.what();
            return read;
        }
        std::ostringstream artErrors;
        read->art = drawing::ArtLibrary::load(assets / "art", artErrors);
        read->artErrors = artErrors.str();
        return read;
    });
    std::string noVideo;
    std::unique_ptr<SdlVideo> video;
    try {
        video = std::make_unique<SdlVideo>();
    } catch (const WindowError& fault) {
        noVideo = fault.what();
    }
    const std::unique_ptr<Assets> read = reading.get();
    if (!read->layoutFault.empty()) {
        m_errors << "bouncewick: " << read->layoutFault << '\n';
        return 2;
    }
    const std::filesystem::path symbols = assets / "symbols";
    const runtime::SymbolLayout* rootLayout = read->layouts.find(shell::kRootSymbol);
    if (!rootLayout) {
        m_errors << "bouncewick: " << symbols.string() << " has no layout for the root symbol "
                 << shell::kRootSymbol << '\n';
        return 2;
    }
    if (!options.startLabel.empty() && !rootLayout->frameOf(options.startLabel)) {
        m_errors << "bouncewick: the root has no frame labelled '" << options.startLabel << "'\n";
        return 2;
    }
    // Before anything is written: without a display the run ends here.
    if (!video) {
        m_errors << "bouncewick: " << noVideo << '\n';
        return 1;
    }
    read->video = std::move(video);
    return show(*read, assets, options);
}

int Program::show(Assets& read, const std::filesystem::path& assets,
                  const CommandLine::Options& options) {
    const runtime::LayoutLibrary& layouts = read.layouts;
    const UserFolder folder = UserFolder::open(options.userFolder, m_errors);
    DesktopShell::Files files;
    DesktopSettings settings;
    if (folder.readable()) {
        settings = DesktopSettings::load(folder.file(DesktopSettings::kFileName), m_errors);
    }
    if (folder.usable()) {
        files.settings = folder.file(DesktopSettings::kFileName);
        files.screenshots = folder.file(kScreenshotsFolder);
    }

    std::optional<ScriptReplay> replay;
    if (options.replay) {
        try {
            replay = ScriptReplay::load(*options.replay);
        } catch (const std::invalid_argument& fault) {
            m_errors << "bouncewick: " << fault.what() << '\n';
            return 2;
        }
    }
    const std::uint64_t seed = options.seed ? *options.seed
                               : replay     ? replay->seed().value_or(kScriptSeed)
                                            : std::random_device{}();

    NativePlatform platform(
        {.recordsFile = folder.readable() ? std::optional(folder.file(kRecordsFile)) : std::nullopt,
         .saveRecords = folder.usable(),
         .soundsFolder = assets / "sounds",
         .architecture = options.architecture,
         .seed = seed},
        m_errors);
    runtime::SymbolRegistry registry;
    shell::registerGameSymbols(registry, siteOf(options, assets));
    runtime::Stage stage(platform.platform(), layouts, registry, shell::kRootSymbol);

    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Bouncewick", settings.width, settings.height,
                                          options.fullscreen.value_or(settings.fullscreen));
    } catch (const WindowError& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
        return 1;
    }
    // The window as it opened, so that a size the display could not take is not kept; a mode
    // given for this run only is not remembered.
    const SDL_Point opened = window->windowedSize();
    settings.width = opened.x;
    settings.height = opened.y;
    DesktopShell shell(*window, settings, files, m_errors);
    shell.save();

    m_errors << read.artErrors;
    GameWindow game(*window, platform, stage, shell, std::move(read.art),
                    {.startLabel = options.startLabel,
                     .tickLimit = options.ticks,
                     .replay = std::move(replay),
                     .recordSeed = options.record ? std::optional(seed) : std::nullopt,
                     .reportFirstFrame = std::getenv(kFirstFrameVariable) != nullptr,
                     .started = m_started},
                    m_errors);
    while (game.running()) {
        game.waitForEvent();
        game.frame();
    }
    if (!game.finish(options.record, options.screenshot)) {
        return 1;
    }
    return 0;
}

}  // namespace bw::app
