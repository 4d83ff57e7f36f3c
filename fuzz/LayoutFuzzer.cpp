// Layout files' text through the layout loader and the check of the whole: read or refused with a
// LayoutError, never anything else. The input holds one or more files, each after a line "---",
// so that the check across files (unknown symbols, nesting, objects on a frame) is reached too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/LayoutLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view kSeparator = "\n---\n";
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        bw::runtime::LayoutLibrary library;
        int index = 0;
        while (true) {
            const auto end = text.find(kSeparator);
            library.add(bw::runtime::LayoutLibrary::parse(
                text.substr(0, end), "fuzz" + std::to_string(++index) + ".json"));
            if (end == std::string_view::npos) {
                break;
            }
            text.remove_prefix(end + kSeparator.size());
        }
        library.check();
    } catch (const bw::runtime::LayoutError&) {
    }
    return 0;
}
