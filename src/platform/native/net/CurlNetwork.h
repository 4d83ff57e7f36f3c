#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Device.h"
#include "platform/EventQueue.h"
#include "platform/Network.h"
#include "platform/native/net/CurlReachabilityProbe.h"
#include "platform/native/net/CurlTransfers.h"
#include "platform/native/net/LitehtmlWebView.h"

namespace bw::platform::native {

/// How the network's probes and web views behave.
struct CurlNetworkSettings {
    std::chrono::milliseconds probeTimeout = CurlReachabilityProbe::kTimeout;
    WebViewLimits webView;
    std::filesystem::path fontDirectory = kDejaVuDirectory;
};

/// The network of the machine: probes and web views whose transfers libcurl runs between ticks,
/// when the window calls poll(), and whose pages are laid out and pictures decoded on one worker
/// thread, their results taken in by the same poll(). The window also draws the web views and
/// offers them clicks.
class CurlNetwork final : public Network {
public:
    /// A network posting its results to `events` and its failures to `log`; both must outlive
    /// the probes and web views it makes (which may outlive the network itself).
    CurlNetwork(EventQueue& events, DebugLog& log, CurlNetworkSettings settings = {});

    /// A probe of `url` that asks the site for its root, not yet started.
    std::unique_ptr<ReachabilityProbe> createProbe(const std::string& url) override;

    /// A detached, empty LitehtmlWebView.
    std::unique_ptr<WebView> createWebView() override;

    /// Moves every transfer on without waiting, takes in the pages laid out and the pictures
    /// decoded, and posts the results that are in; to be called between ticks, before the stage
    /// delivers its events.
    void poll();

    /// Draws the attached web views, oldest first, on `renderer` set to stage coordinates; to be
    /// called after the stage is drawn.
    void draw(SDL_Renderer& renderer);

    /// Destroys the textures the web views made on the renderer they were drawn on; to be called
    /// before that renderer goes.
    void releaseTextures();

    /// Offers a click at a stage point to the attached web views, newest first: whether one took
    /// it (the stage should then not hear it).
    bool click(double stageX, double stageY);

    /// The web views made here that still exist, oldest first. The pointers are good until the
    /// game destroys the views; take a fresh list after each tick.
    std::vector<LitehtmlWebView*> liveWebViews();

private:
    EventQueue& m_events;
    DebugLog& m_log;
    CurlNetworkSettings m_settings;
    WebViewServices m_services;
    std::vector<std::weak_ptr<LitehtmlWebView>> m_webViews;
};

}  // namespace bw::platform::native
