// Record texts through the value rules: reading a text as a number, writing the number back and
// reading that again gives the same number; the increments and comparisons never fail.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace value = bw::runtime::value;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double number = value::textToNumber(text);
    const double again = value::textToNumber(value::numberToText(number));
    if (!(again == number || (std::isnan(again) && std::isnan(number)))) {
        std::abort();
    }
    (void)value::increment(text);
    (void)value::wholeIncrement(text);
    (void)value::equals(text, number);
    (void)value::atLeast(text, 1);
    (void)value::lessThan(text, -1);
    return 0;
}
