#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace bw::testing {

/// The largest magnitude among 16-bit samples.
inline int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

}  // namespace bw::testing
