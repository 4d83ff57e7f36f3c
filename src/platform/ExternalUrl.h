#pragma once

#include <string_view>

namespace bw::platform {

/// Whether `url` may be handed to the system to open: only web pages (http:, https:) and mail
/// messages (mailto:), whatever the case of the scheme. Anything else (javascript:, file:, a
/// relative address) could make the system run or reveal something, and is dropped.
[[nodiscard]] bool openableExternally(std::string_view url);

}  // namespace bw::platform
