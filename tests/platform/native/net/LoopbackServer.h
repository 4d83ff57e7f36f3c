#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bw::test {

/// A tiny HTTP/1.0 server on 127.0.0.1 for the network tests: it answers each request by its
/// path from a table of canned responses, one connection at a time, on a thread of its own.
class LoopbackServer {
public:
    /// One canned response.
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/html";
        /// Further header lines, such as {"Location", "/next"}.
        std::vector<std::pair<std::string, std::string>> headers;
        /// Read the request and never answer (until the server stops).
        bool hang = false;
        /// Send no Content-Length: the body ends when the connection closes.
        bool withoutLength = false;

        /// A 200 with `body`.
        static Response ok(std::string body, std::string contentType = "text/html");
        /// An empty answer with `status`.
        static Response withStatus(int status);
        /// A 302 to `location`.
        static Response redirect(std::string location);
        /// No answer at all.
        static Response hanging();
    };

    /// Listens on a free port of the loopback address; paths without a route get a 404.
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    /// Stops serving and closes every connection, hanging ones included.
    ~LoopbackServer();

    /// Answers requests for `path`, whatever their query, with `response` from now on.
    void route(const std::string& path, Response response);

    /// "http://127.0.0.1:PORT" followed by `path`.
    [[nodiscard]] std::string url(const std::string& path) const;

    /// The paths requested so far, with their queries, in order.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    void run();
    void serve(int connection);

    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Response> m_routes;
    std::vector<std::string> m_requests;
    std::vector<int> m_held;
    std::thread m_thread;
};

/// A loopback URL for `path` on a port where nothing listens, so that connecting is refused.
[[nodiscard]] std::string refusingUrl(const std::string& path);

}  // namespace bw::test
