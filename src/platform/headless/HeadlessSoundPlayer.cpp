/*
 * Records starts and stops in one journal shared with every sound made here, and turns them into
 * text only when they are taken.
 */
#include "platform/headless/HeadlessSoundPlayer.h"

#include <charconv>
#include <utility>

#include "platform/headless/HeadlessSound.h"

namespace bw::platform::headless {

namespace {

std::string shortestDecimal(double value) {
    char text[64];
    // Fixed format without a precision gives the fewest digits that read back as the same value,
    // never an exponent.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return {text, result.ptr};
}

std::string startLine(const HeadlessSoundChannel::State& state) {
    return "start " + state.asset + " loops=" + std::to_string(state.playCount) +
           " volume=" + shortestDecimal(state.volume) +
           (state.startVolume == state.volume ? ""
                                              : " started=" + shortestDecimal(state.startVolume));
}

}  // namespace

HeadlessSoundPlayer::HeadlessSoundPlayer() : m_journal(std::make_shared<Journal>()) {}

std::unique_ptr<Sound> HeadlessSoundPlayer::createSound(const std::string& asset) {
    return std::make_unique<HeadlessSound>(asset, m_journal);
}

void HeadlessSoundPlayer::stopAll() {
    m_journal->push_back(nullptr);
}

std::vector<std::string> HeadlessSoundPlayer::takeEvents() {
    std::vector<std::string> lines;
    // Empties the journal in place, because the sounds hold the same vector and must go on logging
    // into it.
    for (const auto& started : std::exchange(*m_journal, {})) {
        lines.push_back(started ? startLine(*started) : "stopall");
    }
    return lines;
}

}  // namespace bw::platform::headless
