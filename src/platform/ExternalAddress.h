#pragma once

#include <string>
#include <string_view>

namespace bw::platform {

/// The scheme of `url` ("https" of "https://example.com"): the letters, digits, "+", "-" and "."
/// before the first ":", starting with a letter. Empty when the address has no such scheme.
[[nodiscard]] std::string_view addressScheme(std::string_view url);

/// Whether the system may be handed `url`: only web pages (http:, https:) and mail messages
/// (mailto:), the scheme matched without regard to case. Everything else (javascript:, file:,
/// ftp:, an address without a scheme) is dropped by the launchers.
[[nodiscard]] bool openableExternally(std::string_view url);

/// The debug log's line for a dropped `url`. It names the scheme only: the address itself may
/// have come from a web page.
[[nodiscard]] std::string droppedAddressLine(std::string_view url);

}  // namespace bw::platform
