#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace bw::platform {

/// What one kind of file the game reads may be: at most `bytes` long, named in messages as
/// `kind` ("a layout", "an SVG").
struct FileLimit {
    std::uintmax_t bytes = 0;
    const char* kind = "a file";
};

/// The whole of `file`, a regular file of at most `limit.bytes` bytes; nothing when it is not,
/// with the reason in `error`, to follow the file's name: "is a FIFO, not a regular file",
/// "is 41943040 bytes, over the limit of 256 KiB for an SVG", or why it cannot be opened or
/// read. A FIFO or a device is never waited on or read from, and no more than the limit and one
/// byte is ever read, so that no file can stall or swamp the game.
std::optional<std::string> readBoundedFile(const std::filesystem::path& file, FileLimit limit,
                                           std::string& error);

/// A byte count as people write it: "1000 bytes", "256 KiB", "4 MiB" (whole units only).
std::string byteCount(std::uintmax_t bytes);

}  // namespace bw::platform
