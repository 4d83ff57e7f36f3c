/*
 * Checks how layout files are read and what is refused. Parsing finds faults within one file,
 * adding and checking a library find those between files, and loading a folder reads the files
 * from disk. Refusals arrive as a LayoutError whose text names the file and the fault, and most
 * tests compare that text. Helpers build chains and doubling trees in memory to probe the limits
 * on nesting and on objects per frame.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "runtime/LayoutLibrary.h"
#include "support/TempFolder.h"

namespace bw::runtime {
namespace {

// The JSON leaves out some keys on purpose, so that the defaults are checked along with the values
// that are given.
TEST(LayoutLibraryTest, ReadsEveryPartOfALayout) {
    auto layout = LayoutLibrary::parse(R"({
        "symbol": "Falling", "frames": 9,
        "labels": {"stopFall": 6, "startFall": 9},
        "shapes": [{"frames": [1, 5], "box": [1, 2, 30, 40]}],
        "sounds": [{"frame": 3, "asset": "Thud"}],
        "children": [
          {"name": "jumpBox", "symbol": "JumpBox", "frames": [2, 4], "x": -3.5, "y": 7,
           "visible": false},
          {"name": "Levels", "kind": "text", "box": [0, 0, 40, 20], "text": "1"},
          {"name": "Go", "kind": "button", "box": [0, 0, 9, 9], "text": "Next"}]})",
                                       "Falling.json");
    EXPECT_EQ(layout.frameCount, 9);
    EXPECT_EQ(layout.frameOf("startFall"), 9);
    EXPECT_EQ(layout.labelOn(6), "stopFall");
    // A frame without a label gives an empty string, not an error.
    EXPECT_EQ(layout.labelOn(5), "");
    ASSERT_EQ(layout.shapes.size(), 1U);
    // The file gives x, y, width and height, while Rect holds edges: 1 + 30 = 31 and 2 + 40 = 42.
    EXPECT_EQ(layout.shapes[0].box, (Rect{1, 2, 31, 42}));
    ASSERT_EQ(layout.sounds.size(), 1U);
    // The sound names no play count, so it plays once.
    EXPECT_EQ(layout.sounds[0].playCount, 1);
    ASSERT_EQ(layout.children.size(), 3U);
    EXPECT_EQ(layout.children[0].frames.first, 2);
    EXPECT_FALSE(layout.children[0].visible);
    EXPECT_EQ(layout.children[0].x, -3.5);
    EXPECT_EQ(layout.children[1].kind, ChildKind::Text);
    EXPECT_EQ(layout.children[1].frames.last, 9);  // defaults to every frame
    EXPECT_EQ(layout.children[2].text, "Next");
}

struct BadLayout {
    const char* name;
    const char* json;
    // A part of the expected message, not the whole, so the wording around it may change.
    const char* fault;
};

class BadLayoutTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(BadLayoutTest, NamesTheFileTheSymbolAndTheFault) {
    try {
        LayoutLibrary::parse(GetParam().json, "assets/symbols/Bad.json");
        // Reached only if parsing accepts the layout. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const LayoutError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("assets/symbols/Bad.json")) << message;
        EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    }
}

// The wrapping cases use numbers that would look valid once cut to 32 bits: 4294967312 is 2^32 +
// 16 and would become 16, while 4294967297 and -4294967295 would both become 1. The messages must
// quote the number as written. 18446744073709551632 is 2^64 + 16 and does not even fit 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLayoutTest,
    ::testing::Values(
        BadLayout{"malformed", R"({"symbol": "Bad", )", "malformed JSON"},
        BadLayout{"notAnObject", R"([1, 2])", "JSON object"},
        BadLayout{"noSymbol", R"({"frames": 2})", "lacks \"symbol\""},
        BadLayout{"zeroFrames", R"({"symbol": "Bad", "frames": 0})", "symbol Bad: \"frames\""},
        BadLayout{"labelOutOfRange", R"({"symbol": "Bad", "frames": 3, "labels": {"x": 4}})",
                  "label \"x\": frame 4 is out of range 1-3"},
        BadLayout{"childOutOfRange",
                  R"({"symbol": "Bad", "frames": 3,
                      "children": [{"name": "a", "symbol": "A", "frames": [2, 5]}]})",
                  "child \"a\": frame 5 is out of range 1-3"},
        BadLayout{"backwards",
                  R"({"symbol": "Bad", "frames": 3,
                      "children": [{"name": "a", "symbol": "A", "frames": [3, 2]}]})",
                  "run backwards"},
        BadLayout{"unknownKey", R"({"symbol": "Bad", "frame": 3})", "unknown key \"frame\""},
        BadLayout{"textWithoutBox",
                  R"({"symbol": "Bad", "children": [{"name": "t", "kind": "text"}]})",
                  "child \"t\" lacks \"box\""},
        BadLayout{"clipWithoutSymbol", R"({"symbol": "Bad", "children": [{"name": "c"}]})",
                  "child \"c\" lacks \"symbol\""},
        BadLayout{"twiceOnSameFrames",
                  R"({"symbol": "Bad", "frames": 4,
                      "children": [{"name": "a", "symbol": "A", "frames": [1, 2]},
                                   {"name": "a", "symbol": "A", "frames": [2, 3]}]})",
                  "placed twice"},
        BadLayout{"dottedName",
                  R"({"symbol": "Bad", "children": [{"name": "a.b", "symbol": "A"}]})",
                  "without dots"},
        BadLayout{"soundVolume", R"({"symbol": "Bad", "sounds": [{"asset": "S", "volume": 2}]})",
                  "volume"},
        BadLayout{"wrongType", R"({"symbol": "Bad", "frames": "9"})", "whole number"},
        // Numbers are checked before they are narrowed to int: 2^32 + 16 is not 16.
        BadLayout{"framesPastInt", R"({"symbol": "Bad", "frames": 2147483648})",
                  "\"frames\" must be at most 2147483647, not 2147483648"},
        BadLayout{"framesWrapping", R"({"symbol": "Bad", "frames": 4294967312})",
                  "\"frames\" must be at most 2147483647, not 4294967312"},
        BadLayout{"framesPastLong", R"({"symbol": "Bad", "frames": 18446744073709551632})",
                  "out of range"},
        BadLayout{"labelWrapping",
                  R"({"symbol": "Bad", "frames": 16, "labels": {"x": 4294967312}})",
                  "label \"x\": frame 4294967312 is out of range 1-16"},
        BadLayout{"childFramesWrapping",
                  R"({"symbol": "Bad", "frames": 3,
                      "children": [{"name": "a", "symbol": "A", "frames": [1, 4294967297]}]})",
                  "frame 4294967297 is out of range 1-3"},
        BadLayout{"soundFrameNegative",
                  R"({"symbol": "Bad", "sounds": [{"asset": "S", "frame": -4294967295}]})",
                  "frame -4294967295 is out of range 1-1"},
        BadLayout{"playsWrapping",
                  R"({"symbol": "Bad", "sounds": [{"asset": "S", "plays": 4294967297}]})",
                  "\"plays\" must be at most 2147483647"},
        BadLayout{"positionInfinite",
                  R"({"symbol": "Bad", "children": [{"name": "a", "symbol": "A", "x": 1e999}]})",
                  "number overflow"}),
    [](const auto& test) { return std::string(test.param.name); });

// Puts a text of 10 MiB into each place a message may quote: an unknown key, a child name, a
// label, a symbol and, in the last input, a string that is never closed. The message must stay
// under 500 bytes and still contain the "bytes)" note.
TEST(LayoutLibraryTest, MessagesCutHugeInputToAReadableLength) {
    const std::string key(10 * 1024 * 1024, 'k');
    for (const std::string& json :
         {R"({"symbol": "Bad", ")" + key + R"(": 1})",
          R"({"symbol": "Bad", "children": [{"name": ")" + key + R"(", "kind": "text"}]})",
          R"({"symbol": "Bad", "labels": {")" + key + R"(": 9}})",
          R"({"symbol": ")" + key + R"(", "frames": 0})",
          R"({"symbol": "Bad", "frames": ")" + key}) {
        try {
            LayoutLibrary::parse(json, "Bad.json");
            FAIL() << "accepted";
        } catch (const LayoutError& error) {
            const std::string message = error.what();
            EXPECT_LT(message.size(), 500U) << message.substr(0, 500);
            EXPECT_NE(message.find("bytes)"), std::string::npos) << message.substr(0, 500);
        }
    }
}

// The counterpart of the "placed twice" fault: frames 1 to 2 and 3 to 4 do not meet, so one name
// may even stand for different symbols.
TEST(LayoutLibraryTest, SameNameOnSeparateStretchesIsAllowed) {
    EXPECT_NO_THROW(LayoutLibrary::parse(R"({"symbol": "Ok", "frames": 4,
        "children": [{"name": "a", "symbol": "A", "frames": [1, 2]},
                     {"name": "a", "symbol": "B", "frames": [3, 4]}]})",
                                         "Ok.json"));
}

struct LibraryFault {
    const char* name;
    // Added in this order as file1.json, file2.json and so on, the names the expected messages
    // refer to.
    std::vector<const char*> files;
    const char* fault;
};

class LibraryFaultTest : public ::testing::TestWithParam<LibraryFault> {};

// Adding and checking share one try block, because a fault may be reported by either step.
TEST_P(LibraryFaultTest, CheckFindsFaultsAcrossFiles) {
    LayoutLibrary library;
    try {
        int index = 0;
        for (const char* json : GetParam().files) {
            library.add(LayoutLibrary::parse(json, "file" + std::to_string(++index) + ".json"));
        }
        library.check();
        FAIL() << "accepted";
    } catch (const LayoutError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos)
            << error.what();
    }
}

// In the second case neither file is wrong alone: A places B and B places A, so the loop only
// shows when both are known.
INSTANTIATE_TEST_SUITE_P(
    Faults, LibraryFaultTest,
    ::testing::Values(
        LibraryFault{"unknownSymbol",
                     {R"({"symbol": "Root", "children": [{"name": "a", "symbol": "Nope"}]})"},
                     "file1.json: symbol Root: child \"a\" names the unknown symbol Nope"},
        LibraryFault{"containsItself",
                     {R"({"symbol": "A", "children": [{"name": "b", "symbol": "B"}]})",
                      R"({"symbol": "B", "children": [{"name": "a", "symbol": "A"}]})"},
                     "again"},
        LibraryFault{"twoLayoutsOfOneSymbol",
                     {R"({"symbol": "A"})", R"({"symbol": "A"})"},
                     "file2.json: symbol A: already laid out in file1.json"}),
    [](const auto& test) { return std::string(test.param.name); });

/// A layout of `symbol` placing a clip of each of `symbols`, named c1, c2, …, on `frames` (all of
/// its `frameCount` frames when left out).
SymbolLayout placing(const std::string& symbol, const std::vector<std::string>& symbols,
                     int frameCount = 1, std::vector<FrameSpan> frames = {}) {
    SymbolLayout layout;
    layout.symbol = symbol;
    layout.source = symbol + ".json";
    layout.frameCount = frameCount;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        Placement child;
        // Numbered names keep the children distinct, so placing the same symbol twice on one frame
        // is not refused as a repeated name.
        child.name = "c" + std::to_string(i + 1);
        child.symbol = symbols[i];
        // A list of frames shorter than the list of symbols is allowed; the children beyond it
        // cover every frame.
        child.frames = i < frames.size() ? frames[i] : FrameSpan{1, frameCount};
        layout.children.push_back(std::move(child));
    }
    return layout;
}

/// Symbols S1 … S`length`, each placing the next: `length` deep.
void addChain(LayoutLibrary& library, int length) {
    for (int i = 1; i <= length; ++i) {
        const auto name = [](int number) {
            return std::string("S").append(std::to_string(number));
        };
        library.add(
            placing(name(i), i < length ? std::vector{name(i + 1)} : std::vector<std::string>{}));
    }
}

/// Symbols D0 … D`levels`, each placing two of the one before: D`levels` stands for
/// 2^(levels + 1) - 1 objects.
void addDoubling(LayoutLibrary& library, int levels) {
    // D0 is a single object and each level is twice the one before plus itself: 1, 3, 7, 15 and so
    // on.
    library.add(placing("D0", {}));
    for (int i = 1; i <= levels; ++i) {
        const std::string inner = "D" + std::to_string(i - 1);
        library.add(placing("D" + std::to_string(i), {inner, inner}));
    }
}

// Gives the message of the fault, or an empty string when the library passes, so that both
// outcomes can be compared as text.
std::string checkFault(const LayoutLibrary& library) {
    try {
        library.check();
        return {};
    } catch (const LayoutError& error) {
        return error.what();
    }
}

TEST(LayoutLibraryTest, NestingIsLimitedAndAnyChainIsRefusedWithoutRecursion) {
    LayoutLibrary deepest;
    addChain(deepest, LayoutLibrary::kNesting);
    EXPECT_EQ(checkFault(deepest), "");

    // Both lengths give the same message, as the count stops at the first symbol too deep: S64 is
    // 64 deep and its child S65 would be the 65th. With 100,000 symbols, a check that called
    // itself for each level could exhaust the stack.
    for (const int length : {LayoutLibrary::kNesting + 1, 100'000}) {
        LayoutLibrary chain;
        addChain(chain, length);
        EXPECT_EQ(checkFault(chain),
                  "S64.json: symbol S64: S1 nests symbols 65 deep through child \"c1\", over "
                  "the limit of 64");
    }
    // Reached again through a symbol measured before (the chain sorts first), the depth still
    // adds up.
    LayoutLibrary joined;
    addChain(joined, LayoutLibrary::kNesting);
    joined.add(placing("Z0", {"Z1"}));
    joined.add(placing("Z1", {"S1"}));
    // Z0 and Z1 stand above the 64 symbols of the chain, which makes 66. The fault is put on Z1,
    // the symbol whose child leads into the chain.
    EXPECT_EQ(checkFault(joined),
              "Z1.json: symbol Z1: Z0 nests symbols 66 deep through child \"c1\", over the "
              "limit of 64");
}

TEST(LayoutLibraryTest, ObjectsOnOneFrameAreLimitedBeforeAnythingIsBuilt) {
    // 2^17 - 1 = 131071 objects fit; 2^18 - 1 = 262143 do not.
    LayoutLibrary fits;
    addDoubling(fits, 16);
    EXPECT_EQ(checkFault(fits), "");

    // A tree that doubles 24 times is refused at the first symbol past the limit.
    LayoutLibrary doubling;
    addDoubling(doubling, 24);
    // D17 holds two D16 and itself: 2 × 131071 + 1 = 262143. The levels above it are not needed to
    // refuse the tree.
    EXPECT_EQ(checkFault(doubling),
              "D17.json: symbol D17: stands for 262143 objects on one frame, over the limit of "
              "250000");

    // What counts is the busiest frame: two halves on frames of their own fit, side by side
    // they do not.
    LayoutLibrary apart;
    addDoubling(apart, 16);
    // Frame 1 shows one D16 and frames 2 and 3 the other, so with the root no frame has more than
    // 131072 objects.
    apart.add(placing("Root", {"D16", "D16"}, 3, {{1, 1}, {2, 3}}));
    EXPECT_EQ(checkFault(apart), "");
    LayoutLibrary together;
    addDoubling(together, 16);
    // Now both cover frame 2, which alone reaches 2 × 131071 + 1 = 262143; frames 1 and 3 would
    // still fit.
    together.add(placing("Root", {"D16", "D16"}, 3, {{1, 2}, {2, 3}}));
    EXPECT_EQ(checkFault(together),
              "Root.json: symbol Root: stands for 262143 objects on one frame, over the limit of "
              "250000");
}

TEST(LayoutLibraryTest, LoadFolderReadsEveryFileBelowItAndChecksTheWhole) {
    auto folder = std::filesystem::temp_directory_path() / "bw-layout-test";
    // Clears what an interrupted earlier run may have left, since the folder name is fixed and a
    // leftover Broken.json would make the first load fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "nested");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is loaded.
    std::ofstream(folder / "Root.json") << R"({"symbol": "Root",
        "children": [{"name": "a", "symbol": "A"}]})";
    std::ofstream(folder / "nested" / "A.json") << R"({"symbol": "A", "frames": 2})";
    // Would fail to parse as JSON, so the load succeeds only if files with other endings are
    // passed over.
    std::ofstream(folder / "notes.txt") << "not a layout";
    LayoutLibrary library;
    library.loadFolder(folder);
    ASSERT_NE(library.find("A"), nullptr);
    EXPECT_EQ(library.find("A")->frameCount, 2);

    std::ofstream(folder / "Broken.json") << R"({"symbol": )";
    // A fresh library, because the first one already holds Root and A and would refuse them as
    // laid out twice.
    LayoutLibrary again;
    EXPECT_THROW(again.loadFolder(folder), LayoutError);
    EXPECT_THROW(LayoutLibrary().loadFolder(folder / "missing"), LayoutError);
    std::filesystem::remove_all(folder);
}

// Each case puts something under a .json name that must be refused with a message instead of being
// read. Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a
// loader that simply read them could hang.
TEST(LayoutLibraryTest, LoadFolderRefusesWhatIsNoLayoutFileByName) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*make)(const std::filesystem::path& file);
        const char* fault;
    };
    const Case cases[] = {
        {"fifo", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); },
         "is a FIFO, not a regular file"},
        {"devZero",
         [](const std::filesystem::path& file) {
             std::filesystem::create_symlink("/dev/zero", file);
         },
         "is a device, not a regular file"},
        // Well-formed, so that only its size refuses it.
        {"large",
         [](const std::filesystem::path& file) {
             // The padding alone is as long as the limit, so the 19 bytes of JSON in front push
             // the file just over it. Trailing spaces are valid JSON.
             std::ofstream(file) << R"({"symbol": "Large"})"
                                 << std::string(LayoutLibrary::kFileBytes, ' ');
         },
         "bytes, over the limit of 1 MiB for a layout"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const testing::TempFolder folder;
        // A valid layout beside the odd file, so that Odd.json is the only possible cause of the
        // refusal.
        std::ofstream(folder / "Root.json") << R"({"symbol": "Root"})";
        each.make(folder / "Odd.json");
        try {
            LayoutLibrary().loadFolder(folder.path());
            // Records the failure without leaving the function, unlike FAIL, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LayoutError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with((folder / "Odd.json").string() + ": is")) << message;
            EXPECT_NE(message.find(each.fault), std::string::npos) << message;
        }
    }
}

// Loads the real symbol folder, so a layout file there that breaks a rule of the loader fails this
// test.
TEST(LayoutLibraryTest, TheGameAssetsLoad) {
    LayoutLibrary library;
    EXPECT_NO_THROW(library.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols"));
}

}  // namespace
}  // namespace bw::runtime
