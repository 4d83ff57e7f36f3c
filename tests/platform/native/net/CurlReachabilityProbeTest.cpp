/*
 * Runs reachability probes against a loopback server, a refusing port and the local disk, and
 * checks what each reports and when. A started probe is driven by polling its network; the result
 * is then posted to the event queue, and the status handler runs when the queue is delivered. The
 * fixture's handler counts its calls, so a test can tell a result that is waiting from one that
 * was reported. Later tests stop, restart or destroy probes at each stage of that path.
 */
#include "platform/native/net/CurlReachabilityProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/native/net/CurlNetwork.h"
#include "platform/native/net/LoopbackServer.h"
#include "platform/native/net/NetTestSupport.h"

namespace bw::platform::native {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using Response = LoopbackServer::Response;

CurlNetworkSettings quickProbes(std::chrono::milliseconds timeout) {
    CurlNetworkSettings settings;
    settings.probeTimeout = timeout;
    return settings;
}

// Members are destroyed in reverse order, so the network goes before the queue, log and server it
// works with. A probe held by a test body goes earlier still, before the counter its handler
// captures.
class ProbeTest : public ::testing::Test {
protected:
    /// A started probe of `url` counting its reports.
    std::unique_ptr<ReachabilityProbe> startProbe(const std::string& url) {
        auto probe = network.createProbe(url);
        probe->onStatus([this] { ++reports; });
        probe->start();
        return probe;
    }

    /// Polls without delivering until a result is waiting in the queue.
    bool pollUntilPosted() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (events.empty() && std::chrono::steady_clock::now() < deadline) {
            // Polling alone moves the request on but runs no handler, so a caller can still stop
            // or restart the probe with its result queued. The deadline turns a missing result
            // into a failed assertion instead of an endless loop.
            network.poll();
            std::this_thread::sleep_for(2ms);
        }
        return !events.empty();
    }

    LoopbackServer server;
    EventQueue events;
    test::RecordingLog log;
    // Declared after the queue and the log because its initialiser takes both. The 300 ms limit
    // lets a hanging request fail well inside the 10 s that pollUntilPosted() waits.
    CurlNetwork network{events, log, quickProbes(300ms)};
    int reports = 0;
};

struct SiteCase {
    const char* name;
    // A function rather than an address, since the cases are built before any fixture exists and
    // the server's address is known only once the test runs.
    std::function<std::string(LoopbackServer&)> site;
    bool available;
};

class ProbeOfSite : public ProbeTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(ProbeOfSite, ReportsOnceBetweenTicksWhatItFound) {
    auto probe = startProbe(GetParam().site(server));

    ASSERT_TRUE(pollUntilPosted());
    EXPECT_EQ(reports, 0) << "the result waits for the event delivery";
    events.deliver();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(probe->available(), GetParam().available);

