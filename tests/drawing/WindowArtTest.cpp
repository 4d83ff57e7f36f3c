/*
 * Checks the way from a manifest of SVG files to pixels on the stage: what the loader accepts and
 * what it says of the rest, which art an object gets, and how art is rasterised, kept, cut into
 * pieces and blended. The loader's tests write a temporary folder and compare the library's size
 * and the error text. The drawing tests share a fixture: its SetUp makes the stage and the art,
 * target() must then make the surface and its renderer before a StageRenderer uses them, and at()
 * reads the surface back. A test that wants other art rewrites the manifest before it loads the
 * library. The cache's own tests ask ArtCache for art directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include "drawing/ArtCache.h"
#include "drawing/ArtLibrary.h"
#include "drawing/StageRenderer.h"
#include "platform/StageSize.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/SdlHandles.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::drawing {
namespace {

namespace fs = std::filesystem;
using platform::native::SdlRenderer;
using platform::native::SdlSurface;

// Opaque from edge to edge, so a pixel read anywhere inside shows pure red. The fixtures make
// their blue file by replacing the seven characters "#ff0000" in this text.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

/// The red square with a comment that makes it `bytes` long.
std::string paddedSquare(std::size_t bytes) {
    const std::string square = kSquare;
    const std::size_t end = square.rfind("</svg>");
    // The 7 is the length of "<!--" and "-->" together, so the x's fill exactly what remains.
    // `bytes` must be at least the square's own length plus 7, or the unsigned subtraction wraps
    // round to a huge count.
    return square.substr(0, end) + "<!--" + std::string(bytes - square.size() - 7, 'x') + "-->" +
           square.substr(end);
}

/// A folder of art made for one test: files by name, removed afterwards.
class ArtFolder {
public:
    // The process id keeps test programs that run side by side apart. Two folders alive in one
    // process would share the path, and the second would wipe the first, so a test holds one at a
    // time.
    ArtFolder() : m_folder(fs::temp_directory_path() / ("bw-art-" + std::to_string(getpid()))) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    // Removing the tree deletes a symbolic link itself and does not follow it, so the link to
    // /dev/zero goes and the device stays.
    ~ArtFolder() { fs::remove_all(m_folder); }

    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // file before a library is loaded. Writing a name again replaces its content, which is how
        // tests swap the fixture's manifest for their own.
        std::ofstream(m_folder / name) << text;
    }
    /// Writes the manifest with these entries and a red square as square.svg.
    void manifest(const std::string& entries) const {
        write("square.svg", kSquare);
        // `entries` is the inside of the array: JSON objects separated by commas, without the
        // brackets.
        write("manifest.json", R"({"art": [)" + entries + "]}");
    }
    [[nodiscard]] const fs::path& path() const { return m_folder; }

private:
    fs::path m_folder;
};

// One faulty manifest entry. `what` becomes the test's name, so it must differ from the others;
// `entry` is the JSON put after a good entry; `message` is a part of the line that the loader must
// write about it.
struct BadEntry {
    const char* what;
    const char* entry;
    const char* message;
};

class ArtManifestFaultTest : public ::testing::TestWithParam<BadEntry> {};

TEST_P(ArtManifestFaultTest, LeavesTheEntryOutWithOneLineNamingIt) {
    ArtFolder folder;
    folder.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"");
    folder.write("text.svg", "not a picture");
    // A drawable SVG one byte over the limit, and files that would swamp or hold the reader.
    folder.write("large.svg", paddedSquare(ArtLibrary::kSvgBytes + 1));
    // /dev/zero has no end, and opening a FIFO for reading waits until something opens it for
    // writing. A loader that simply read these files would hang the test instead of failing it.
    fs::create_symlink("/dev/zero", folder.path() / "zero.svg");
    ::mkfifo((folder.path() / "fifo.svg").c_str(), 0600);
    // The good entry comes first, so the faulty one is the second, and entries are counted from 1
    // in the message. The library's size of 1 then shows that one bad entry does not take its
    // neighbour with it.
    folder.manifest(
        std::string(R"({"symbol": "Good", "file": "square.svg", "box": [0, 0, 10, 10]},)") +
        GetParam().entry);
    std::ostringstream errors;
    const ArtLibrary library = ArtLibrary::load(folder.path(), errors);
    EXPECT_EQ(library.size(), 1u);
    const std::string said = errors.str();
    // Each message ends in a newline, so counting newlines counts messages; a fault reported twice
    // would fail here.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("entry 2"), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
}

// Some numbers are chosen to sit just past an edge. The large SVG has 131073 bytes, which is 128 *
// 1024 + 1. The frame 4294967297 is 2^32 + 1, which cut to 32 bits would become 1 and pass as the
// valid range [1, 1]. A box may start up to 100000 from the origin, while its width and height
// stop at 4096.
INSTANTIATE_TEST_SUITE_P(
    Entries, ArtManifestFaultTest,
    ::testing::Values(
        BadEntry{"unknown key",
                 R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 1, 1], "size": 3})",
                 "unknown key \"size\""},
        BadEntry{"no name", R"({"file": "square.svg", "box": [0, 0, 1, 1]})", "names neither"},
        BadEntry{"frames backwards",
                 R"({"symbol": "A", "frames": [5, 2], "file": "square.svg", "box": [0, 0, 1, 1]})",
                 "\"frames\""},
        BadEntry{"box of three", R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 1]})",
                 "\"box\""},
        BadEntry{"empty box", R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 0, 4]})",
                 "width and a height"},
        BadEntry{"missing file", R"({"symbol": "A", "file": "gone.svg", "box": [0, 0, 1, 1]})",
                 "gone.svg cannot be opened"},
        BadEntry{"file of dev zero", R"({"symbol": "A", "file": "zero.svg", "box": [0, 0, 1, 1]})",
                 "zero.svg is a device, not a regular file"},
        BadEntry{"fifo", R"({"symbol": "A", "file": "fifo.svg", "box": [0, 0, 1, 1]})",
                 "fifo.svg is a FIFO, not a regular file"},
        BadEntry{"svg over the limit",
                 R"({"symbol": "A", "file": "large.svg", "box": [0, 0, 1, 1]})",
                 "large.svg is 131073 bytes, over the limit of 128 KiB for an SVG"},
        BadEntry{"box of 100000",
                 R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 100000, 100000]})",
                 "box width 100000 lies outside ±4096, the limit"},
        BadEntry{"box of 3e9", R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 10, 3e9]})",
                 "box height 3000000000.0 lies outside ±4096, the limit"},
        BadEntry{"box of 1e308",
                 R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 1e308, 10]})",
                 "box width 1e+308 lies outside ±4096, the limit"},
        BadEntry{"box far away",
                 R"({"symbol": "A", "file": "square.svg", "box": [-1e12, 0, 10, 10]})",
                 "box x -1000000000000.0 lies outside ±100000, the limit"},
        BadEntry{"scroll rate past the limit",
                 R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 10, 10],
                     "scroll": {"clip": "c", "rate": 1e300}})",
                 "rate 1e+300 lies outside ±100000, the limit"},
        BadEntry{"frames past int",
                 R"({"symbol": "A", "frames": [1, 4294967297], "file": "square.svg",
                     "box": [0, 0, 1, 1]})",
                 "\"frames\""},
        BadEntry{"no svg", R"({"symbol": "A", "file": "text.svg", "box": [0, 0, 1, 1]})",
                 "not a drawable SVG"},
        BadEntry{"slice too big",
                 R"({"instance": "B", "file": "square.svg", "box": [0, 0, 10, 10], "slice": 6})",
                 "\"slice\""},
        BadEntry{
            "fade without clip",
            R"({"symbol": "A", "file": "square.svg", "box": [0, 0, 1, 1], "fade": {"from": 1, "to": 2}})",
            "\"clip\""},
        BadEntry{"none with a file", R"({"symbol": "A", "none": true, "file": "square.svg"})",
                 "\"none\""},
        BadEntry{
            "inset of three",
            R"({"instance": "B", "file": "square.svg", "box": [0, 0, 1, 1], "inset": [1, 2, 3]})",
            "\"inset\""},
        BadEntry{
            "inset below zero",
            R"({"instance": "B", "file": "square.svg", "box": [0, 0, 1, 1], "inset": [0, -1, 0, 0]})",
            "below 0"}),
    [](const ::testing::TestParamInfo<BadEntry>& test) {
        std::string name = test.param.what;
        // GoogleTest does not take spaces in a parameter's name, so "box of three" is registered
        // as "box_of_three".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(ArtManifestTest, AManifestThatIsNoJsonLeavesTheLibraryEmptyWithOneLine) {
    ArtFolder folder;
    // The array and the object are left open, so the parser fails as a whole. No entry can be
    // saved here, unlike a fault inside a single entry.
    folder.write("manifest.json", "{\"art\": [");
    std::ostringstream errors;
    EXPECT_TRUE(ArtLibrary::load(folder.path(), errors).empty());
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("manifest.json"), std::string::npos) << said;
}

TEST(ArtManifestTest, AManifestThatIsNoRegularFileOrTooLargeLeavesTheLibraryEmptyWithOneLine) {
    // `make` is a plain function pointer, which the lambdas below convert to because they capture
    // nothing. `said` is the expected message from the manifest's file name onwards.
    struct Case {
        const char* name;
        void (*make)(const ArtFolder& folder);
        std::string said;
    };
    // The large manifest is valid JSON followed by spaces, so its size is its one fault. The text
    // {"art": []} has 11 characters, and 1048576 + 11 gives the 1048587 bytes in the message.
    const Case cases[] = {
        {"fifo",
         [](const ArtFolder& folder) { ::mkfifo((folder.path() / "manifest.json").c_str(), 0600); },
         "manifest.json is a FIFO, not a regular file; drawing boxes\n"},
        {"large",
         [](const ArtFolder& folder) {
             folder.write("manifest.json",
                          R"({"art": []})" + std::string(ArtLibrary::kManifestBytes, ' '));
         },
         "manifest.json is 1048587 bytes, over the limit of 1 MiB for the art's manifest; "
         "drawing boxes\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Made anew in each turn and removed at its end, so the FIFO of the first case is gone
        // before the second writes a file under the same name.
        const ArtFolder folder;
        each.make(folder);
        std::ostringstream errors;
        EXPECT_TRUE(ArtLibrary::load(folder.path(), errors).empty());
        // Joining the folder with `said` puts the separator before "manifest.json" and leaves the
        // rest of the sentence as it is, so the whole message is compared, prefix and newline
        // included.
        EXPECT_EQ(errors.str(), "bouncewick: " + (folder.path() / each.said).string());
    }
}

TEST(ArtManifestTest, AFontThatIsNoRegularFileIsLeftOutWithOneLine) {
    ArtFolder folder;
    // An absolute path outside the art's own list. The fault costs the library its font alone: the
    // entry beside it is still loaded, and font() is left empty.
    const fs::path fifo = folder.path() / "font.ttf";
    ::mkfifo(fifo.c_str(), 0600);
    folder.write("square.svg", kSquare);
    folder.write("manifest.json",
                 R"({"font": ")" + fifo.string() +
                     R"(", "art": [{"symbol": "A", "file": "square.svg", "box": [0, 0, 1, 1]}]})");
    std::ostringstream errors;
    const ArtLibrary library = ArtLibrary::load(folder.path(), errors);
    EXPECT_EQ(library.size(), 1u);
    EXPECT_TRUE(library.font().empty());
    EXPECT_EQ(errors.str(),
              "bouncewick: " + (folder.path() / "manifest.json").string() + ": the font " +
                  fifo.string() +
                  " is missing or not a regular file; writing in the window's own font\n");
}

TEST(ArtManifestTest, SvgReadPastTheLimitForAllTheArtIsLeftOutEntryByEntry) {
    // Files just under the limit for one, named by more entries than all the art may read.
    ArtFolder folder;
    const std::string svg = paddedSquare(ArtLibrary::kSvgBytes);
    folder.write("big.svg", svg);
    // 16 MiB divided by 128 KiB is 128 entries that fit exactly. With two more the manifest has
    // 130, of which the last two must be left out with a line each. All of them name the same
    // file, so the total has to count a file again for each entry that reads it.
    const std::size_t fit = ArtLibrary::kAllSvgBytes / svg.size();
    std::string entries;
    for (std::size_t i = 0; i < fit + 2; ++i) {
        // The index in the symbol's name, A0, A1 and so on, keeps the entries apart although they
        // share their file and box.
        entries += std::string(i == 0 ? "" : ",") + R"({"symbol": "A)" + std::to_string(i) +
                   R"(", "file": "big.svg", "box": [0, 0, 1, 1]})";
    }
    folder.write("manifest.json", R"({"art": [)" + entries + "]}");
    std::ostringstream errors;
    EXPECT_EQ(ArtLibrary::load(folder.path(), errors).size(), fit);
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("big.svg would take the art's SVG past 16 MiB all told, the limit"),
              std::string::npos)
        << said;
}

TEST(ArtManifestTest, TheGamesOwnManifestIsClean) {
    std::ostringstream errors;
    const ArtLibrary library = ArtLibrary::load(fs::path(BW_ASSETS_DIR) / "art", errors);
    // An empty stream means that the loader had nothing to report about a single entry, so a
    // faulty addition to the game's art fails here with its message. The count below guards
    // against a manifest that is well formed but nearly empty.
    EXPECT_EQ(errors.str(), "");
    EXPECT_GT(library.size(), 100u);
    EXPECT_TRUE(fs::exists(library.font())) << library.font();
}

/// Counts SDL's allocations while it lives; SDL_image's rasteriser takes its memory through them.
class SdlAllocationCount {
public:
    SdlAllocationCount() {
        // The functions in force are saved before they are replaced, because the wrappers call
        // through the saved pointers. Only one counter may live at a time: a second would save the
        // first one's wrappers as the originals, and each wrapper would then call itself without
        // end.
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        s_count = 0;
        // The wrappers pass each call on to the saved allocator, so memory taken before the
        // counter lives can be released during its life, and the other way round. Freeing is not
        // counted and goes straight through.
        SDL_SetMemoryFunctions(
            [](std::size_t size) { return ++s_count, s_malloc(size); },
            [](std::size_t count, std::size_t size) { return ++s_count, s_calloc(count, size); },
            [](void* memory, std::size_t size) { return ++s_count, s_realloc(memory, size); },
            s_free);
    }
    ~SdlAllocationCount() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    // A copy's destructor would put the old functions back while the first counter was still meant
    // to be counting.
    SdlAllocationCount(const SdlAllocationCount&) = delete;
    SdlAllocationCount& operator=(const SdlAllocationCount&) = delete;

    [[nodiscard]] static int count() { return s_count; }

private:
    // Static because SDL's memory functions carry no user pointer, so the wrappers have no object
    // to reach.
    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline SDL_free_func s_free = nullptr;
    static inline int s_count = 0;
};

// Rasterising each file only to see that it draws took most of the game's start-up.
TEST(ArtManifestTest, TheGamesOwnArtIsReadWithoutRasterisingAny) {
    std::ostringstream errors;
    // Must exist before the load, since its constructor sets the count to zero and starts the
    // counting. A count still at 0 afterwards means that no SDL surface was made, so nothing was
    // rasterised.
    const SdlAllocationCount allocations;
    const ArtLibrary library = ArtLibrary::load(fs::path(BW_ASSETS_DIR) / "art", errors);
    EXPECT_EQ(SdlAllocationCount::count(), 0);
    // Without this a library that failed to load would also pass with no allocations.
    EXPECT_GT(library.size(), 100u);
}

// A stage of one root clip "Art" of four frames with a child "named" and a child "other" of the
// symbol "Piece", and a box-only clip "Plain"; the art draws Piece red on frames 1-2 and its
// instance "named" from a second file.
class StageArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_layouts.add(runtime::LayoutLibrary::parse(
            R"({"symbol": "Art", "frames": 4, "children": [
                  {"name": "named", "symbol": "Piece", "x": 100, "y": 100},
                  {"name": "other", "symbol": "Piece", "x": 300, "y": 100},
                  {"name": "plain", "symbol": "Plain", "x": 100, "y": 400}]})",
            "Art"));
        m_layouts.add(runtime::LayoutLibrary::parse(
            R"({"symbol": "Piece", "frames": 2, "shapes": [{"box": [0, 0, 40, 40]}]})", "Piece"));
        m_layouts.add(runtime::LayoutLibrary::parse(
            R"({"symbol": "Plain", "shapes": [{"box": [0, 0, 40, 40]}]})", "Plain"));
        // Called once all three symbols are in, because Art places children of the other two.
        m_layouts.check();
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Art");
        m_stage->tick();
        // Both Pieces are held on frame 1, the one frame that the symbol's art covers. The tests
        // draw without ticking again, so a clip stays on its frame until a test moves it.
        m_stage->find("named").gotoAndStop(1);
        m_stage->find("other").gotoAndStop(1);
        m_folder.write("blue.svg", std::string(kSquare).replace(
                                       std::string(kSquare).find("#ff0000"), 7, "#0000ff"));
        // Both entries match the child "named" on frame 1, and the tests expect the one that names
        // the instance to win. "other" matches the first entry alone, and "plain" matches neither
        // and so is drawn as a box.
        m_folder.manifest(
            R"({"symbol": "Piece", "frames": [1, 1], "file": "square.svg", "box": [0, 0, 40, 40]},
               {"symbol": "Piece", "instance": "named", "file": "blue.svg", "box": [0, 0, 40, 40]})");
    }

    /// A software renderer drawing into a surface of the size, with the stage letterboxed.
    void target(int width, int height) {
        // A target of 480 by 800 shows the stage pixel for pixel, and 1080 by 1800 at 2.25 without
        // bars. A taller one, such as 480 by 900, gets bars above and below.
        m_surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
        SDL_RenderSetLogicalSize(m_renderer.get(), platform::kStageWidth, platform::kStageHeight);
    }

    SDL_Color at(double stageX, double stageY) const {
        // The scale comes from the width alone and no bar is added, so this holds only for targets
        // of the stage's proportions. At 1080 wide, stage x 100.5 becomes 226.125 and so pixel
        // 226.
        const double scale = static_cast<double>(m_surface->w) / platform::kStageWidth;
        SDL_Color colour{};
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) +
                          static_cast<int>(stageY * scale) * m_surface->pitch;
        Uint32 value = 0;
        // Each pixel takes 4 bytes in the 32-bit format that target() asks for. Copying them out
        // avoids reading a Uint32 through a byte pointer.
        std::memcpy(&value, row + static_cast<int>(stageX * scale) * 4, sizeof value);
        SDL_GetRGBA(value, m_surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
        return colour;
    }

    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    platform::headless::HeadlessPlatform m_platform;
    std::unique_ptr<runtime::Stage> m_stage;
    ArtFolder m_folder;
    // Declared before the renderer that draws into it, so that it is destroyed after it.
    SdlSurface m_surface;
    SdlRenderer m_renderer;
};

TEST_F(StageArtTest, DrawsEachObjectsArtForItsFrameAndBoxesWithoutIt) {
    target(480, 800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    // "named" covers 100 to 140 both ways and "other" 300 to 340 across, so these points lie well
    // inside the art. "plain" starts at (100, 400), which puts (120, 420) inside its box and (100,
    // 420) on its left edge.
    EXPECT_EQ(at(120, 120).b, 255) << "the instance's own art";
    EXPECT_EQ(at(320, 120).r, 255) << "the symbol's art on frame 1";
    EXPECT_EQ(at(120, 420).r, StageRenderer::kStageColour.r) << "no art: inside the box is empty";
    EXPECT_EQ(at(100, 420).b, StageRenderer::kClipColour.b) << "no art: the box's outline";

    m_stage->find("other").gotoAndStop(2);
    renderer.draw(*m_stage);
    EXPECT_EQ(at(300, 120).b, StageRenderer::kClipColour.b) << "frame 2 has no art: its box";

    // The switch overrides art that is there: "named" is still on its frame with art, yet its
    // inside shows the stage's colour again.
    renderer.setBoxes(true);
    renderer.draw(*m_stage);
    EXPECT_EQ(at(120, 120).r, StageRenderer::kStageColour.r) << "boxes switched on";
    EXPECT_EQ(errors.str(), "");
}

TEST_F(StageArtTest, RasterisesAtTheWindowsPixelScaleOnceUntilTheScaleChanges) {
    target(1080, 1800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    EXPECT_DOUBLE_EQ(renderer.artCache().scale(), 2.25);
    // Two drawings are visible, red for "other" and blue for "named", and each is rasterised once.
    EXPECT_EQ(renderer.artCache().rasterisations(), 2u);
    // 40 stage pixels at 2.25 are 90 window pixels: every one of them the art's, edge to edge.
    EXPECT_EQ(at(100.5, 100.5).b, 255);
    EXPECT_EQ(at(139.5, 139.5).b, 255);
    renderer.draw(*m_stage);
    renderer.draw(*m_stage);
    EXPECT_EQ(renderer.artCache().rasterisations(), 2u) << "the same scale rasterises nothing";

    // The logical size goes first, because setting it to zero also puts the renderer's scale back
    // to 1 and would undo the 1.5. Both drawings are then made again for the new scale, so the
    // count goes from 2 to 4.
    SDL_RenderSetLogicalSize(m_renderer.get(), 0, 0);
    SDL_RenderSetScale(m_renderer.get(), 1.5f, 1.5f);
    renderer.draw(*m_stage);
    EXPECT_EQ(renderer.artCache().rasterisations(), 4u) << "a new scale rasterises again";
    EXPECT_EQ(errors.str(), "");
}

TEST_F(StageArtTest, LargeArtNotDrawnForAWhileIsLetGoAndSmallArtStays) {
    // Piece's art covers the whole stage (1.5 MB at this scale), Plain's is small.
    m_folder.manifest(
        R"({"symbol": "Piece", "frames": [1, 1], "file": "square.svg", "box": [0, 0, 480, 800]},
           {"symbol": "Plain", "file": "blue.svg", "box": [0, 0, 40, 40]})");
    target(480, 800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    ASSERT_EQ(renderer.artCache().size(), 2u);
    // Neither Piece has art on frame 2 and "plain" is hidden, so from here on no frame draws any
    // of the cached art.
    m_stage->find("named").gotoAndStop(2);
    m_stage->find("other").gotoAndStop(2);
    m_stage->find("plain").setVisible(false);
    // Runs one time fewer than kKeepFrames. The single draw after the loop is the one that
    // completes the count and lets the large art go, which pins the limit to the exact frame.
    for (std::uint64_t frame = 1; frame < ArtCache::kKeepFrames; ++frame) {
        renderer.draw(*m_stage);
    }
    EXPECT_EQ(renderer.artCache().size(), 2u) << "kept through the frames it may come back in";
    renderer.draw(*m_stage);
    EXPECT_EQ(renderer.artCache().size(), 1u) << "the large one is let go, the small one stays";

    m_stage->find("other").gotoAndStop(1);
    renderer.draw(*m_stage);
    // Two drawings at first and the large one again make three; the small one was kept and is not
    // needed for this frame.
    EXPECT_EQ(renderer.artCache().rasterisations(), 3u) << "drawn again, rasterised again";
    EXPECT_EQ(at(320, 400).r, 255);
    EXPECT_EQ(errors.str(), "");
}

// A whole-stage drawing that paints two squares far apart, red near the top left and blue near
// the bottom right, and nothing between them.
constexpr const char* kSparse =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800" viewBox="0 0 480 800">)"
    R"(<rect x="20" y="20" width="40" height="40" fill="#ff0000"/>)"
    R"(<rect x="400" y="700" width="40" height="40" fill="#0000ff"/></svg>)";

// The parameter tells whether the art is mirrored.
class SparseArtTest : public StageArtTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SparseArtTest, LargeArtKeepsOnlyWhatItPaintsAndDrawsItInPlace) {
    const bool flip = GetParam();
    m_folder.write("sparse.svg", kSparse);
    m_folder.manifest(
        std::string(R"({"symbol": "Art", "file": "sparse.svg", "box": [0, 0, 480, 800],
                                      "flip": )") +
        (flip ? "true" : "false") + "}");
    target(1080, 1800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    // Mirrored, the red square stands at 420-460 across and the blue one at 40-80.
    const double red = flip ? 420 : 20;
    // A square 40 wide that starts at x starts at 480 - x - 40 once mirrored: 20 becomes 420 and
    // 400 becomes 40. The heights do not change.
    const double blue = flip ? 40 : 400;
    // The points lie half a stage pixel inside each edge and in the middle, so a piece placed or
    // scaled a little wrong misses one of them.
    for (const double inside : {0.5, 20.0, 39.5}) {
        EXPECT_EQ(at(red + inside, 20 + inside).r, 255) << inside;
        EXPECT_EQ(at(blue + inside, 700 + inside).b, 255) << inside;
    }
    EXPECT_EQ(at(red - 0.5, 40).r, StageRenderer::kStageColour.r) << "nothing left of the square";
    EXPECT_EQ(at(red + 40.5, 40).r, StageRenderer::kStageColour.r) << "nothing right of it";
    EXPECT_EQ(at(blue + 20, 699.5).b, StageRenderer::kStageColour.b) << "nothing above the square";
    EXPECT_EQ(at(240, 400).r, StageRenderer::kStageColour.r) << "nothing between them";
    // The whole drawing would take 7,776,000 bytes, and a twentieth of that is 388,800. Each
    // square is 90 pixels a side, so the two need 64,800 bytes. Two bands of 90 rows kept at full
    // width would take 777,600 and fail, so the empty sides have to go as well as the empty rows.
    const std::size_t whole = std::size_t{1080} * 1800 * 4;
    EXPECT_LT(renderer.artCache().bytes(), whole / 20) << "the empty bands are not kept";
    EXPECT_EQ(errors.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Flips, SparseArtTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "mirrored" : "as_drawn"; });

// One background and one pixel to look at after a frame has been drawn over a spoiled target.
struct Clearing {
    const char* name;
    const char* file;
    int height;
    /// A pixel of the target and the colour that the frame must leave there.
    int x;
    // Counted in the target's own pixels, bars included. In a target 900 high the stage stands on
    // rows 50 to 849, so y 10 lies in the upper bar.
    int y;
    SDL_Color colour;
};

class ClearingTest : public StageArtTest, public ::testing::WithParamInterface<Clearing> {};

TEST_P(ClearingTest, NothingOfTheLastFrameShowsWhereTheBackgroundDoesNotCover) {
    m_folder.write("sparse.svg", kSparse);
    m_folder.manifest(std::string(R"({"symbol": "Art", "file": ")") + GetParam().file +
                      R"(", "box": [0, 0, 480, 800]})");
    target(480, GetParam().height);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    // White is none of the expected colours. It is painted straight onto the surface between two
    // frames, so any pixel that the second frame leaves alone stays white and fails the
    // comparison.
    SDL_FillRect(m_surface.get(), nullptr, SDL_MapRGB(m_surface->format, 255, 255, 255));
    renderer.draw(*m_stage);
    Uint32 value = 0;
    // Read by hand and not through at(), which would take y for a stage coordinate and knows
    // nothing of the bars.
    std::memcpy(&value,
                static_cast<const Uint8*>(m_surface->pixels) + GetParam().y * m_surface->pitch +
                    GetParam().x * 4,
                sizeof value);
    SDL_Color colour{};
    SDL_GetRGBA(value, m_surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    EXPECT_EQ(colour.r, GetParam().colour.r);
    EXPECT_EQ(colour.g, GetParam().colour.g);
    EXPECT_EQ(colour.b, GetParam().colour.b);
    EXPECT_EQ(errors.str(), "");
}

// The cases are art that covers the whole target, the same art between bars that it does not
// reach, and art that is empty at the centre, where the stage's colour has to come through.
INSTANTIATE_TEST_SUITE_P(
    Backgrounds, ClearingTest,
    ::testing::Values(
        Clearing{"opaque_over_everything", "square.svg", 800, 240, 400, {255, 0, 0, 255}},
        Clearing{"opaque_between_bars", "square.svg", 900, 240, 10, StageRenderer::kBarColour},
        Clearing{"see_through", "sparse.svg", 800, 240, 400, StageRenderer::kStageColour}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StageArtTest, OpaqueArtThatFadesIsBlendedAtItsAlphaOverWhatIsBelow) {
    // Blue fades in over red as "named" moves down from 0 to 200.
    m_folder.manifest(
        R"({"symbol": "Art", "file": "square.svg", "box": [0, 0, 480, 800]},
           {"symbol": "Art", "file": "blue.svg", "box": [0, 0, 480, 800],
            "fade": {"clip": "named", "from": 0, "to": 200}})");
    target(480, 800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    struct Case {
        double y;
        int red;
        int blue;
    };
    for (const Case& step : {Case{0, 255, 0}, Case{50, 191, 64}, Case{100, 127, 128},
                             Case{200, 0, 255}, Case{300, 0, 255}}) {
        m_stage->find("named").setY(step.y);
        renderer.draw(*m_stage);
        const SDL_Color colour = at(240, 600);
        // The tolerance of 2 leaves room for rounding in the alpha and in the blend.
        EXPECT_NEAR(colour.r, step.red, 2) << step.y;
        EXPECT_NEAR(colour.b, step.blue, 2) << step.y;
        EXPECT_EQ(colour.g, 0) << step.y;
        // At alpha 0 the blue is not drawn, so the single rasterisation is the red one's.
        if (step.y == 0) {
            EXPECT_EQ(renderer.artCache().rasterisations(), 1u) << "faded out: not rasterised yet";
        }
    }
    // Fully faded in, the blue covers the red, which is no longer drawn and so let go.
    for (std::uint64_t frame = 0; frame <= ArtCache::kKeepFrames; ++frame) {
        renderer.draw(*m_stage);
    }
    // The one left is the blue, since the pixel is still blue. At this size both count as large,
    // so the red goes once it has stayed undrawn for long enough.
    EXPECT_EQ(renderer.artCache().size(), 1u);
    EXPECT_EQ(at(240, 600).b, 255);
    EXPECT_EQ(errors.str(), "");
}

TEST(ArtCacheFormatTest, MakesTexturesInTheFormatDrawnInto) {
    // Into a surface of its own the renderer's first format is taken; into a window, the
    // window's. Blended art keeps the colour channels' order and adds alpha; faded art has none.
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlRenderer intoSurface(SDL_CreateSoftwareRenderer(surface.get()));
    std::ostringstream errors;
    const ArtCache surfaceCache(*intoSurface, errors);
    EXPECT_EQ(surfaceCache.formats().copied, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(surfaceCache.formats().blended, SDL_PIXELFORMAT_ARGB8888);
    // RGB888 is SDL's name for 32 bits with red, green and blue in ARGB8888's order and the top
    // byte unused, so faded art differs from blended art only in having no alpha of its own.
    EXPECT_EQ(surfaceCache.formats().faded, SDL_PIXELFORMAT_RGB888);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The block ends the window and its renderer before the video subsystem is shut down
        // below.
        const platform::native::SdlWindow window(
            SDL_CreateWindow("art", 0, 0, 48, 80, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        const SdlRenderer intoWindow(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(intoWindow) << SDL_GetError();
        const ArtCache windowCache(*intoWindow, errors);
        const Uint32 drawn = SDL_GetWindowPixelFormat(window.get());
        EXPECT_EQ(windowCache.formats().copied, drawn);
        // Expands the format's number into its channel masks, so that the test can compare the
        // order of the channels whatever format the window has. Each one is allocated and has to
        // be freed again.
        SDL_PixelFormat* copied = SDL_AllocFormat(drawn);
        SDL_PixelFormat* blended = SDL_AllocFormat(windowCache.formats().blended);
        SDL_PixelFormat* faded = SDL_AllocFormat(windowCache.formats().faded);
        for (const SDL_PixelFormat* format : {blended, faded}) {
            EXPECT_EQ(format->Rmask, copied->Rmask);
            EXPECT_EQ(format->Bmask, copied->Bmask);
            EXPECT_EQ(format->BytesPerPixel, 4);
        }
        // Alpha sits in the top byte of blended art, beside the window's colour channels; faded
        // art must have no alpha mask at all.
        EXPECT_EQ(blended->Amask, 0xFF000000U);
        EXPECT_EQ(faded->Amask, 0U);
        SDL_FreeFormat(copied);
        SDL_FreeFormat(blended);
        SDL_FreeFormat(faded);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(ArtCacheLimitTest, ArtPastThePixelLimitsIsRasterisedSmallerSaidOnce) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    std::ostringstream errors;
    ArtCache cache(*renderer, errors);
    // Four pixels for each unit of a box, so a box 4096 wide asks for 16384 pixels, twice the
    // limit of a side.
    cache.setScale(4);
    // Drawings of the boxes' proportions that paint a speck, so that little texture is made.
    const auto speck = [](int width, int height) {
        ArtEntry entry;
        // Both drawings 4096 wide get the name speck4096.svg. They differ in their height, and the
        // test expects a message for each of them.
        entry.file = "speck" + std::to_string(width) + ".svg";
        entry.svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
                    R"(" height=")" + std::to_string(height) +
                    R"("><rect x="0" y="0" width="1" height="1" fill="#ff0000"/></svg>)";
        entry.box = runtime::Rect::fromSize(0, 0, width, height);
        return entry;
    };
    struct Case {
        ArtEntry entry;
        int width;
        int height;
    };
    // The first is within the total but too wide, so one half is enough for it. The second would
    // still have 8192 * 8192, about 67 million pixels, after halving, so the total of 16777216
    // rules and brings it to 4096 a side. The third stays at 40 * 4.
    const Case cases[] = {
        {speck(4096, 40), ArtCache::kArtSide, 80},  // 16384 wide: halved
        {speck(4096, 4096), 4096, 4096},            // 268 million pixels: a side a quarter
        {speck(40, 40), 160, 160},                  // small: as it is
    };
    for (const Case& each : cases) {
        const ArtCache::Art* art = cache.get(each.entry);
        ASSERT_NE(art, nullptr) << each.entry.file;
        // These are the sizes of the whole drawing as rasterised, not of the speck that it paints.
        EXPECT_EQ(art->width, each.width) << each.entry.file;
        EXPECT_EQ(art->height, each.height) << each.entry.file;
    }
    EXPECT_EQ(errors.str(),
              "bouncewick: speck4096.svg at 16384x160 pixels is past the limit of 8192 a side "
              "and 16777216 in all; rasterised at 8192x80 and stretched\n"
              "bouncewick: speck4096.svg at 16384x16384 pixels is past the limit of 8192 a side "
              "and 16777216 in all; rasterised at 4096x4096 and stretched\n");
    // At scale 3 the wide drawings still ask for 12288 pixels a side and are past the limit again,
    // yet the count of lines below stays at 2: a new scale does not repeat the message.
    cache.setScale(3);
    for (const Case& each : cases) {
        EXPECT_NE(cache.get(each.entry), nullptr);
    }
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}

TEST_F(StageArtTest, AMissingArtFileLeavesItsObjectABoxWithOneLine) {
    m_folder.manifest(R"({"symbol": "Piece", "file": "gone.svg", "box": [0, 0, 40, 40]})");
    target(480, 800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    // Drawn twice with two Pieces on the stage, so the object could have complained four times.
    // The one line names the file, and the two points lie on the left edges of the boxes drawn in
    // place of the art.
    renderer.draw(*m_stage);
    renderer.draw(*m_stage);
    EXPECT_EQ(at(100, 120).b, StageRenderer::kClipColour.b);
    EXPECT_EQ(at(300, 120).b, StageRenderer::kClipColour.b);
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("gone.svg"), std::string::npos) << said;
}

// A menu of two frames holding plain buttons and a title text, and a clip of another symbol
// holding a button of the same name as one of the menu's: the art picks buttons by the clip
// they are placed in, by the start of their names, and by their parent's frame.
class PlacedArtTest : public StageArtTest {
protected:
    // Takes the place of the base's SetUp and does not call it, so the stage holds these symbols
    // alone. target() and at() work as before.
    void SetUp() override {
        m_layouts.add(runtime::LayoutLibrary::parse(
            R"({"symbol": "Menu", "frames": 2, "children": [
                  {"name": "tile_1", "kind": "button", "x": 40, "y": 40, "box": [0, 0, 40, 40],
                   "text": "1"},
                  {"name": "tile_2", "kind": "button", "x": 140, "y": 40, "box": [0, 0, 40, 40],
                   "text": "2"},
                  {"name": "title", "kind": "text", "x": 40, "y": 140, "box": [0, 0, 200, 40],
                   "text": "MMMMMMMM"},
                  {"name": "wide", "kind": "button", "x": 40, "y": 240, "box": [0, 0, 200, 40],
                   "text": "MMMMMMMM"},
                  {"name": "kept", "kind": "button", "x": 40, "y": 340, "box": [0, 0, 200, 40],
                   "text": "MMMMMMMM"},
                  {"name": "box", "symbol": "Box", "x": 300, "y": 40}]})",
            "Menu"));
        m_layouts.add(runtime::LayoutLibrary::parse(
            R"({"symbol": "Box", "children": [
                  {"name": "tile_1", "kind": "button", "box": [0, 0, 40, 40], "text": "1"}]})",
            "Box"));
        m_layouts.check();
        m_stage =
            std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry, "Menu");
        m_stage->tick();
        // Holds the menu on frame 1, since the tiles' art is chosen by this frame and not by one
        // of their own.
        m_stage->find("root").gotoAndStop(1);
        m_folder.write("blue.svg", std::string(kSquare).replace(
                                       std::string(kSquare).find("#ff0000"), 7, "#0000ff"));
        // The tiles have one entry for each frame of their parent, and "tile_*" matches both of
        // them by the start of the name. The buttons "wide" and "kept" are 200 by 40 while their
        // art's box is 10 by 10, so the art is stretched over them. The inset's first number is
        // the left side.
        m_folder.manifest(
            R"({"parent": "Menu", "instance": "tile_*", "frames": [1, 1], "file": "square.svg",
                "box": [0, 0, 10, 10]},
               {"parent": "Menu", "instance": "tile_*", "frames": [2, 2], "file": "blue.svg",
                "box": [0, 0, 10, 10]},
               {"instance": "title", "file": "blue.svg", "box": [0, 0, 200, 40], "caption": false},
               {"instance": "wide", "file": "blue.svg", "box": [0, 0, 10, 10]},
               {"instance": "kept", "file": "blue.svg", "box": [0, 0, 10, 10],
                "inset": [120, 0, 0, 0]})");
    }

    /// Whether every pixel of the stage box is the pure blue of blue.svg.
    bool allBlue(double left, double top, double right, double bottom) const {
        // Steps by one stage unit and leaves out the right and bottom edges, so in a target of 480
        // by 800 it reads each pixel of the box once. A single pixel of lettering, even a blended
        // edge, makes the answer false.
        for (double y = top; y < bottom; ++y) {
            for (double x = left; x < right; ++x) {
                const SDL_Color colour = at(x, y);
                if (colour.r != 0 || colour.g != 0 || colour.b != 255) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(PlacedArtTest, PicksArtByParentNamePrefixAndTheParentsFrame) {
    target(480, 800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    EXPECT_EQ(at(42, 42).r, 255) << "tile_1 on the menu's frame 1";
    EXPECT_EQ(at(142, 42).r, 255) << "tile_2 on the menu's frame 1";
    // This tile_1 has the right name but stands in Box and not in Menu, so no entry applies and
    // the button's plain colour shows.
    EXPECT_EQ(at(302, 42).r, StageRenderer::kButtonColour.r) << "the other clip's tile_1: a box";
    EXPECT_EQ(at(302, 42).g, StageRenderer::kButtonColour.g);

    // Only the root moves; the buttons are the same objects, so a change of colour can come from
    // the parent's frame alone.
    m_stage->find("root").gotoAndStop(2);
    renderer.draw(*m_stage);
    EXPECT_EQ(at(42, 42).b, 255) << "tile_1 on the menu's frame 2";
    EXPECT_EQ(at(142, 42).b, 255) << "tile_2 on the menu's frame 2";
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PlacedArtTest, WritesCaptionsAndTextsOverTheArtClearOfTheInset) {
    target(480, 800);
    std::ostringstream errors;
    StageRenderer renderer(*m_renderer, BW_FONT_FILE, ArtLibrary::load(m_folder.path(), errors),
                           errors);
    renderer.draw(*m_stage);
    // The entry for "title" sets "caption" to false, so the text is not written and its art stays
    // unbroken.
    EXPECT_TRUE(allBlue(40, 140, 240, 180)) << "the title's art stands for its text";
    EXPECT_FALSE(allBlue(40, 240, 140, 280)) << "the caption is written over the whole button";
    // "kept" starts at 40 and its left inset is 120, so its caption may begin at 160. Up to there
    // the art must be untouched, and the check after it makes sure that the caption was written at
    // all.
    EXPECT_TRUE(allBlue(40, 340, 160, 380)) << "nothing of the caption inside the inset";
    EXPECT_FALSE(allBlue(160, 340, 240, 380)) << "the caption beside the inset";
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace bw::drawing

namespace bw::drawing {
namespace {

/// Art shaped like a platform: a rounded opaque body under a see-through rim, on nothing.
ArtEntry platformArt() {
    ArtEntry entry;
    entry.file = "platform.svg";
    // The body fills rows 10 to 70 with corners of radius 25, and the rim fills rows 0 to 14 at
    // half opacity. Above row 10 the rim lies on nothing and stays see-through; from 10 to 14 it
    // lies on the body, where the result is opaque between the corners.
    entry.svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="70">)"
                R"(<rect x="0" y="10" width="200" height="60" rx="25" fill="#8a5a2b"/>)"
                R"(<rect x="10" y="0" width="180" height="14" fill="#40c040" )"
                R"(fill-opacity="0.5"/></svg>)";
    entry.box = runtime::Rect::fromSize(0, 0, 200, 70);
    return entry;
}

/// Copies the art's pieces, each blended or not as it says, into `target` over a cleared
/// background; the whole art when `whole`, blended.
void drawArt(SDL_Renderer& target, const ArtCache::Art& art, bool whole) {
    // A background that is neither black nor one of the art's colours, so that a see-through pixel
    // copied instead of blended comes out different.
    SDL_SetRenderDrawColor(&target, 20, 40, 90, 255);
    SDL_RenderClear(&target);
    for (const ArtCache::Piece& piece : art.pieces) {
        // An opaque piece replaces what lies below it, which gives the same pixels as blending at
        // full alpha. `whole` turns that shortcut off, to make the picture to compare with.
        SDL_SetTextureBlendMode(piece.texture.get(),
                                piece.opaque && !whole ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(&target, piece.texture.get(), nullptr, &piece.area);
    }
    // SDL may hold draw calls back in a queue; presenting carries them out, so that the surface
    // holds the picture before the test reads it.
    SDL_RenderPresent(&target);
}

TEST(ArtCachePiecesTest, OpaqueRunsAreCopiedAndTheRestBlendedToTheSamePicture) {
    SdlSurface cut(SDL_CreateRGBSurfaceWithFormat(0, 200, 70, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlSurface whole(SDL_CreateRGBSurfaceWithFormat(0, 200, 70, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlRenderer cutRenderer(SDL_CreateSoftwareRenderer(cut.get()));
    SdlRenderer wholeRenderer(SDL_CreateSoftwareRenderer(whole.get()));
    std::ostringstream errors;
    // A texture belongs to the renderer that made it, so each target needs a cache of its own.
    // Both caches get the same entry, one in pieces and one in a single texture.
    ArtCache cutCache(*cutRenderer, errors);
    ArtCache wholeCache(*wholeRenderer, errors);
    const ArtEntry entry = platformArt();

    const ArtCache::Art* pieces = cutCache.get(entry, ArtCache::Form::Pieces);
    const ArtCache::Art* one = wholeCache.get(entry, ArtCache::Form::Whole);
    ASSERT_NE(pieces, nullptr);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->pieces.size(), 1U);
    int copied = 0;
    for (const ArtCache::Piece& piece : pieces->pieces) {
        if (piece.opaque) {
            EXPECT_GE(piece.area.w, 32) << "a narrow run is left to the blend";
            copied += piece.area.w * piece.area.h;
        }
    }
    // Half of the body's 200 by 60 pixels is 6000. Without this the test would also pass if no run
    // were found opaque and everything were blended.
    EXPECT_GT(copied, 200 * 60 / 2) << "most of the body is copied";
    EXPECT_FALSE(pieces->opaque()) << "the corners and the rim are see-through";

    drawArt(*cutRenderer, *pieces, false);
    drawArt(*wholeRenderer, *one, true);
    // SDL asks for a lock around direct access to the pixels of surfaces that need one.
    ASSERT_EQ(SDL_LockSurface(cut.get()), 0);
    ASSERT_EQ(SDL_LockSurface(whole.get()), 0);
    int different = 0;
    for (int y = 0; y < 70; ++y) {
        // Adds 1 for each row that differs anywhere. The comparison covers the 200 * 4 bytes of
        // picture and leaves out any padding at the end of a row, which may hold anything.
        different +=
            std::memcmp(static_cast<const Uint8*>(cut->pixels) + y * cut->pitch,
                        static_cast<const Uint8*>(whole->pixels) + y * whole->pitch, 200 * 4) != 0;
    }
    SDL_UnlockSurface(whole.get());
    SDL_UnlockSurface(cut.get());
    EXPECT_EQ(different, 0) << "rows that differ from the art blended whole";
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace bw::drawing
