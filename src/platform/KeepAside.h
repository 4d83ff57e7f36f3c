#pragma once

#include <filesystem>

namespace bw::platform {

/// Moves a damaged file (or folder) out of the way in its own folder, under its name followed by
/// ".damaged-" and the local time (`records.sqlite.damaged-20261224T101500`, then `…-2`, `…-3` when
/// that is taken), and returns the new path. Nothing is deleted or overwritten. Throws
/// std::filesystem::filesystem_error when the move fails.
std::filesystem::path keepAside(const std::filesystem::path& file);

}  // namespace bw::platform
