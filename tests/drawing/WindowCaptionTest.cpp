#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <SDL.h>

#include "drawing/StageTarget.h"

#include "drawing/ArtLibrary.h"
#include "drawing/StageRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::drawing {
namespace {

namespace fs = std::filesystem;

/// The smallest height, in stage pixels, of a caption's letters that still reads on a phone.
constexpr double kSmallestLetters = 14;
/// How far a caption's letters stay from the edges of the room its art leaves them (clear of a
/// button's rim or a plaque's border), left and right and top and bottom, and from the edges of
/// a text field's box when the text stands over no art of its own.
constexpr double kRimMarginX = 8;
constexpr double kRimMarginY = 4;
constexpr double kBareMargin = 1;

/// The room a caption's letters must stay in: the object's box less the art's inset and less the
/// margin.
runtime::Rect roomOf(const runtime::DisplayObject& object, const ArtLibrary& art) {
    runtime::Rect box = *object.ownBounds();
    const auto entries = art.find(object);
    const auto written = std::find_if(entries.begin(), entries.end(),
                                      [](const ArtEntry* entry) { return entry->caption; });
    if (written == entries.end()) {
        return {box.left + kBareMargin, box.top + kBareMargin, box.right - kBareMargin,
                box.bottom - kBareMargin};
    }
    const auto& inset = (*written)->inset;
    return {box.left + inset[0] + kRimMarginX, box.top + inset[1] + kRimMarginY,
            box.right - inset[2] - kRimMarginX, box.bottom - inset[3] - kRimMarginY};
}

std::string describe(const runtime::Rect& box) {
    std::ostringstream out;
    out << box.left << ' ' << box.top << ' ' << box.right << ' ' << box.bottom;
    return out.str();
}

// Every caption the game's layouts hold, on every frame of every symbol, drawn with the game's
// art and font at the window's scale: its letters stay inside the room the art leaves them, a
// margin clear of the rim, and large enough to read. Each symbol is put on a stage of its own
// as the root, without its class, so that its children keep the captions of the layout.
class WindowCaptionTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        m_layouts.loadFolder(fs::path(BW_ASSETS_DIR) / "symbols");
        ASSERT_TRUE(m_target.renderer);
    }

    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    platform::headless::HeadlessPlatform m_platform;
    testing::StageTarget m_target{GetParam()};
};

TEST_P(WindowCaptionTest, EveryCaptionFitsInsideItsButtonAndReads) {
    std::ostringstream errors;
    const fs::path artFolder = fs::path(BW_ASSETS_DIR) / "art";
    const ArtLibrary art = ArtLibrary::load(artFolder, errors);
    StageRenderer renderer(*m_target.renderer, BW_FONT_FILE, ArtLibrary::load(artFolder, errors),
                           errors);
    ASSERT_EQ(errors.str(), "");

    int captions = 0;
    for (const auto& [symbol, layout] : m_layouts.all()) {
        runtime::Stage stage(m_platform.platform(), m_layouts, m_registry, symbol);
        stage.tick();
        const runtime::Ref root = stage.find("root");
        for (int frame = 1; frame <= layout.frameCount; ++frame) {
            root.gotoAndStop(frame);
            stage.forEach([&](runtime::DisplayObject& object) {
                if (object.parent() != root.get() || object.caption().empty()) {
                    return;
                }
                const auto letters = renderer.captionLetters(object);
                if (!letters) {
                    return;
                }
                ++captions;
                const runtime::Rect room = roomOf(object, art);
                const std::string where = symbol + " frame " + std::to_string(frame) + ": " +
                                          object.name() + " \"" + object.caption() + "\" at " +
                                          describe(*letters);
                EXPECT_GE(letters->left, room.left - 0.01) << where << " in " << describe(room);
                EXPECT_GE(letters->top, room.top - 0.01) << where << " in " << describe(room);
                EXPECT_LE(letters->right, room.right + 0.01) << where << " in " << describe(room);
                EXPECT_LE(letters->bottom, room.bottom + 0.01) << where << " in " << describe(room);
                EXPECT_GE(letters->height(), kSmallestLetters) << where;
            });
        }
    }
    // The menus' buttons and plaques are among them.
    EXPECT_GT(captions, 100);
}

INSTANTIATE_TEST_SUITE_P(WindowScales, WindowCaptionTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return "Scale" + std::to_string(test.param);
                         });

}  // namespace
}  // namespace bw::drawing
