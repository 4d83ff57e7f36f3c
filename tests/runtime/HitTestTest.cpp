/*
 * Checks hit tests and bounding boxes on a small stage of rectangular clips. Boxes are compared in
 * stage coordinates, follow the frame each clip is on, and count hidden objects as well as visible
 * ones.
 */
#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

// Two boxes side by side under the root: `left` spans x 0..100, `right` is moved by each case.
class HitTestTest : public StageFixture {
protected:
    void SetUp() override {
        layout(R"({"symbol": "Root", "frames": 2,
                   "children": [
                     {"name": "left", "symbol": "Box", "x": 0, "y": 0},
                     {"name": "right", "symbol": "Box", "x": 200, "y": 0},
                     {"name": "group", "symbol": "Group", "x": 300, "y": 300},
                     {"name": "empty", "symbol": "Empty"}]})");
        // A box is given as x, y, width and height, so frame 2 widens the shape from 100 to 300.
        layout(R"({"symbol": "Box", "frames": 2,
                   "shapes": [{"frames": [1, 1], "box": [0, 0, 100, 50]},
                              {"frames": [2, 2], "box": [0, 0, 300, 50]}]})");
        layout(R"({"symbol": "Group", "frames": 1,
                   "children": [{"name": "inner", "symbol": "Box", "x": 10, "y": 20,
                                 "visible": false}]})");
        layout(R"({"symbol": "Empty", "frames": 1})");
        // Without these stops the boxes and the root would play on into frame 2 and change the
        // shapes under test.
        script("Box", {{1, [](ScriptedClip& box) { box.stop(); }}});
        script("Root", {{1, [](ScriptedClip& root) { root.stop(); }}});
        start();
        tick();
    }
};

struct OverlapCase {
    const char* name;
    double rightX;
    double rightY;
    bool overlaps;
};

class OverlapTest : public HitTestTest, public ::testing::WithParamInterface<OverlapCase> {};

// Asked both ways round, because the answer must not depend on which object is the caller.
TEST_P(OverlapTest, BoxesOverlapOnlyWhenTheyShareArea) {
    find("right").setX(GetParam().rightX);
    find("right").setY(GetParam().rightY);
    EXPECT_EQ(find("left").hitTest(find("right")), GetParam().overlaps);
    EXPECT_EQ(find("right").hitTest(find("left")), GetParam().overlaps);
}

// `left` covers x 0 to 100 and y 0 to 50. At x 100 or y 50 the boxes share only an edge, which is
// no overlap, while at y 49.5 a strip half a pixel high is enough.
INSTANTIATE_TEST_SUITE_P(Positions, OverlapTest,
                         ::testing::Values(OverlapCase{"apart", 200, 0, false},
                                           OverlapCase{"touchingEdge", 100, 0, false},
                                           OverlapCase{"onePixelIn", 99, 0, true},
                                           OverlapCase{"below", 0, 50, false},
                                           OverlapCase{"fractionInside", 50, 49.5, true},
                                           OverlapCase{"sameBox", 0, 0, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HitTestTest, HiddenObjectsTakePartAndAbsentOnesNever) {
    find("right").setX(50);
    find("right").setVisible(false);
    EXPECT_TRUE(find("left").hitTest(find("right")));
    EXPECT_FALSE(find("left").hitTest(find("gone")));
    // An object without shapes has no box, so it hits nothing even though it stands at the same
    // position as `left`.
    EXPECT_FALSE(find("empty").hitTest(find("left")));  // no shape at all
}

TEST_F(HitTestTest, BoundsAreInStageSpaceAndIncludeHiddenDescendants) {
    auto box = find("group").get()->bounds();
    ASSERT_TRUE(box);
    // The positions add up: 300 + 10 = 310 and 300 + 20 = 320, then the inner box adds its 100 by
    // 50. The group has no shape of its own, so the whole box comes from its hidden child.
    EXPECT_EQ(*box, (Rect{310, 320, 410, 370}));
    find("left").setX(320);
    find("left").setY(330);
    EXPECT_TRUE(find("left").hitTest(find("group")));
    EXPECT_FALSE(find("empty").get()->bounds());
}

TEST_F(HitTestTest, ShapesFollowTheCurrentFrame) {
    // `left` ends at x 100 and `right` begins at 200, so they are apart until the frame changes.
    EXPECT_FALSE(find("left").hitTest(find("right")));
    find("left").gotoAndStop(2);  // the wide shape reaches x 300
    EXPECT_TRUE(find("left").hitTest(find("right")));
}

}  // namespace
}  // namespace bw::runtime::testing
