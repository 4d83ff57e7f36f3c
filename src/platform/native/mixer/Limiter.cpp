#include "platform/native/mixer/Limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace bw::platform::native {

namespace {

constexpr double kFullScale = std::numeric_limits<std::int16_t>::max();

}  // namespace

// The gain that lets frame n out, L frames after it came in, is the mean over the window of the
// L + 1 latest frames of a held gain, each the least gain needed by any frame in the window ending
// there. Every one of those windows holds frame n, so the mean is at most what frame n needs,
// and it moves by at most 1 / (L + 1) a frame. Coming back up it is slowed further.
Limiter::Limiter(const Settings& settings)
    : m_settings(settings),
      m_release(std::exp(-1.0 / std::max(settings.releaseFrames, 1.0))),
      m_delayed(static_cast<std::size_t>((settings.lookAheadFrames + 1) * settings.channels), 0.0F),
      m_needed(static_cast<std::size_t>(settings.lookAheadFrames + 1), 1.0),
      m_held(m_needed),
      m_heldSum(static_cast<double>(m_held.size())) {}

void Limiter::process(std::span<std::int16_t> samples) {
    const auto channels = static_cast<std::size_t>(m_settings.channels);
    const std::size_t window = m_needed.size();
    const double ceiling = m_settings.ceiling * kFullScale;
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        float* in = &m_delayed[m_at * channels];
        double peak = 0.0;
        for (std::size_t c = 0; c < channels; ++c) {
            in[c] = static_cast<float>(samples[frame + c] * m_settings.makeUp);
            peak = std::max(peak, static_cast<double>(std::abs(in[c])));
        }
        const double needed = peak > ceiling ? ceiling / peak : 1.0;
        m_loudFrames += (needed < 1.0 ? 1 : 0) - (m_needed[m_at] < 1.0 ? 1 : 0);
        m_needed[m_at] = needed;
        // Most of the time nothing in the window is loud, and the window need not be searched.
        const double held =
            m_loudFrames == 0 ? 1.0 : *std::min_element(m_needed.begin(), m_needed.end());
        m_heldSum += held - m_held[m_at];
        m_held[m_at] = held;
        const double target = std::min(m_heldSum / static_cast<double>(window), 1.0);
        m_gain = target < m_gain ? target : target + (m_gain - target) * m_release;

        m_at = (m_at + 1) % window;
        if (m_at == 0) {
            // Summed afresh once a window, so that rounding never builds up over hours.
            m_heldSum = std::accumulate(m_held.begin(), m_held.end(), 0.0);
        }
        const float* out = &m_delayed[m_at * channels];
        for (std::size_t c = 0; c < channels; ++c) {
            samples[frame + c] = static_cast<std::int16_t>(std::clamp(std::lround(out[c] * m_gain),
                                                                      -std::lround(kFullScale) - 1,
                                                                      std::lround(kFullScale)));
        }
    }
}

}  // namespace bw::platform::native
