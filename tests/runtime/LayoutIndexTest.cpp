/*
 * Checks the two lookups a layout offers: the shape box for a frame, and the placements for a
 * name. The first part moves clips between frames and compares their boxes in stage coordinates.
 * The second part needs no stage; it parses a layout with many generated names and asks for each
 * of them, and for some near misses.
 */
#include <optional>
#include <string>
#include <vector>

#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

// Shapes on overlapping stretches: "Many" changes its shapes at six frames, "Few" at three, so
// that both ways of finding a frame's stretch are taken.
class ShapeBoxTest : public StageFixture {
protected:
    // The root offsets differ per clip, so a box left in the clip's own coordinates would not
    // match. `go` uses the same symbol as `few` but adds a box of its own.
    void SetUp() override {
        layout(R"({"symbol": "Root", "frames": 1,
                   "children": [{"name": "many", "symbol": "Many", "x": 100, "y": 200},
                                {"name": "few", "symbol": "Few", "x": -10, "y": 0},
                                {"name": "go", "kind": "button", "symbol": "Few",
                                 "box": [0, 0, 5, 5]}]})");
        layout(R"({"symbol": "Many", "frames": 8,
                   "shapes": [{"frames": [1, 3], "box": [0, 0, 10, 10]},
                              {"frames": [2, 5], "box": [5, -5, 10, 10]},
                              {"frames": [7, 7], "box": [-4, 2, 1, 1]}]})");
        layout(R"({"symbol": "Few", "frames": 4,
                   "shapes": [{"frames": [1, 2], "box": [0, 0, 4, 4]},
                              {"frames": [3, 4], "box": [1, 1, 8, 2]}]})");
        start();
        tick();
    }
};

struct ShapeCase {
    const char* name;
    const char* path;
    int frame;
    // Empty where the frame has no shape, which differs from a box of zero size.
    std::optional<Rect> box;  ///< in stage coordinates
};

class ShapeBoxOnFrameTest : public ShapeBoxTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeBoxOnFrameTest, BoxIsTheUnionOfTheShapesOnTheFrameGoneTo) {
    const auto& param = GetParam();
    const Ref clip = find(param.path);
    clip.gotoAndStop(1);
    // Going through frame 1 first makes the box change with the frame, so a box kept from the
    // earlier frame would be noticed.
    clip.gotoAndStop(param.frame);
    ASSERT_EQ(clip.currentFrame(), param.frame);
    EXPECT_EQ(clip.get()->ownBounds(), param.box);
    // The clips have no children, so their full bounds equal their own.
    EXPECT_EQ(clip.get()->bounds(), param.box);
}

// Example for `many` on frame 2: the shapes span 0 to 10 both ways, and 5 to 15 by -5 to 5. Their
// union is 0 to 15 by -5 to 10, and the offset of 100, 200 makes it 100 to 115 by 195 to 210.
INSTANTIATE_TEST_SUITE_P(
    Frames, ShapeBoxOnFrameTest,
    ::testing::Values(ShapeCase{"manyFirst", "many", 1, Rect{100, 200, 110, 210}},
                      ShapeCase{"manyOverlapStarts", "many", 2, Rect{100, 195, 115, 210}},
                      ShapeCase{"manyOverlapEnds", "many", 3, Rect{100, 195, 115, 210}},
                      ShapeCase{"manySecondAlone", "many", 4, Rect{105, 195, 115, 205}},
                      ShapeCase{"manyLastOfSecond", "many", 5, Rect{105, 195, 115, 205}},
                      ShapeCase{"manyGap", "many", 6, std::nullopt},
                      ShapeCase{"manyOneFrame", "many", 7, Rect{96, 202, 97, 203}},
                      ShapeCase{"manyAfterAll", "many", 8, std::nullopt},
                      ShapeCase{"fewFirst", "few", 2, Rect{-10, 0, -6, 4}},
                      ShapeCase{"fewSecond", "few", 3, Rect{-9, 1, -1, 3}},
                      ShapeCase{"fewLast", "few", 4, Rect{-9, 1, -1, 3}},
                      // A button adds its placed box to its timeline's shapes.
                      ShapeCase{"buttonFirst", "go", 1, Rect{0, 0, 5, 5}},
                      ShapeCase{"buttonWider", "go", 4, Rect{0, 0, 9, 5}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShapeBoxTest, PlayingClipFollowsItsFramesAndHiddenOnesKeepTheirBox) {
    const Ref many = find("many");
    many.gotoAndPlay(5);
    tick();  // to 6: no shape
    EXPECT_FALSE(many.get()->bounds());
    tick();  // to 7
    EXPECT_EQ(many.get()->bounds(), (Rect{96, 202, 97, 203}));
    many.setVisible(false);
    EXPECT_EQ(many.get()->bounds(), (Rect{96, 202, 97, 203}));
    // `few` gives the left edge, -10 + 1 = -9, and `go` the top edge, 0. The right and bottom
    // edges, 97 and 203, come from `many` although it is hidden.
    EXPECT_EQ(stage().root()->bounds(), (Rect{-9, 0, 97, 203}));  // few and go on frame 3
}

TEST(LayoutNamesTest, EveryPlacedNameIsFoundAndNoOtherOne) {
    // Names of every length the index treats apart (under 4, under 8, up to 16, longer), many
    // enough that its table grows several times, and one name on two stretches.
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        // The number at the end keeps the names distinct when the count of letters starts over
        // after 24. The lengths run from 2 characters, "a0", to 26.
        names.push_back(std::string(static_cast<std::size_t>(1 + i % 24), 'a') + std::to_string(i));
    }
    std::string children;
    for (const auto& name : names) {
        children += R"({"name": ")" + name + R"(", "symbol": "A", "frames": [1, 1]},)";
    }
    // Allowed beside the first "a0" because the two lie on different frames. It also ends the list
    // without a trailing comma.
    children += R"({"name": "a0", "symbol": "A", "frames": [2, 2]})";
    auto layout = LayoutLibrary::parse(
        R"({"symbol": "Names", "frames": 2, "children": [)" + children + "]}", "Names.json");
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto* placements = layout.placementsNamed(names[index]);
        ASSERT_NE(placements, nullptr) << names[index];
        // Placements are reported as positions in the list of children, in order. "a0" therefore
        // gives 0 and 40, the second being the extra child after the 40 generated ones.
        std::vector<int> expected{static_cast<int>(index)};
        if (names[index] == "a0") {
            expected.push_back(static_cast<int>(names.size()));
        }
        EXPECT_EQ(*placements, expected) << names[index];
        EXPECT_TRUE(layout.places(names[index])) << names[index];
    }
    // Near misses: a name cut short, one with a character too many, and long ones that end in a
    // used number after the wrong count of letters. In the layout 39 follows 16 letters and 23
    // follows 24.
    for (const std::string absent : {"", "a", "a00", "aa", "0", "a1 ",
                                     "aaaaaaaaaaaaaaaaaaaaaaaaa39", "aaaaaaaaaaaaaaaaaa23"}) {
        EXPECT_FALSE(layout.places(absent)) << absent;
        EXPECT_EQ(layout.placementsNamed(absent), nullptr) << absent;
    }
}

}  // namespace
}  // namespace bw::runtime::testing
