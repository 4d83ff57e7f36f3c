#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace bw::platform {

/// Moves a damaged file (or folder) out of the way in its own folder, under its name followed by
/// ".damaged-" and the local time of `now` (`records.sqlite.damaged-20261224T101500`, then `…-2`,
/// `…-3` when that name or one of its companions' is taken), and returns the new path. The files
/// that belong to it, its name followed by each of `companions` (such as "-wal"), move first, to
/// the new name followed by the same suffix. Nothing is deleted or overwritten. On a failure,
/// returns nothing with the cause in `error`.
std::optional<std::filesystem::path> keepAside(
    const std::filesystem::path& file, std::error_code& error,
    std::span<const std::string_view> companions = {},
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace bw::platform
