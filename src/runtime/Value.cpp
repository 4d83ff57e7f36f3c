#include "runtime/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace bw::runtime::value {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The UTF-8 forms of the characters ECMAScript counts as white space or line terminators.
constexpr std::array<std::string_view, 25> spaceCharacters = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
    "\xEF\xBB\xBF",
};

/// Returns `text` without the white space at either end.
std::string_view trimSpace(std::string_view text) {
    bool trimmed = true;
    while (trimmed) {
        trimmed = false;
        for (const std::string_view space : spaceCharacters) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Returns the length of the run of decimal digits at the start of `text`.
std::size_t digitRun(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length])) {
        ++length;
    }
    return length;
}

/// Returns the value of the hex digits `digits` (at least one), infinity if too large.
double readHexDigits(std::string_view digits) {
    double number = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number,
                                        std::chars_format::hex);
    // Only digits were passed in, so the one way out of range is overflow.
    return result.ec == std::errc::result_out_of_range ? infinity : number;
}

/// Returns the value of an unsigned decimal numeral, or nothing if `text` is not one.
std::optional<double> readDecimal(std::string_view text) {
    const std::string_view whole = text.substr(0, digitRun(text));
    std::string_view rest = text.substr(whole.size());
    std::string_view fraction;
    if (rest.starts_with('.')) {
        fraction = rest.substr(1, digitRun(rest.substr(1)));
        rest.remove_prefix(1 + fraction.size());
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    // Saturated well beyond any double's range, and beyond any digit count held in memory.
    constexpr long long exponentLimit = 100'000'000'000'000'000LL;
    long long exponent = 0;
    if (rest.starts_with('e') || rest.starts_with('E')) {
        rest.remove_prefix(1);
        const bool negative = rest.starts_with('-');
        if (negative || rest.starts_with('+')) {
            rest.remove_prefix(1);
        }
        const std::size_t exponentDigits = digitRun(rest);
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        for (const char digit : rest.substr(0, exponentDigits)) {
            exponent = std::min(exponent * 10 + (digit - '0'), exponentLimit);
        }
        exponent = negative ? -exponent : exponent;
        rest.remove_prefix(exponentDigits);
    }
    if (!rest.empty()) {
        return std::nullopt;
    }

    double number = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc::result_out_of_range) {
        return number;
    }
    // Out of range is either overflow or underflow; which one follows from the place of the
    // first significant digit.
    const std::size_t firstWhole = whole.find_first_not_of('0');
    const long long place =
        firstWhole != std::string_view::npos
            ? static_cast<long long>(whole.size() - firstWhole) + exponent
            : exponent - static_cast<long long>(fraction.find_first_not_of('0'));
    return place > 0 ? infinity : 0.0;
}

/// A code point read from UTF-8 text and the number of bytes it took.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

/// Decodes the code point starting at byte `position` of `text`. A byte that does not start a
/// well-formed sequence (stray continuation byte, overlong form, encoded surrogate, code point
/// past U+10FFFF, cut-off sequence) decodes alone as U+FFFD.
Decoded decodeAt(std::string_view text, std::size_t position) {
    constexpr Decoded invalid{0xFFFD, 1};
    const auto byteAt = [&](std::size_t index) {
        return static_cast<unsigned char>(text[position + index]);
    };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The second byte's range is narrowed for some lead bytes to rule out overlong forms,
    // surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return invalid;
    }
    if (text.size() - position < length) {
        return invalid;
    }
    for (std::size_t index = 1; index < length; ++index) {
        const unsigned char next = byteAt(index);
        if (next < low || next > high) {
            return invalid;
        }
        low = 0x80;
        high = 0xBF;
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    return {codePoint, length};
}

/// Returns a key whose order between differing code points is the order of their UTF-16 forms.
/// UTF-16 puts U+E000..U+FFFF after every code point above U+FFFF, whose first unit is a
/// surrogate in 0xD800..0xDBFF; everything else keeps code point order.
std::uint32_t utf16OrderKey(char32_t codePoint) {
    const bool aboveSurrogates = codePoint >= 0xE000 && codePoint <= 0xFFFF;
    return aboveSurrogates ? codePoint + 0x110000U : codePoint;
}

