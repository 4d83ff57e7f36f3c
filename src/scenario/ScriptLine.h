#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw::scenario {

/// One line of a scenario script, split into words at spaces and tabs, that still knows where each
/// word stood so that a command can take the raw rest of the line.
class ScriptLine {
public:
    /// The line without its line break; a trailing carriage return is dropped.
    explicit ScriptLine(std::string text);

    /// The line as read, carriage return dropped.
    [[nodiscard]] const std::string& text() const { return m_text; }
    /// Whether the line holds no command: blank, or a comment starting with '#'.
    [[nodiscard]] bool skipped() const {
        return m_words.empty() || m_text[m_words.front().start] == '#';
    }
    /// How many words the line has.
    [[nodiscard]] std::size_t size() const { return m_words.size(); }
    /// Word `index` (from 0); empty past the last word.
    [[nodiscard]] std::string_view word(std::size_t index) const;
    /// Everything after word `index` and the one space or tab that follows it, spaces kept; empty
    /// when nothing follows.
    [[nodiscard]] std::string_view rest(std::size_t index) const;

    /// Word `index` read as a finite decimal number ("12", "-0.5", "1e3"); throws
    /// std::invalid_argument naming `what` otherwise.
    [[nodiscard]] double number(std::size_t index, std::string_view what) const;
    /// Word `index` read as a whole number of decimal digits, no sign; throws std::invalid_argument
    /// naming `what` otherwise.
    [[nodiscard]] std::uint64_t count(std::size_t index, std::string_view what) const;

private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };

    std::string m_text;
    std::vector<Span> m_words;
};

}  // namespace bw::scenario
