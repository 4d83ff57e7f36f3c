/*
 * Serves random numbers from a queue of forced values first, and from the seeded engine whenever
 * that queue is empty.
 */
#include "platform/headless/HeadlessRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace bw::platform::headless {

HeadlessRandom::HeadlessRandom(std::uint64_t seed) : m_engine(seed) {}

double HeadlessRandom::uniform() {
    if (!m_forced.empty()) {
        const double value = m_forced.front();
        m_forced.pop_front();
        return value;
    }
    const double value =
        std::generate_canonical<double, std::numeric_limits<double>::digits>(m_engine);
    // Rounding can make generate_canonical return exactly 1 for the largest engine outputs.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

void HeadlessRandom::force(const std::vector<double>& values) {
    // All values are checked before any is queued, so one bad value leaves the queue as it was.
    // NaN fails the comparison and is rejected too; an empty list passes and adds nothing.
    if (!std::all_of(values.begin(), values.end(), [](double v) { return v >= 0.0 && v < 1.0; })) {
        throw std::invalid_argument("HeadlessRandom::force: values must lie in [0, 1)");
    }
    m_forced.insert(m_forced.end(), values.begin(), values.end());
}

}  // namespace bw::platform::headless
