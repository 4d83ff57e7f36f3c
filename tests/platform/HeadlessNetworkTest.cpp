/*
 * Exercises the headless network's two products, reachability probes and web views. A probe's
 * start() only queues its result, which reaches the status handler when the EventQueue is
 * delivered, while a web view calls its location handler directly. The tests also fix what is
 * logged and what happens when a probe, a view or the network is destroyed early, even from inside
 * a handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EventQueue.h"
#include "platform/headless/HeadlessNetwork.h"
#include "platform/headless/HeadlessWebView.h"

namespace bw::platform::headless {
namespace {

constexpr const char* kSite = "https://example.org/ping";

class HeadlessProbeTest : public testing::Test {
protected:
    // Relies on the declaration order below: the network needs the queue, and the probe is made
    // from the network, so neither may move after m_probe.
    HeadlessProbeTest() : m_probe(m_network.createProbe(kSite)) {
        // Stores the value that available() has during the call, so a probe must update its result
        // before it reports.
        m_probe->onStatus([this] { m_reports.push_back(m_probe->available()); });
    }

    EventQueue m_events;
    HeadlessNetwork m_network{m_events, false};
    std::unique_ptr<ReachabilityProbe> m_probe;
    std::vector<bool> m_reports;
};

TEST_F(HeadlessProbeTest, ResultArrivesAtNextDeliveryWithSiteAsItWasAtStart) {
    struct Case {
        bool siteAtStart;
        bool siteAfterStart;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "site at start " << c.siteAtStart);
        // Both rounds share one probe, so the reports of the first have to go before the second.
        m_reports.clear();
        m_network.setSiteUp(c.siteAtStart);
        m_probe->start();
        // Flipped while the result is still queued. In the first round the site is down at start
        // and up at delivery, and the report must still be false.
        m_network.setSiteUp(c.siteAfterStart);

        EXPECT_TRUE(m_reports.empty()) << "reported from inside start()";
        EXPECT_EQ(m_events.deliver(), 1u);
        EXPECT_EQ(m_reports, std::vector<bool>{c.siteAtStart});
        EXPECT_EQ(m_probe->available(), c.siteAtStart);
    }
}

TEST_F(HeadlessProbeTest, OnlyTheNewestStartReports) {
    m_probe->start();
    // The first start saw the site down, the second sees it up. A report from both would give
    // {false, true} instead of the single true.
    m_network.setSiteUp(true);
    m_probe->start();
    m_events.deliver();

    EXPECT_EQ(m_reports, std::vector<bool>{true});
}

TEST_F(HeadlessProbeTest, StoppedProbeDoesNotReportAndKeepsItsLastResult) {
    m_network.setSiteUp(true);
    m_probe->start();
    m_events.deliver();
    m_network.setSiteUp(false);
    m_probe->start();
    // Discards the queued "down" result of the second start, so available() keeps the true from
    // the first delivery.
    m_probe->stop();
    m_events.deliver();

    EXPECT_EQ(m_reports, std::vector<bool>{true});
    EXPECT_TRUE(m_probe->available());
}

TEST_F(HeadlessProbeTest, DestroyedProbeLeavesAHarmlessEvent) {
    m_probe->start();
    m_probe.reset();

    // The queued event still counts as delivered although its probe is gone. Had it called the
    // handler, that would have dereferenced the reset m_probe.
    EXPECT_EQ(m_events.deliver(), 1u);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(HeadlessProbeTest, HandlerMayDestroyTheProbe) {
    int calls = 0;
    // Replaces the fixture's handler. `calls` is reached through the lambda's captures after the
    // probe is destroyed, so the running handler has to stay alive until it returns.
    m_probe->onStatus([this, &calls] {
        m_probe.reset();
        ++calls;
    });
    m_probe->start();
    m_events.deliver();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_probe, nullptr);
}

TEST_F(HeadlessProbeTest, EveryStartIsLoggedOnce) {
    auto other = m_network.createProbe("https://example.org/other");
    m_probe->start();
    other->start();
    m_probe->start();

    // Starts are logged, in call order, not creations: kSite appears twice for a single probe.
    EXPECT_EQ(m_network.takeProbes(),
              (std::vector<std::string>{kSite, "https://example.org/other", kSite}));
    EXPECT_TRUE(m_network.takeProbes().empty());
}

class HeadlessWebViewTest : public testing::Test {
protected:
    EventQueue m_events;
    HeadlessNetwork m_network{m_events, false};
};

TEST_F(HeadlessWebViewTest, LoadSetsLocationAndIsLoggedWithoutCallingTheHandler) {
    auto view = m_network.createWebView();
    int calls = 0;
    // Loading through loadUrl() must leave this handler alone; only a reported change calls it.
    view->onLocationChange([&calls](const std::string&) { ++calls; });
    view->loadUrl("https://example.org/a");

    EXPECT_EQ(view->location(), "https://example.org/a");
    EXPECT_EQ(m_network.takeLoads(), std::vector<std::string>{"https://example.org/a"});
    EXPECT_EQ(calls, 0);
}

TEST_F(HeadlessWebViewTest, ReportedLocationChangeCallsTheHandlerAtOnce) {
    auto view = m_network.createWebView();
    std::vector<std::string> seen;
    // Joins the argument with the view's own location, which shows that location() is already
    // updated when the handler runs.
    view->onLocationChange(
        [&](const std::string& url) { seen.push_back(url + "|" + view->location()); });
    m_network.liveWebViews().front()->reportLocationChange("https://example.org/b");

    EXPECT_EQ(seen, std::vector<std::string>{"https://example.org/b|https://example.org/b"});
    // Unlike a probe result, a location change does not pass through the queue.
    EXPECT_TRUE(m_events.empty());
}

TEST_F(HeadlessWebViewTest, HandlerMayDestroyTheView) {
    auto view = m_network.createWebView();
    int calls = 0;
    // As with the probe, the captures are used after the view is gone, so the handler must outlive
    // the view it was set on.
    view->onLocationChange([&view, &calls](const std::string&) {
        view.reset();
        ++calls;
    });
    m_network.liveWebViews().front()->reportLocationChange("https://example.org/close");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view, nullptr);
    EXPECT_TRUE(m_network.liveWebViews().empty());
}

TEST_F(HeadlessWebViewTest, LiveWebViewsListsOnlyViewsStillAlive) {
    auto first = m_network.createWebView();
    auto second = m_network.createWebView();
    auto third = m_network.createWebView();
    second.reset();
    auto fourth = m_network.createWebView();

    // Views come in creation order, and the destroyed one leaves no gap or null entry.
    EXPECT_EQ(m_network.liveWebViews(),
              (std::vector<HeadlessWebView*>{static_cast<HeadlessWebView*>(first.get()),
                                             static_cast<HeadlessWebView*>(third.get()),
                                             static_cast<HeadlessWebView*>(fourth.get())}));
}

TEST_F(HeadlessWebViewTest, ProbesAndViewsOutliveTheirNetwork) {
    // Created with the site up, unlike the fixture's network, so the true result below can only
    // come from state that survives the network. The queue belongs to the fixture and lives on.
    auto network = std::make_unique<HeadlessNetwork>(m_events, true);
    auto probe = network->createProbe(kSite);
    auto view = network->createWebView();
    network.reset();

    probe->start();
    view->loadUrl("https://example.org/after");
    m_events.deliver();

    EXPECT_TRUE(probe->available());
    EXPECT_EQ(view->location(), "https://example.org/after");
}

}  // namespace
}  // namespace bw::platform::headless
