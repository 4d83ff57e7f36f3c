#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bw::platform::native {

/// `reference` resolved against the absolute address `base`, as a browser follows a link;
/// nothing when either cannot be parsed. An absolute reference stands for itself.
[[nodiscard]] std::optional<std::string> resolveUrl(const std::string& base,
                                                    const std::string& reference);

/// The scheme of an absolute address in lower case ("http", "file", "javascript"); empty when
/// the address has none.
[[nodiscard]] std::string urlScheme(const std::string& url);

/// The local path a file: address names, decoded; nothing for other addresses and for file:
/// addresses of another host.
[[nodiscard]] std::optional<std::filesystem::path> fileUrlPath(const std::string& url);

}  // namespace bw::platform::native
