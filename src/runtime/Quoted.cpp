#include "runtime/Quoted.h"

namespace bw::runtime {

namespace {

/// The length of the longest start of `text` within `limit` bytes that ends between characters.
std::size_t cutAt(std::string_view text, std::size_t limit) {
    std::size_t cut = limit;
    // UTF-8 continuation bytes are 10xxxxxx; step back to the first byte of a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return cut;
}

}  // namespace

std::string shortened(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    return std::string(text.substr(0, cutAt(text, limit))) + "… (" + std::to_string(text.size()) +
           " bytes)";
}

std::string inQuotes(std::string_view text, std::size_t limit) {
    std::string quoted(1, '"');
    if (text.size() <= limit) {
        return quoted.append(text).append(1, '"');
    }
    return quoted.append(text.substr(0, cutAt(text, limit)))
        .append("…\" (")
        .append(std::to_string(text.size()))
        .append(" bytes)");
}

}  // namespace bw::runtime
