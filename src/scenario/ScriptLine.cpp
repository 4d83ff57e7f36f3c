/*
 * Splits a script line into words once, in the constructor, and serves every later query from the
 * stored positions. word() cuts a word out of the kept text, rest() hands back the raw tail, and
 * number() and count() convert what word() returns. A missing word comes back empty, which the two
 * converters turn into an exception.
 */
#include "scenario/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "runtime/Quoted.h"

namespace bw::scenario {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// An empty word means the line was too short, so the message says the value is missing instead of
// quoting nothing.
std::invalid_argument badWord(std::string_view what, std::string_view kind, std::string_view word) {
    if (word.empty()) {
        return std::invalid_argument(std::string(what) + " is missing");
    }
    return std::invalid_argument(std::string(what) + " must be " + std::string(kind) + ", not " +
                                 runtime::inQuotes(word));
}

}  // namespace

ScriptLine::ScriptLine(std::string text) : m_text(std::move(text)) {
    if (!m_text.empty() && m_text.back() == '\r') {
        m_text.pop_back();
    }
    std::size_t at = 0;
    while (at < m_text.size()) {
        while (at < m_text.size() && isBlank(m_text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < m_text.size() && !isBlank(m_text[at])) {
            ++at;
        }
        // Trailing blanks leave `at` equal to `start`, so no empty word is stored. Spans hold
        // offsets, which stay right when the object is copied or moved.
        if (at > start) {
            m_words.push_back(Span{start, at - start});
        }
    }
}

std::string_view ScriptLine::word(std::size_t index) const {
    if (index >= m_words.size()) {
        return {};
    }
    return std::string_view(m_text).substr(m_words[index].start, m_words[index].length);
}

std::string_view ScriptLine::rest(std::size_t index) const {
    if (index >= m_words.size()) {
        return {};
    }
    // Only one separator is dropped: for "a b  c", rest(1) starts at 3, steps to 4 and returns "
    // c" with its second space.
    std::size_t start = m_words[index].start + m_words[index].length;
    if (start < m_text.size()) {
        ++start;
    }
    return std::string_view(m_text).substr(start);
}

double ScriptLine::number(std::size_t index, std::string_view what) const {
    const std::string_view text = word(index);
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole word must be used up, so "12x" fails on `stop`; from_chars also accepts "inf" and
    // "nan", which isfinite() turns away.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw badWord(what, "a number", text);
    }
    return value;
}

std::uint64_t ScriptLine::count(std::size_t index, std::string_view what) const {
    const std::string_view text = word(index);
    std::uint64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw badWord(what, "a whole number", text);
    }
    return value;
}

}  // namespace bw::scenario
