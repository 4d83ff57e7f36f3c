#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bw::platform {

/// Probes whether a web address can be reached. Status events arrive between ticks through the
/// event queue, never from inside a call.
class ReachabilityProbe {
public:
    virtual ~ReachabilityProbe() = default;

    /// Sets the handler of the status event; it is called once per result while the probe lives.
    virtual void onStatus(std::function<void()> handler) = 0;

    /// Starts probing; a result arrives as a status event.
    virtual void start() = 0;

    /// Stops probing; no status event arrives after this.
    virtual void stop() = 0;

    /// Whether the last result found the address reachable (false before any result).
    [[nodiscard]] virtual bool available() const = 0;
};

/// A rectangle above the stage that shows a web page. It is shown exactly while attached.
class WebView {
public:
    virtual ~WebView() = default;

    /// Places the view over the stage, in stage pixels.
    virtual void setViewport(double x, double y, double width, double height) = 0;

    /// Starts loading the page at `url`.
    virtual void loadUrl(const std::string& url) = 0;

    /// The address loaded last or the link followed last (empty before the first load); where a
    /// redirect of the page led does not change it.
    [[nodiscard]] virtual std::string location() const = 0;

    /// Sets the handler called with the new address each time the location changes, which is only
    /// when the player follows a link of the page, once per click; between ticks. The handler may
    /// destroy the view.
    virtual void onLocationChange(std::function<void(const std::string&)> handler) = 0;

    /// Shows the view over the stage or takes it away.
    virtual void setAttached(bool attached) = 0;

    /// Whether the view is shown.
    [[nodiscard]] virtual bool attached() const = 0;
};

/// The network facilities of the platform.
class Network {
public:
    virtual ~Network() = default;

    /// Makes a probe of `url`, not yet started.
    virtual std::unique_ptr<ReachabilityProbe> createProbe(const std::string& url) = 0;

    /// Makes a web view, detached and empty.
    virtual std::unique_ptr<WebView> createWebView() = 0;
};

}  // namespace bw::platform
