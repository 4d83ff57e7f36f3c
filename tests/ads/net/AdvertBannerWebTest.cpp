// The advert banners on the real web view, against a site on a loopback server: what the site
// does on its own never reaches the system's browser; only the player's clicks do.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/net/CurlNetwork.h"
#include "platform/native/net/LoopbackServer.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace bw::testing {
namespace {

using namespace std::chrono_literals;
using platform::native::CurlNetwork;
using platform::native::LitehtmlWebView;
using test::LoopbackServer;
using Response = LoopbackServer::Response;
using Lines = std::vector<std::string>;

constexpr double kStripMiddle = 718 + 40;

/// A banner page whose whole strip is a link to `link`.
std::string linkPage(const std::string& link) {
    return "<html><body style=\"margin:0\"><a href=\"" + link +
           "\" style=\"display:block;width:480px;height:80px;background-color:#203040\">Play"
           "</a></body></html>";
}

/// The whole game on a headless platform but for its network, which is the machine's, showing
/// the adverts of a site on a loopback server.
class AdvertBannerWebTest : public ::testing::Test {
protected:
    AdvertBannerWebTest() {
        server.route("/", Response::ok("<html></html>"));
        static const runtime::LayoutLibrary layouts = [] {
            runtime::LayoutLibrary loaded;
            loaded.loadFolder(std::filesystem::path(BW_ASSETS_DIR) / "symbols");
            return loaded;
        }();
        shell::registerGameSymbols(registry, server.url(""));
        const platform::Platform headless = m_platform.platform();
        stage = std::make_unique<runtime::Stage>(
            platform::Platform{.events = headless.events,
                               .records = headless.records,
                               .sound = headless.sound,
                               .network = network,
                               .launcher = headless.launcher,
                               .accelerometer = headless.accelerometer,
                               .application = headless.application,
                               .log = headless.log,
                               .random = headless.random},
            layouts, registry, shell::kRootSymbol);
    }

    ~AdvertBannerWebTest() override { stage.reset(); }

    /// Ticks as the window does, polling the network before each, with a little time between.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            network.poll();
            stage->tick();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Ticks until the banner's page is laid out; whether it was within a generous while.
    bool tickUntilShown() {
        for (int i = 0; i < 5000; ++i) {
            const auto views = network.liveWebViews();
            if (views.size() == 1 && views.front()->hasPage() && !views.front()->loading()) {
                return true;
            }
            tick();
        }
        return false;
    }

    Lines opened() { return m_platform.launcher().takeOpened(); }

    LoopbackServer server;
    platform::headless::HeadlessPlatform m_platform{
        platform::headless::HeadlessPlatform::Options::online()};
    CurlNetwork network{m_platform.events(), m_platform.log()};
    runtime::SymbolRegistry registry;
    std::unique_ptr<runtime::Stage> stage;
};

TEST_F(AdvertBannerWebTest, ARedirectedPageOpensNothingAndAClickOpensOneAddress) {
    // Both banners' pages, the one shown first and the one that follows it.
    for (const std::string page : {"/titles/Bouncewick.html", "/mossgrave/mobile.html"}) {
        server.route(page, Response::redirect(page + ".moved"));
        server.route(page + ".moved", Response::ok(linkPage("https://example.com/play")));
    }

    EXPECT_TRUE(tickUntilShown());
    tick(300);
    EXPECT_EQ(opened(), Lines{}) << "nothing is opened without a click";
    EXPECT_EQ(network.liveWebViews().size(), 1u) << "the banner stays";
    const auto requests = server.requests();
    for (const std::string page : {"/titles/Bouncewick.html", "/mossgrave/mobile.html"}) {
        EXPECT_LE(std::count(requests.begin(), requests.end(), page), 1)
            << page << " is loaded once at most";
    }

    ASSERT_TRUE(network.click(240, kStripMiddle));
    tick(30);
    EXPECT_EQ(opened(), Lines{"https://example.com/play"}) << "one click, one address";
    ASSERT_TRUE(tickUntilShown()) << "the banner is back";
    tick(100);
    EXPECT_EQ(opened(), Lines{});
}

}  // namespace
}  // namespace bw::testing
