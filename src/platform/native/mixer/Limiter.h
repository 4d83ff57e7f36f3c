#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bw::platform::native {

/// A look-ahead peak limiter for interleaved 16-bit sound. It raises the sound by a make-up gain
/// and then multiplies every frame by a gain that never lets a sample out above the ceiling: the
/// gain starts falling a look-ahead before a loud frame leaves and comes back up slowly after it,
/// so a peak is turned down rather than cut off. The output is the input delayed by the
/// look-ahead; a sound that stays below the ceiling comes out unchanged.
class Limiter {
public:
    struct Settings {
        /// Samples per frame.
        int channels = 2;
        /// How many frames ahead the gain sees a peak coming (and the delay of the output).
        int lookAheadFrames = 64;
        /// The largest sample let out, as a share of full scale.
        double ceiling = 0.891;
        /// The gain applied to the input before it is limited.
        double makeUp = 1.0;
        /// Frames over which the gain comes back up by about two thirds of its way after a peak.
        double releaseFrames = 2205;
    };

    explicit Limiter(const Settings& settings);

    /// Limits `samples` in place: whole frames of interleaved samples, any number of them.
    void process(std::span<std::int16_t> samples);

    /// The gain applied to the last frame let out, make-up excluded: 1 while nothing is limited.
    [[nodiscard]] double gain() const { return m_gain; }

private:
    Settings m_settings;
    double m_release;
    /// The frames waiting to be let out, made up, and per frame the gain it needs.
    std::vector<float> m_delayed;
    std::vector<double> m_needed;
    /// How many frames of the window need a gain below 1.
    int m_loudFrames = 0;
    /// Per frame of the window, the least gain any frame of the look-ahead needed then.
    std::vector<double> m_held;
    double m_heldSum;
    std::size_t m_at = 0;
    double m_gain = 1.0;
};

}  // namespace bw::platform::native
