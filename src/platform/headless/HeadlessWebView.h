#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Network.h"
#include "platform/headless/HeadlessNetwork.h"

namespace bw::platform::headless {

/// A web view that shows nothing and remembers where it was placed and what it was told to load.
/// Location changes come only from `reportLocationChange`, never from a load.
class HeadlessWebView final : public WebView {
public:
    /// A place over the stage, in stage pixels.
    struct Viewport {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;

        bool operator==(const Viewport&) const = default;
    };

    /// A detached, empty view logging its loads to `network`.
    explicit HeadlessWebView(std::shared_ptr<HeadlessNetwork::State> network);

    HeadlessWebView(const HeadlessWebView&) = delete;
    HeadlessWebView& operator=(const HeadlessWebView&) = delete;

    void setViewport(double x, double y, double width, double height) override;

    /// Makes `url` the location at once and logs the load with the network; the location-change
    /// handler is not called.
    void loadUrl(const std::string& url) override;

    [[nodiscard]] std::string location() const override { return m_location; }

    void onLocationChange(std::function<void(const std::string&)> handler) override;

    void setAttached(bool attached) override;

    [[nodiscard]] bool attached() const override { return m_attached; }

    /// Where the view was last placed, nothing before the first placing.
    [[nodiscard]] const std::optional<Viewport>& viewport() const { return m_viewport; }

    /// Acts as the player following a link to `url`: sets the location and calls the handler at
    /// once. The handler may destroy the view.
    void reportLocationChange(const std::string& url);

    /// A reference that expires when the view is destroyed; it does not keep the view alive.
    [[nodiscard]] std::weak_ptr<HeadlessWebView> handle() const { return m_handle; }

private:
    std::shared_ptr<HeadlessNetwork::State> m_network;
    std::string m_location;
    std::function<void(const std::string&)> m_handler;
    std::optional<Viewport> m_viewport;
    bool m_attached = false;
    // Owns nothing (its deleter does nothing); it is here so that weak references expire with us.
    std::shared_ptr<HeadlessWebView> m_handle;
};

}  // namespace bw::platform::headless
