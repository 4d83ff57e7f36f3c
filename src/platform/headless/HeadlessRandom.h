#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "platform/Device.h"

namespace bw::platform::headless {

/// Random numbers from a seeded generator, so that a run repeats exactly, with a way to force the
/// next values.
class HeadlessRandom final : public Random {
public:
    /// A generator whose sequence depends on `seed` alone.
    explicit HeadlessRandom(std::uint64_t seed);

    /// The next forced value if any is left, otherwise the next value of the seeded sequence.
    double uniform() override;

    /// Makes the next calls return `values` in order, after any forced values not yet returned;
    /// the seeded sequence then goes on where it stopped. Throws std::invalid_argument, forcing
    /// nothing, when a value is outside 0 up to, not including, 1.
    void force(const std::vector<double>& values);

private:
    std::mt19937_64 m_engine;
    std::deque<double> m_forced;
};

}  // namespace bw::platform::headless