/// Returns `number` cut to a 32-bit whole number as ECMAScript's ToInt32 does.
std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    constexpr double twoTo32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(number), twoTo32);
    if (wrapped < 0) {
        wrapped += twoTo32;
    }
    if (wrapped >= 2147483648.0) {
        wrapped -= twoTo32;
    }
    return static_cast<std::int32_t>(wrapped);
}

}  // namespace

std::string numberToText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    if (number == 0) {
        return "0";
    }
    // The shortest round-trip digits come out as "d.ddde±x"; split them into the digit string
    // and the place n of the decimal point after the first n digits.
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t ePosition = scientific.find('e');
    std::string digits(1, scientific.front());
    if (ePosition > 1) {
        digits += scientific.substr(2, ePosition - 2);
    }
    std::string_view exponentText = scientific.substr(ePosition + 1);
    if (exponentText.starts_with('+')) {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;

    std::string text = number < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        text += digits;
        text.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        text += std::string_view(digits).substr(0, static_cast<std::size_t>(n));
        text += '.';
        text += std::string_view(digits).substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-n), '0');
        text += digits;
    } else {
        text += digits.front();
        if (k > 1) {
            text += '.';
            text += std::string_view(digits).substr(1);
        }
        text += n - 1 >= 0 ? "e+" : "e-";
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

double textToNumber(std::string_view text) {
    text = trimSpace(text);
    if (text.empty()) {
        return 0.0;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        const std::string_view digits = text.substr(2);
        const bool numeral =
            !digits.empty() && std::all_of(digits.begin(), digits.end(), isHexDigit);
        return numeral ? readHexDigits(digits) : notANumber;
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::optional<double> magnitude =
        text == "Infinity" ? std::optional<double>(infinity) : readDecimal(text);
    if (!magnitude) {
        return notANumber;
    }
    return negative ? -*magnitude : *magnitude;
}

bool equals(std::string_view text, double number) {
    return textToNumber(text) == number;
}

bool atLeast(std::string_view text, double number) {
    return textToNumber(text) >= number;
}

bool lessThan(std::string_view text, double number) {
    return textToNumber(text) < number;
}

bool textLess(std::string_view a, std::string_view b) {
    std::size_t positionA = 0;
    std::size_t positionB = 0;
    while (positionA < a.size() && positionB < b.size()) {
        const Decoded fromA = decodeAt(a, positionA);
        const Decoded fromB = decodeAt(b, positionB);
        if (fromA.codePoint != fromB.codePoint) {
            return utf16OrderKey(fromA.codePoint) < utf16OrderKey(fromB.codePoint);
        }
        positionA += fromA.length;
        positionB += fromB.length;
    }
    return positionA == a.size() && positionB < b.size();
}

bool textLessOrEqual(std::string_view a, std::string_view b) {
    return !textLess(b, a);
}

std::string increment(std::string_view text) {
    return numberToText(textToNumber(text) + 1.0);
}

std::string wholeIncrement(std::string_view text) {
    return numberToText(static_cast<double>(toInt32(textToNumber(text))) + 1.0);
}

std::string withoutMalformedUtf8(std::string_view text, std::size_t& dropped) {
    std::string kept;
    kept.reserve(text.size());
    dropped = 0;
    for (std::size_t position = 0; position < text.size();) {
        const Decoded decoded = decodeAt(text, position);
        // A U+FFFD of one byte is the decoder's mark of a malformed byte; a real one takes three.
        if (decoded.codePoint == 0xFFFD && decoded.length == 1) {
            ++dropped;
        } else {
            kept.append(text.substr(position, decoded.length));
        }
        position += decoded.length;
    }
    return kept;
}

std::string join(std::string_view text, std::string_view literal) {
    std::string joined;
    joined.reserve(text.size() + literal.size());
    joined += text;
    joined += literal;
    return joined;
}

}  // namespace bw::runtime::value
