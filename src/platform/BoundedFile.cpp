/*
 * Reads a whole file into memory while holding it to a size limit. The file is opened first and
 * then examined through its descriptor, so the kind and size that are checked belong to the very
 * file that is read. The size reported at the start only sets the first buffer; the loop enforces
 * the limit again on the bytes that arrive. Each failure fills `error` with a phrase and returns
 * nothing, and the descriptor closes itself on every return.
 */
#include "platform/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bw::platform {

namespace {

/// What a file that is not a regular one is, for the message that refuses it.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something else";
}

/// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    // Copying is ruled out because two owners would close the same descriptor twice, and the
    // second close could hit a file opened since.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

std::string tooLarge(std::uintmax_t size, const FileLimit& limit) {
    return "is " + std::to_string(size) + " bytes, over the limit of " + byteCount(limit.bytes) +
           " for " + limit.kind;
}

}  // namespace

std::optional<std::string> readBoundedFile(const std::filesystem::path& file, FileLimit limit,
                                           std::string& error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        error = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = std::string("is ") + kindOf(status.st_mode) + ", not a regular file";
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit.bytes) {
        error = tooLarge(size, limit);
        return std::nullopt;
    }
    // A file that grows while it is read stops at the limit all the same.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    // The spare byte lets an unchanged file end without growing the buffer: 100 bytes fill 100 of
    // 101, and the next read returns 0.
    std::size_t filled = 0;
    while (true) {
        // A full buffer must grow before the next read, because a read of zero bytes would return
        // 0 and pass for the end of the file.
        if (filled == bytes.size()) {
            if (filled > limit.bytes) {
                error = tooLarge(filled, limit);
                return std::nullopt;
            }
            // The cap of limit plus one leaves room to notice one byte too many: with a limit of
            // 10, an eleventh byte fills the buffer and the check above refuses the file.
            bytes.resize(std::min<std::uintmax_t>(limit.bytes + 1, 2 * filled + 4096));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = std::string("cannot be read (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::string byteCount(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKiB = 1024;
    // MiB is tried first because whole MiB are also whole KiB: 4194304 gives "4 MiB", not "4096
    // KiB". Uneven counts fall through, so 1536 gives "1536 bytes".
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) {
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace bw::platform
