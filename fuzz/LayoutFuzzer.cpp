// A layout file's text through the layout loader: it is read or refused with a LayoutError,
// never anything else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/LayoutLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        bw::runtime::LayoutLibrary library;
        library.add(bw::runtime::LayoutLibrary::parse(text, "fuzz.json"));
        library.check();
    } catch (const bw::runtime::LayoutError&) {
    }
    return 0;
}
