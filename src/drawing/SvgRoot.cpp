/*
 * Finds the start tag of an SVG's root element by scanning the text, and rewrites that tag so that
 * a band of rows can be drawn as a drawing of its own. Both entry points go through rootTag(),
 * which hands the tag's inside to attributes(); sized() then only judges the lengths, while read()
 * splits the text around the tag and keeps the pieces. strip() joins those pieces again with a new
 * size and view box, so the text after the tag is copied through unparsed. Input that does not fit
 * the expected form yields nothing or false, not an exception.
 */
#include "drawing/SvgRoot.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace bw::drawing {

namespace {

/// A plain decimal number, optionally in pixels ("480", "14.5px"), or nothing.
std::optional<double> plainNumber(std::string_view text) {
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12abc" is refused and not read as 12. from_chars
    // also takes "inf" and "nan", which is why finiteness is tested apart.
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
        // The count is tested before the write below, so a fifth number ends the reading and does
        // not run past the array.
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
        // The name's end is kept here because spaces may stand on either side of the '='.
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
        // Only the same kind of quote closes a value, so the other kind may stand inside it. The
        // value is kept as written, entities included, so that read() can put it back unchanged.
        const std::size_t close = tag.find(tag[at], at + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        read.emplace_back(std::string(tag.substr(name, nameEnd - name)),
                          std::string(tag.substr(at + 1, close - at - 1)));
        at = close + 1;
    }
}

// Nine significant digits hide the rounding of the sums in strip(): 0.1 + 0.2 is written as 0.3.
// The longest result, with sign and exponent, fits the buffer.
std::string written(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

/// The root element's start tag: where its attributes begin and end, and whether it closes itself.
struct RootTag {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty = false;
    std::vector<std::pair<std::string, std::string>> attributes;
};

std::optional<RootTag> rootTag(std::string_view svg) {
    std::size_t start = svg.find("<svg");
    // Passes over longer names that begin the same way, such as "<svgfoo": a space, '>' or '/'
    // must follow the name. A text that ends right after "<svg" leaves the loop too and fails at
    // the search for '>'.
    while (start != std::string_view::npos && start + 4 < svg.size() && !space(svg[start + 4]) &&
           svg[start + 4] != '>' && svg[start + 4] != '/') {
        start = svg.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    RootTag tag;
    tag.begin = start + 4;
    // The tag ends at the first '>'. If that one stands inside a quoted value, the value is left
    // without its closing quote and attributes() refuses the tag.
    tag.end = svg.find('>', tag.begin);
    if (tag.end == std::string_view::npos) {
        return std::nullopt;
    }
    // The character before '>' exists in every case: for "<svg>" it is the 'g'. A closing slash is
    // no attribute, so it is left out of the part parsed below.
    tag.empty = svg[tag.end - 1] == '/';
    auto read = attributes(svg.substr(tag.begin, tag.end - tag.begin - (tag.empty ? 1 : 0)));
    if (!read) {
        return std::nullopt;
    }
    tag.attributes = std::move(*read);
    return tag;
}

/// A length above 0 in no unit or a unit of its own ("480", "2.5cm"); not a percentage or a unit
/// of the font, which the rasteriser takes of nothing at the root.
bool lengthAbove0(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value) || value <= 0) {
        return false;
    }
    static constexpr std::array<std::string_view, 7> kUnits = {"",   "px", "pt", "pc",
                                                               "mm", "cm", "in"};
    // What follows the number is the unit: "2.5cm" leaves "cm", and "480" leaves the empty unit,
    // which is in the list. "50%" and "2em" leave units that are not.
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    return std::find(kUnits.begin(), kUnits.end(), unit) != kUnits.end();
}

}  // namespace

bool SvgRoot::sized(std::string_view svg) {
    const auto tag = rootTag(svg);
    if (!tag) {
        return false;
    }
    bool width = false;
    bool height = false;
    std::optional<std::array<double, 4>> viewBox;
    for (const auto& [name, value] : tag->attributes) {
        if (name == "width") {
            width = lengthAbove0(value);
        } else if (name == "height") {
            height = lengthAbove0(value);
        } else if (name == "viewBox") {
            viewBox = fourNumbers(value);
        }
    }
    // Each side falls back on the view box by itself, also when its own length was given but not
    // accepted: a width of "100%" with the view box "0 0 480 320" still counts as sized.
    return (width || (viewBox && (*viewBox)[2] > 0)) && (height || (viewBox && (*viewBox)[3] > 0));
}

std::optional<SvgRoot> SvgRoot::read(std::string_view svg) {
    const auto tag = rootTag(svg);
    // m_after starts at the '>', so the slash of a self-closing tag would be lost in strip(); such
    // a tag is refused.
    if (!tag || tag->empty) {
        return std::nullopt;
    }
    SvgRoot root;
    // This part includes "<svg" itself, so the attributes can be appended to it directly.
    root.m_before = std::string(svg.substr(0, tag->begin));
    root.m_after = std::string(svg.substr(tag->end));
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::array<double, 4>> viewBox;
    bool viewBoxGiven = false;
    for (const auto& [name, value] : tag->attributes) {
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
            // A value that holds a double quote must have been written in single quotes, so it has
            // no single quote inside and can be wrapped in them again.
            const char quote = value.find('"') == std::string::npos ? '"' : '\'';
            root.m_attributes += " " + name + "=" + quote + value + quote;
        }
    }
    // A missing view box is fine and is made from the size below, but one that was given and could
    // not be read refuses the drawing.
    if (!width || !height || *width <= 0 || *height <= 0 || (viewBoxGiven && !viewBox)) {
        return std::nullopt;
    }
    root.m_width = *width;
    root.m_height = *height;
    // Without a view box, one unit is one pixel: a drawing of 480 by 320 gets "0 0 480 320".
    root.m_viewBox = viewBox.value_or(std::array<double, 4>{0, 0, *width, *height});
    if (root.m_viewBox[2] <= 0 || root.m_viewBox[3] <= 0) {
        return std::nullopt;
    }
    return root;
}

// The width and the horizontal part of the view box stay whole; only the rows change. For a size
// of 480 by 320 and the view box "0 0 960 640" there are 2 units to a row, so strip(100, 50) gives
// the height 50 and the view box "0 200 960 100".
std::string SvgRoot::strip(double top, double height) const {
    const double unitsDown = m_viewBox[3] / m_height;
    return m_before + m_attributes + " width=\"" + written(m_width) + "\" height=\"" +
           written(height) + "\" viewBox=\"" + written(m_viewBox[0]) + " " +
           written(m_viewBox[1] + top * unitsDown) + " " + written(m_viewBox[2]) + " " +
           written(height * unitsDown) + "\"" + m_after;
}

}  // namespace bw::drawing
