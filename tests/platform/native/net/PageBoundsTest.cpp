/*
 * Checks which pages pageOverBounds lets through, which it refuses, and the reason it gives. Each
 * case pairs a page with a word of the expected reason, or with nothing when the page must pass.
 * The pages are joined from repeated fragments or read from the assets folder while the table is
 * built, before any test runs; the single test body then measures each one against the master
 * style sheet. Several cases sit in pairs on either side of a bound, so moving a bound means
 * moving its pages too.
 */
#include "platform/native/net/PageBounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/native/net/MasterStyle.h"
#include "platform/native/net/PageTestPages.h"

namespace bw::platform::native {
namespace {

using test::nestedDivs;
using test::pageWith;

// Joins `times` copies of `piece`; a count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

/// An advert as a real site might send it: a few hundred elements some tens deep, styled by
/// descendant selectors.
std::string ordinaryAdvert() {
    // Uses descendant, child and sibling combinators and a media block in everyday amounts, so the
    // table shows that these pass when they are not piled up.
    std::string style =
        "body div.banner ul li a span {color:#fff} .banner p b {font-weight:bold}"
        "@media screen { .banner ul li a:hover img {opacity:.5} } li + li, li > a {margin:0}";
    std::string body = repeated("<div class=\"banner\">", 12);
    // Each of the 80 items holds four elements (li, a, span, img), which makes 320; the 12 divs,
    // the ul, the p and the b bring the body to 335. The img lies 17 levels below the body: 12
    // divs, then ul, li, a, span and itself.
    body +=
        "<ul>" + repeated("<li><a href=\"x\"><span><img src=\"p.png\"> Play</span></a></li>", 80);
    body += "</ul><p><b>Now</b> free</p>" + repeated("</div>", 12);
    return pageWith(style, body);
}

// Reads a page the program ships, by its path below "site" in the assets folder. The stream buffer
// iterators copy every character, white space included, so the page is measured at its full
// length.
std::string shippedPage(const char* path) {
    std::ifstream file(std::filesystem::path(BW_ASSETS_DIR) / "site" / path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One row of the table; `name` also becomes part of the test's name.
struct BoundsCase {
    const char* name;
    std::string page;
    /// A word of the reason a page is refused for, or nothing for a page within the bounds.
    std::optional<std::string> refusedFor;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the page,
    // which can be long: 70000 copies of a 15-character media opening come to over a megabyte.
    friend void PrintTo(const BoundsCase& c, std::ostream* out) { *out << c.name; }
};

class PageBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(PageBoundsTest, RefusesOnlyWhatCostsTooMuch) {
    const auto& c = GetParam();
    const auto over = pageOverBounds(c.page, masterStyleSheet());
    if (!c.refusedFor) {
        // The streamed `*over` is evaluated only when the comparison fails, which is when there is
        // a reason to read.
        EXPECT_EQ(over, std::nullopt) << *over;
        return;
    }
    // Has to be an ASSERT, since the next line reads the reason.
    ASSERT_TRUE(over.has_value());
    // Looks for one word only, so the rest of the reason can be reworded without touching the
    // table.
    EXPECT_NE(over->find(*c.refusedFor), std::string::npos) << *over;
}

// Names must be unique and made of letters, digits or underscores. Some sums: a parser adds tbody
// and tr to each bare table with a td, so 1300 of them make 5200 elements, not 2600. With html and
// body above them, 98 divs reach level 100 and 99 reach 101. At depth 60, C(60, 6) is about 50
// million. A colspan of 1000 over 201 rows spans 201000 grid cells, though only 201 are written.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageBoundsTest,
    ::testing::Values(
        BoundsCase{"houseNano", shippedPage("titles/Bouncewick.html"), std::nullopt},
        BoundsCase{"houseGoogle", shippedPage("mossgrave/mobile.html"), std::nullopt},
        BoundsCase{"ordinaryAdvert", ordinaryAdvert(), std::nullopt},
        BoundsCase{"fourThousandSpans", pageWith("", repeated("<span>a</span>", 4000)),
                   std::nullopt},
        BoundsCase{"tooManyElements", pageWith("", repeated("<span>a</span>", 5000)), "elements"},
        BoundsCase{"elementsTheParserAdds", pageWith("", repeated("<table><td></table>", 1300)),
                   "elements"},
        // The page that once stood the window still for minutes, and the two that froze it or
        // overflowed its stack.
        BoundsCase{"threeHundredDeepWithAHardRule",
                   nestedDivs(300, "span div div div div {color:red}"), "nested"},
        BoundsCase{"tenThousandDeep", nestedDivs(10000), "elements"},
        BoundsCase{"twentyThousandDeep", nestedDivs(20000), "elements"},
        BoundsCase{"deepAtTheLimit", nestedDivs(98), std::nullopt},
        BoundsCase{"deeperThanTheLimit", nestedDivs(99), "nested"},
        // Within the depth, the rule's descendant combinators make matching take C(depth, 6)
        // steps an element.
        BoundsCase{"hardRuleWithinTheDepth",
                   nestedDivs(60, "span div div div div div div {color:red}"), "selectors"},
        BoundsCase{"hardRuleInsideMedia",
                   nestedDivs(60, "@media screen { span div div div div div div {color:red} }"),
                   "selectors"},
        BoundsCase{"childCombinatorsDoNotBranch",
                   nestedDivs(60, "span > div > div > div > div > div > div {color:red}"),
                   std::nullopt},
        BoundsCase{"hardRuleInAComment",
                   nestedDivs(60, "/* span div div div div div div {} */ p {color:red}"),
                   std::nullopt},
        BoundsCase{"spacesInAnAttributeValue",
                   nestedDivs(60, "div[title=\"a b c d e f g\"] {color:red}"), std::nullopt},
        // litehtml's style parser recursed and copied its way through these for minutes, or until
        // memory ran out.
        BoundsCase{"mediaInMediaAtTheLimit",
                   pageWith(repeated("@media screen {", 31) + "p{x:y}", ""), std::nullopt},
        BoundsCase{"mediaInMediaTooDeep",
                   pageWith(repeated("@media screen {", 70000) + "p{x:y}", ""), "style sheet"},
        BoundsCase{"notInNotTooDeep",
                   pageWith("p" + repeated(":not(", 33) + "a" + repeated(")", 33) + "{x:y}", ""),
                   "style sheet"},
        BoundsCase{
            "ordinaryTable",
            pageWith("", "<table>" + repeated("<tr><td colspan=2>a</td><td>b</td></tr>", 200) +
                             "</table>"),
            std::nullopt},
        BoundsCase{"cellSpanningAMillionColumns",
                   pageWith("", "<table><tr><td colspan=1000000>a</td></tr></table>"), "cells"},
        // litehtml's grid ends at the last row, whatever a cell's rowspan.
        BoundsCase{"cellSpanningAMillionRows",
                   pageWith("", "<table><tr><td rowspan=1000000>a</td><td>b</td></tr></table>"),
                   std::nullopt},
        BoundsCase{"manyRowsUnderOneWideRow",
                   pageWith("", "<table><tr><td colspan=1000>a</td></tr>" +
                                    repeated("<tr><td>b</td></tr>", 200) + "</table>"),
                   "cells"},
        BoundsCase{"siblingsBranchToo",
                   pageWith("p ~ p ~ p ~ p {color:red}", repeated("<p>a</p>", 2000)), "selectors"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::platform::native
