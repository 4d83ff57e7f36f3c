#include "play/DistanceCal.h"

#include "shell/StageGeometry.h"

#include <cstddef>
#include <string>

namespace bw::play {

namespace {

constexpr double kPixelsPerUnit = 200;
constexpr std::size_t kShownCharacters = 5;

}  // namespace

DistanceCal::DistanceCal(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { measure(); });
    frame(2, [this] { measure(); });
    frame(3, [this] { measure(); });
}

void DistanceCal::measure() const {
    const auto level = root()["playGame"];
    if (!level) {
        return;
    }
    const auto height = root()["ScoreDistance"]["Score"];
    height.setNumber(level.y() - shell::geometry::kHeightOrigin);
    height.setNumber(height.number() / kPixelsPerUnit);
    // No rounding: the cut drops the digits the division leaves far behind the point. A cut
    // "-0.00" reads as -0, which is not below 0, so it stays as it is.
    const std::string text = height.text();
    if (text.size() >= kShownCharacters) {
        height.setText(text.substr(0, kShownCharacters));
    }
    if (height.lessThan(0)) {
        height.setText("0");
    }
}

}  // namespace bw::play