    // A further 100 ms of polling and delivering would bring out a second report.
    test::pumpFor(network, events, 100ms);
    EXPECT_EQ(reports, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, ProbeOfSite,
    ::testing::Values(
        SiteCase{"Reachable",
                 [](LoopbackServer& server) {
                     server.route("/", Response::ok("<p>hello</p>"));
                     return server.url("/");
                 },
                 true},
        SiteCase{"RedirectedOnce",
                 [](LoopbackServer& server) {
                     server.route("/", Response::redirect("/home"));
                     server.route("/home", Response::ok("home"));
                     return server.url("/");
                 },
                 true},
        SiteCase{"RootWithoutBody",
                 [](LoopbackServer& server) {
                     server.route("/", Response::withStatus(204));
                     return server.url("/");
                 },
                 true},
        SiteCase{"NotFound", [](LoopbackServer& server) { return server.url("/"); }, false},
        SiteCase{"ServerError",
                 [](LoopbackServer& server) {
                     // The server does answer here, so an answer alone does not make a site
                     // available; its status counts too.
                     server.route("/", Response::withStatus(500));
                     return server.url("/");
                 },
                 false},
        SiteCase{"RedirectLoop",
                 [](LoopbackServer& server) {
                     server.route("/", Response::redirect("/"));
                     return server.url("/");
                 },
                 false},
        SiteCase{"HangingPastTheTimeOut",
                 [](LoopbackServer& server) {
                     server.route("/", Response::hanging());
                     return server.url("/");
                 },
                 false},
        SiteCase{"Refusing", [](LoopbackServer&) { return test::refusingUrl("/"); }, false},
        SiteCase{"NoWebAddress", [](LoopbackServer&) { return std::string("gopher:/x"); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ProbeTest, RedirectLoopGivesUpAfterFiveRedirects) {
    server.route("/", Response::redirect("/"));
    auto probe = startProbe(server.url("/"));
    ASSERT_TRUE(test::pumpUntil(network, events, [&] { return reports == 1; }));
    // The first request plus five followed redirects make six; the sixth answer is a redirect
    // again and is not followed.
    EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(ProbeTest, FileAddressIsReachableWhenItsFileOrFolderExists) {
    const auto folder = std::filesystem::temp_directory_path() / "bouncewick-probe-site";
    std::filesystem::create_directories(folder / "sub folder");
    std::ofstream(folder / "index.html") << "<p>home</p>";
    const std::string root = "file://" + folder.string();

    struct Case {
        std::string url;
        bool available;
    };
    for (const auto& [url, available] :
         {Case{root, true}, Case{root + "/index.html", true}, Case{root + "/sub%20folder", true},
          Case{root + "/missing.html", false},
          Case{"file://elsewhere.example" + folder.string(), false}}) {
        SCOPED_TRACE(url);
        // The counter belongs to the fixture, so it is reset before each address.
        reports = 0;
        auto probe = startProbe(url);
        EXPECT_EQ(reports, 0);
        // No poll comes before this: a file address has its result in the queue by the time
        // start() returns, though still not reported.
        events.deliver();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(probe->available(), available);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ProbeTest, StoppedProbeReportsNothingMore) {
    server.route("/", Response::ok("up"));

    // Stopped while the request runs.
    auto running = startProbe(server.url("/"));
    network.poll();
    running->stop();
    test::pumpFor(network, events, 200ms);
    EXPECT_EQ(reports, 0);

    // Stopped with its result already waiting for delivery.
    auto answered = startProbe(server.url("/"));
    ASSERT_TRUE(pollUntilPosted());
    // The result is already queued, so stopping has to void an event that will still be delivered.
    // available() stays false although the server answered 200.
    answered->stop();
    events.deliver();
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(answered->available());
}

TEST_F(ProbeTest, StartedAgainReportsOnlyTheNewRequest) {
    server.route("/", Response::ok("up"));
    auto probe = startProbe(server.url("/"));
    ASSERT_TRUE(pollUntilPosted());

    // Changing the answer from 200 to 503 tells the two requests apart: a report of the queued
    // first result would leave the probe available.
    server.route("/", Response::withStatus(503));
    probe->start();
    ASSERT_TRUE(test::pumpUntil(network, events, [&] { return reports > 0; }));
    test::pumpFor(network, events, 100ms);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(probe->available());
}

TEST_F(ProbeTest, DestroyedWhileItsRequestHangsReportsNothing) {
    server.route("/", Response::hanging());
    // With 5 s allowed, the request is still hanging when the probe is destroyed; the fixture's
    // 300 ms could end it first. Both networks post to the same queue.
    CurlNetwork patient(events, log, quickProbes(5s));
    auto probe = patient.createProbe(server.url("/"));
    probe->onStatus([this] { ++reports; });
    probe->start();
    test::pumpUntil(patient, events, [&] { return !server.requests().empty(); });
    probe.reset();
    test::pumpFor(patient, events, 100ms);
    EXPECT_EQ(reports, 0);
}

TEST_F(ProbeTest, HandlerMayDestroyItsProbe) {
    server.route("/", Response::ok("up"));
    auto probe = network.createProbe(server.url("/"));
    probe->onStatus([&] {
        // Counted before the reset, so that no capture is used once the probe, and perhaps this
        // handler with it, is gone.
        ++reports;
        probe.reset();
    });
    probe->start();
    ASSERT_TRUE(test::pumpUntil(network, events, [&] { return reports == 1; }));
    EXPECT_EQ(probe, nullptr);
}

TEST_F(ProbeTest, ProbeOutlivingItsNetworkStaysSafe) {
    server.route("/", Response::ok("up"));
    std::unique_ptr<ReachabilityProbe> probe;
    {
        CurlNetwork shortLived(events, log);
        probe = shortLived.createProbe(server.url("/"));
        // Never polled, so the request is still unfinished when the network is destroyed at the
        // end of this scope.
        probe->start();
    }
    probe->stop();
    probe->start();
    probe.reset();
    events.deliver();
    // There is no state to compare: the test passes by getting here after stopping, starting and
    // destroying a probe whose network is gone.
    SUCCEED();
}

}  // namespace
}  // namespace bw::platform::native
