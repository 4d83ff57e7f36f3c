#pragma once

#include <string>
#include <string_view>

/// The value rules of game variables. Every variable is a text held in a text field; arithmetic
/// and comparisons convert that text to a number and back the way ECMAScript does, and all texts
/// are UTF-8.
namespace bw::runtime::value {

/// Returns the text a number is stored as: the shortest decimal that reads back as the same
/// number, laid out as ECMAScript's Number::toString does. Whole numbers have no decimal point,
/// the exponent form ("1e+21", "1.25e-7") is used when the decimal exponent is >= 21 or < -6,
/// -0 gives "0", NaN gives "NaN" and the infinities give "Infinity" and "-Infinity".
std::string numberToText(double number);

/// Returns the number a text stands for. White space at either end (ASCII, the Unicode spaces
/// and the line terminators ECMAScript counts) is ignored, and an empty or all-blank text is 0.
/// What is left must be a decimal numeral (optional sign, digits with an optional fraction,
/// optional exponent), a hexadecimal numeral ("0x" or "0X" then hex digits, no sign), or
/// "Infinity" with an optional sign; any other text gives NaN. Numbers too large for a double
/// give an infinity and ones too small give zero, keeping the sign.
double textToNumber(std::string_view text);

/// Returns whether the text, read by textToNumber, equals the number; NaN equals nothing.
bool equals(std::string_view text, double number);

/// Returns whether the text, read by textToNumber, is >= the number; false if either is NaN.
bool atLeast(std::string_view text, double number);

/// Returns whether the text, read by textToNumber, is < the number; false if either is NaN.
bool lessThan(std::string_view text, double number);

/// Returns whether text `a` sorts before text `b`, comparing UTF-16 code units one by one as
/// ECMAScript strings compare; a proper prefix sorts first. Each byte that is not part of a
/// well-formed UTF-8 sequence counts as one U+FFFD.
bool textLess(std::string_view a, std::string_view b);

/// Returns whether text `a` sorts before text `b` or is equal to it, in the order of textLess.
bool textLessOrEqual(std::string_view a, std::string_view b);

/// Returns the text read by textToNumber, plus 1, stored by numberToText ("abc" gives "NaN").
std::string increment(std::string_view text);

/// Returns the text read by textToNumber, cut to a 32-bit whole number as ECMAScript's ToInt32
/// does (truncated toward zero, NaN and infinities as 0, wrapped into the signed range), plus 1
/// without wrapping again, stored by numberToText ("2.7" gives "3", "abc" gives "1").
std::string wholeIncrement(std::string_view text);

/// Returns `text` without the bytes that are not part of a well-formed UTF-8 sequence (stray
/// continuation bytes, overlong forms, encoded surrogates, code points past U+10FFFF, cut-off
/// sequences); `dropped` is set to how many bytes that left out.
std::string withoutMalformedUtf8(std::string_view text, std::size_t& dropped);

/// Returns `text` followed by `literal`.
std::string join(std::string_view text, std::string_view literal);

}  // namespace bw::runtime::value
