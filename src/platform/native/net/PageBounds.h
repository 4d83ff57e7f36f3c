#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bw::platform::native {

/// What a page may cost litehtml at most. An advert of hundreds of elements, tens deep, with a
/// few style sheets is far within them; beyond them a page of a few kilobytes could keep the
/// layout busy for minutes or its recursion could run out of stack.
struct PageBounds {
    /// Elements of the parsed page, those the parser adds included.
    std::size_t elements = 5000;
    /// Elements nested in one another, the root element counting one.
    std::size_t depth = 100;
    /// Steps that matching the style sheets' selectors may take, estimated as below.
    double matchingSteps = 1e8;
    /// Braces or parentheses nested in one another in the page's style sheets.
    std::size_t styleNesting = 32;
    /// Cells of the grids litehtml makes for the page's tables, spanned ones included: a cell of
    /// colspan 1,000,000 alone takes 140 MB.
    std::size_t tableCells = 100000;
};

/// Why `html` costs more than `bounds` allow, in a few words, or nothing when it is within them.
/// The page is parsed with gumbo, the parser litehtml uses, after a first count of its tags
/// keeps the parser's own work small. Matching a selector against an element may try every way
/// of placing its descendant combinators on the element's ancestors (its `~` combinators on
/// siblings), so each pair of element and selector is taken to cost C(reach, combinators) steps,
/// where reach is the element's depth (plus the most children of any element for a selector with
/// `~`). The selectors are those of `masterStyle` and of the page's <style> elements; litehtml
/// fetches no other sheets, and style attributes hold no selectors.
[[nodiscard]] std::optional<std::string> pageOverBounds(std::string_view html,
                                                        std::string_view masterStyle,
                                                        const PageBounds& bounds = {});

}  // namespace bw::platform::native
