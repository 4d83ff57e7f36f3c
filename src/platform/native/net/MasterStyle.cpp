/*
 * Supplies the rules that LitehtmlWebView loads into its litehtml context, on top of which a
 * page's own styles apply. They are one string literal, so the returned pointer stays valid for
 * the whole run and nobody frees it.
 */
#include "platform/native/net/MasterStyle.h"

namespace bw::platform::native {

const char* masterStyleSheet() {
    // Everything up to the closing delimiter is handed to litehtml as CSS, so a C++ comment must
    // not be put inside. Margins in em count from the element's own font size: with 16px text, h1
    // is 32px high and its 0.67em margin about 21px. Elements such as script and style are hidden
    // because their text would otherwise appear on the page.
    return R"css(
html { display: block; position: relative; }
head, style, script, title, meta, link, base, template, noscript { display: none; }
body { display: block; margin: 8px; }
address, article, aside, blockquote, center, dd, div, dl, dt, fieldset, figcaption, figure,
footer, form, header, hr, main, menu, nav, ol, p, pre, section, ul, h1, h2, h3, h4, h5, h6 {
    display: block;
}
p, blockquote, dl, figure, pre, ul, ol { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
center { text-align: center; }
br { display: block; }
img { display: inline-block; }
a { color: #0000ee; text-decoration: underline; cursor: pointer; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
hr { border-style: inset; border-width: 1px; margin: 0.5em auto; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
caption { display: table-caption; text-align: center; }
)css";
}

}  // namespace bw::platform::native
