/*
 * Lays a page out in one pass: the cost check, the container's setup, then parsing and rendering
 * by litehtml. A failure still returns a page object, with a null document and the reason in its
 * error.
 */
#include "platform/native/net/PageLayout.h"

#include "platform/native/net/MasterStyle.h"

namespace bw::platform::native {

std::shared_ptr<LaidOutPage> layOutPage(const PageSource& source) {
    auto page = std::make_shared<LaidOutPage>(source.fontDirectory, source.fonts);
    const std::string none;
    const std::string& html = source.html ? *source.html : none;
    if (const auto over = pageOverBounds(html, masterStyleSheet(), source.bounds)) {
        page->error = "the page is refused: " + *over;
        return page;
    }
    page->context.load_master_stylesheet(masterStyleSheet());
    // The address, box and picture sizes go in before the document is made, since litehtml calls
    // back into the container while it parses and renders.
    page->container.setPageUrl(source.url);
    page->container.setClientSize(source.width, source.height);
    for (const auto& [url, size] : source.pictures) {
        page->container.setImageSize(url, size);
    }
    page->document =
        litehtml::document::createFromUTF8(html.c_str(), &page->container, &page->context);
    if (!page->document) {
        page->error = "cannot read the page";
        return page;
    }
    page->document->render(source.width);
    page->imageRequests = page->container.takeImageRequests();
    page->container.closeFonts();
    return page;
}

}  // namespace bw::platform::native
