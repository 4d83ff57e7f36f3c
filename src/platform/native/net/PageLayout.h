#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <litehtml/litehtml.h>

#include "platform/native/net/FontLibrary.h"
#include "platform/native/net/HtmlContainer.h"
#include "platform/native/net/PageBounds.h"
#include "platform/native/net/Pictures.h"

namespace bw::platform::native {

/// What a page is laid out from: everything the thread that lays it out reads.
struct PageSource {
    std::shared_ptr<const std::string> html;
    /// The address relative addresses of the page are resolved against.
    std::string url;
    int width = 0;
    int height = 0;
    /// The sizes of the pictures known by now, by absolute address.
    std::map<std::string, PictureSize> pictures;
    std::filesystem::path fontDirectory = kDejaVuDirectory;
    std::shared_ptr<FontLibrary> fonts;
    PageBounds bounds;
};

/// A page laid out, its document with the container and context it refers to. Made by one thread
/// and handed whole to the one that draws it, which alone uses it from then on; the fonts the
/// layout measured with are closed, and the drawing thread opens its own.
struct LaidOutPage {
    LaidOutPage(const std::filesystem::path& fontDirectory, std::shared_ptr<FontLibrary> fonts)
        : container(fontDirectory, std::move(fonts)) {}

    // The document refers to the container and the context, so it is declared after them.
    HtmlContainer container;
    litehtml::context context;
    /// Null when the page is not shown; `error` says why.
    litehtml::document::ptr document;
    /// The absolute addresses of the pictures the page asked for that it was given no size of.
    std::vector<std::string> imageRequests;
    std::string error;
};

/// Lays `source` out in the box of its size, with the master style sheet of the web views; a page
/// over its bounds is refused before litehtml sees it. Safe on any thread, for a source no other
/// thread changes meanwhile.
[[nodiscard]] std::shared_ptr<LaidOutPage> layOutPage(const PageSource& source);

}  // namespace bw::platform::native
