/*
 * Answers HTTP requests over real sockets with responses set up beforehand, and builds URLs on
 * which connecting is refused. The constructor opens a listener and a wake pipe and starts one
 * thread, on which run() waits for both and hands accepted connections to serve(). serve() notes
 * the requested path, picks a response, then either writes it and closes the connection or parks
 * the connection until the destructor. The test's threads and the server's thread share the routes
 * and the request list under m_mutex.
 */
#include "platform/native/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace bw::test {

namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// After a bind to port 0 the kernel has picked the port, so it has to be asked for; it comes back
// in network byte order.
std::uint16_t boundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void sendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return instead of a SIGPIPE that would end the test process.
        const auto n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackServer::Response LoopbackServer::Response::ok(std::string body, std::string contentType) {
    Response response;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

LoopbackServer::Response LoopbackServer::Response::withStatus(int status) {
    Response response;
    response.status = status;
    return response;
}

LoopbackServer::Response LoopbackServer::Response::redirect(std::string location) {
    Response response = withStatus(302);
    response.headers.emplace_back("Location", std::move(location));
    return response;
}

LoopbackServer::Response LoopbackServer::Response::hanging() {
    Response response;
    response.hang = true;
    return response;
}

LoopbackServer::LoopbackServer() {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(0);
    if (m_listener < 0 || ::pipe(m_wake) != 0 ||
        ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
        throw std::runtime_error("the loopback server cannot listen");
    }
    m_port = boundPort(m_listener);
    // Started last, because run() uses the listener and the pipe at once.
    m_thread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 's';
    // The byte wakes the poll() in run(), which has no timeout. A request being served is finished
    // first, so join() can wait for it.
    [[maybe_unused]] const auto written = ::write(m_wake[1], &stop, 1);
    m_thread.join();
    for (const int connection : m_held) {
        ::close(connection);
    }
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void LoopbackServer::route(const std::string& path, Response response) {
    const std::scoped_lock lock(m_mutex);
    m_routes[path] = std::move(response);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void LoopbackServer::run() {
    while (true) {
        pollfd waiting[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // The pipe is looked at before the listener, so a stop wins over a connection that arrives
        // at the same time.
        if (::poll(waiting, 2, -1) < 0 || (waiting[1].revents & POLLIN)) {
            return;
        }
        if (waiting[0].revents & POLLIN) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection >= 0) {
                serve(connection);
            }
        }
    }
}

void LoopbackServer::serve(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd readable{connection, POLLIN, 0};
        // The two seconds apply to each wait for more bytes, so a silent client can't hold up the
        // only serving thread for good.
        if (::poll(&readable, 1, 2000) <= 0) {
            ::close(connection);
            return;
        }
        const auto n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(connection);
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto methodEnd = request.find(' ');
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which gives the six characters
    // "/a?b=1".
    const auto pathEnd = request.find(' ', methodEnd + 1);
    const std::string path = request.substr(methodEnd + 1, pathEnd - methodEnd - 1);
    Response response;
    {
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(path);
        // The query is cut off for the lookup only; without a '?' find() gives npos and the whole
        // path is used. The response is copied, so route() may replace it while this one is being
        // sent.
        const auto found = m_routes.find(path.substr(0, path.find('?')));
        response = found != m_routes.end() ? found->second : Response::withStatus(404);
    }
    if (response.hang) {
        // Needs no lock: only this thread adds to the list, and the destructor reads it after the
        // join.
        m_held.push_back(connection);
        return;
    }
    std::string head = "HTTP/1.0 " + std::to_string(response.status) + " Canned\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.withoutLength) {
        head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    sendAll(connection, head);
    // A HEAD request gets the same header lines, the body's length included, but no body.
    if (request.rfind("HEAD ", 0) != 0) {
        sendAll(connection, response.body);
    }
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

std::string refusingUrl(const std::string& path) {
    // A port bound for a moment and let go: nothing listens on it afterwards.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(0);
    ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const std::uint16_t port = boundPort(socket);
    ::close(socket);
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace bw::test
