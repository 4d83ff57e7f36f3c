#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/native/net/CurlHandles.h"

namespace bw::platform::native {

/// What one transfer may take.
struct FetchLimits {
    /// The most body bytes accepted; a longer body fails the transfer.
    std::size_t maxBytes = 1024 * 1024;
    /// The whole transfer, connecting included, must end within this.
    std::chrono::milliseconds timeout{5000};
    /// Redirects followed at most; one more fails the transfer.
    long maxRedirects = 5;
    /// The schemes the address may have, as libcurl names them ("http,https,file").
    std::string protocols = "http,https";
    /// Without a body wanted the transfer ends successfully as soon as the body begins.
    bool bodyWanted = true;
};

/// How a transfer ended.
struct FetchResult {
    /// Whether the transfer ended with a success status (below 400, or a file that was read).
    bool ok = false;
    /// The body, within the limit; empty when no body was wanted.
    std::string body;
    /// The address finally fetched, after any redirects.
    std::string finalUrl;
    /// How many redirects were followed.
    long redirects = 0;
    /// Why the transfer failed, one line; empty when it succeeded.
    std::string error;
};

/// Transfers run by libcurl's multi interface on the thread that polls them: nothing runs in
/// another thread and nothing blocks, since each poll only moves the transfers on as far as the
/// sockets allow.
class CurlTransfers {
public:
    /// Names one transfer; never 0.
    using Id = std::uint64_t;
    /// Called once, from poll(), when a transfer ends.
    using Done = std::function<void(FetchResult)>;

    CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;
    /// Drops every running transfer without calling its handler.
    ~CurlTransfers();

    /// Starts fetching `url` within `limits`; `done` hears the result from a later poll(). A
    /// transfer that cannot even start also reports from the next poll().
    Id start(const std::string& url, const FetchLimits& limits, Done done);

    /// Drops the transfer `id`, whose handler is then never called; unknown ids do nothing.
    void cancel(Id id);

    /// Moves the transfers on and calls the handlers of those that ended. Handlers may start and
    /// cancel transfers.
    void poll();

    /// How many transfers are running.
    [[nodiscard]] std::size_t running() const { return m_transfers.size(); }

private:
    struct Transfer;

    CurlMulti m_multi;
    std::map<Id, std::unique_ptr<Transfer>> m_transfers;
    Id m_lastId = 0;
};

}  // namespace bw::platform::native
