#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bw::runtime {

/// How many bytes of an input text a message shows at most.
constexpr std::size_t kQuoteLimit = 80;

/// The text as a message shows it: whole when it has at most `limit` bytes, else its first
/// `limit` bytes (never cutting a UTF-8 character) followed by "… (N bytes)", so that a huge key
/// or line cannot flood the output.
std::string shortened(std::string_view text, std::size_t limit = kQuoteLimit);

/// shortened() in double quotes: "\"key\"", or "\"abc…\" (10485760 bytes)".
std::string inQuotes(std::string_view text, std::size_t limit = kQuoteLimit);

}  // namespace bw::runtime
