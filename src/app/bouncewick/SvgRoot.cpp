/*
 * Cuts an SVG text around its root start tag so that the same drawing can be written out again
 * with another height and view box. Reading keeps three pieces as text: everything up to the
 * attributes, the attributes it has no use for, and everything from the closing '>' on. Size and
 * view box are kept as numbers instead, and a strip is the three pieces with fresh values for
 * those written between them. A root whose size or view box cannot be read exactly gives nothing,
 * so callers never get a half-filled one.
 */
#include "app/bouncewick/SvgRoot.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace bw::app {

namespace {

/// A plain decimal number, optionally in pixels ("480", "14.5px"), or nothing.
std::optional<double> plainNumber(std::string_view text) {
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "50%" or "12 px" gives nothing, as does the empty text.
    // The finite check is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool separator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

/// Four numbers apart by spaces or commas, or nothing.
std::optional<std::array<double, 4>> fourNumbers(std::string_view text) {
    std::array<double, 4> numbers{};
    std::size_t count = 0;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && separator(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            break;
        }
        std::size_t end = at;
        while (end < text.size() && !separator(text[end])) {
            ++end;
        }
        const auto number = plainNumber(text.substr(at, end - at));
        // A fifth number is refused here, before it could be written past the end of the array;
        // too few are caught after the loop.
        if (!number || count == numbers.size()) {
            return std::nullopt;
        }
        numbers[count++] = *number;
        at = end;
    }
    if (count != numbers.size()) {
        return std::nullopt;
    }
    return numbers;
}

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool nameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' || c == '-' ||
           c == '.';
}

/// The attributes of a start tag's inside, in order as name and value; nothing when anything else
/// stands there.
std::optional<std::vector<std::pair<std::string, std::string>>> attributes(std::string_view tag) {
    std::vector<std::pair<std::string, std::string>> read;
    std::size_t at = 0;
    while (true) {
        const std::size_t gap = at;
        while (at < tag.size() && space(tag[at])) {
            ++at;
        }
        if (at == tag.size()) {
            return read;
        }
        const std::size_t name = at;
        while (at < tag.size() && nameCharacter(tag[at])) {
            ++at;
        }
        if (at == gap || at == name) {
            return std::nullopt;
        }
        const std::size_t nameEnd = at;
        while (at < tag.size() && space(tag[at])) {
            ++at;
        }
        if (at == tag.size() || tag[at] != '=') {
            return std::nullopt;
        }
        ++at;
        while (at < tag.size() && space(tag[at])) {
            ++at;
        }
        if (at == tag.size() || (tag[at] != '"' && tag[at] != '\'')) {
            return std::nullopt;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside. It is kept raw, entities and all, so that it can be written back unchanged.
        const std::size_t close = tag.find(tag[at], at + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        read.emplace_back(std::string(tag.substr(name, nameEnd - name)),
                          std::string(tag.substr(at + 1, close - at - 1)));
        at = close + 1;
    }
}

std::string written(double value) {
    // Nine significant digits with sign, point and exponent stay well below 32 characters; 480 is
    // written as "480".
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

std::optional<SvgRoot> SvgRoot::read(std::string_view svg) {
    std::size_t start = svg.find("<svg");
    // Skips elements whose names merely begin with "svg": the name must be followed by white space
    // or '>'.
    while (start != std::string_view::npos && start + 4 < svg.size() && !space(svg[start + 4]) &&
           svg[start + 4] != '>') {
        start = svg.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t tagBegin = start + 4;
    const std::size_t tagEnd = svg.find('>', tagBegin);
    // A root closed in its own tag has nothing to draw. The index is in range, since tagEnd is at
    // least four past the '<'.
    if (tagEnd == std::string_view::npos || svg[tagEnd - 1] == '/') {
        return std::nullopt;
    }
    const auto read = attributes(svg.substr(tagBegin, tagEnd - tagBegin));
    if (!read) {
        return std::nullopt;
    }
    SvgRoot root;
    // The first piece ends with "<svg" and the last begins with '>', so the attributes must be put
    // between them, each with a space in front.
    root.m_before = std::string(svg.substr(0, tagBegin));
    root.m_after = std::string(svg.substr(tagEnd));
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::array<double, 4>> viewBox;
    bool viewBoxGiven = false;
    for (const auto& [name, value] : *read) {
        if (name == "width") {
            width = plainNumber(value);
        } else if (name == "height") {
            height = plainNumber(value);
        } else if (name == "viewBox") {
            viewBox = fourNumbers(value);
            viewBoxGiven = true;
        } else if (name == "preserveAspectRatio") {
            return std::nullopt;
        } else {
            // A value holds at most one kind of quote, the kind that did not enclose it, so the
            // one chosen here never occurs inside.
            const char quote = value.find('"') == std::string::npos ? '"' : '\'';
            root.m_attributes += " " + name + "=" + quote + value + quote;
        }
    }
    // A missing view box is fine and falls back to the drawing's size below, but one that was
    // given and could not be read is refused. Width and height must both be there and above zero,
    // which also keeps the division in strip() sound.
    if (!width || !height || *width <= 0 || *height <= 0 || (viewBoxGiven && !viewBox)) {
        return std::nullopt;
    }
    root.m_width = *width;
    root.m_height = *height;
    root.m_viewBox = viewBox.value_or(std::array<double, 4>{0, 0, *width, *height});
    if (root.m_viewBox[2] <= 0 || root.m_viewBox[3] <= 0) {
        return std::nullopt;
    }
    return root;
}

// Converts from the drawing's units to view box units down the page. With a height of 200 and the
// view box "0 0 100 50" there are 0.25 units to each, so strip(40, 20) writes the height 20 and
// the view box "0 10 100 5". The width stays whole, and neither argument is checked against the
// drawing's height.
std::string SvgRoot::strip(double top, double height) const {
    const double unitsDown = m_viewBox[3] / m_height;
    return m_before + m_attributes + " width=\"" + written(m_width) + "\" height=\"" +
           written(height) + "\" viewBox=\"" + written(m_viewBox[0]) + " " +
           written(m_viewBox[1] + top * unitsDown) + " " + written(m_viewBox[2]) + " " +
           written(height * unitsDown) + "\"" + m_after;
}

}  // namespace bw::app
