#include "platform/native/net/PageBounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/native/net/GumboHandles.h"

namespace bw::platform::native {

namespace {

/// Selectors counted by what makes matching them branch.
struct SelectorKind {
    /// Descendant and general sibling combinators.
    std::size_t branching = 0;
    /// Whether any of them is a general sibling one.
    bool siblings = false;

    auto operator<=>(const SelectorKind&) const = default;
};

using SelectorCounts = std::map<SelectorKind, double>;

/// The tags of `html` at most: each begins with '<' and a letter.
std::size_t tagsIn(std::string_view html) {
    std::size_t tags = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos;
         at = html.find('<', at + 1)) {
        tags += at + 1 < html.size() && std::isalpha(static_cast<unsigned char>(html[at + 1]));
    }
    return tags;
}

/// The combinators of one selector that make matching it branch. Brackets and strings are
/// skipped; a combinator inside :not() or the like counts as well.
SelectorKind kindOf(std::string_view selector) {
    SelectorKind kind;
    bool inCompound = false;
    bool pendingSpace = false;
    char quote = 0;
    int brackets = 0;
    for (const char c : selector) {
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
            continue;
        }
        if (brackets > 0) {
            brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            pendingSpace = inCompound;
            continue;
        }
        if (c == '>' || c == '+' || c == '~' || c == '(' || c == ',') {
            if (c == '~' && inCompound) {
                ++kind.branching;
                kind.siblings = true;
            }
            inCompound = false;
            pendingSpace = false;
            continue;
        }
        if (c == ')') {
            inCompound = true;
            pendingSpace = false;
            continue;
        }
        if (pendingSpace) {
            ++kind.branching;
            pendingSpace = false;
        }
        inCompound = true;
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            brackets = 1;
        }
    }
    return kind;
}

/// Adds the selectors of a rule's prelude, split at its top-level commas.
void addSelectors(std::string_view prelude, SelectorCounts& counts) {
    int parens = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= prelude.size(); ++i) {
        const char c = i < prelude.size() ? prelude[i] : ',';
        parens += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && parens <= 0) {
            counts[kindOf(prelude.substr(begin, i - begin))] += 1;
            begin = i + 1;
        }
    }
}

/// Adds the selectors of a style sheet. Rules inside @media and the like count as rules; the
/// blocks of other at-rules and every declaration block are skipped. Returns how deep its braces
/// or its parentheses nest at most.
std::size_t addSheet(std::string_view sheet, SelectorCounts& counts) {
    std::string text;
    text.reserve(sheet.size());
    for (std::size_t i = 0; i < sheet.size();) {
        if (sheet.compare(i, 2, "/*") == 0) {
            const auto end = sheet.find("*/", i + 2);
            i = end == std::string_view::npos ? sheet.size() : end + 2;
            text += ' ';
        } else {
            text += sheet[i++];
        }
    }
    std::size_t deepest = 0;
    long braces = 0;
    long parens = 0;
    for (const char c : text) {
        braces = std::max(0L, braces + (c == '{' ? 1 : c == '}' ? -1 : 0));
        parens = std::max(0L, parens + (c == '(' ? 1 : c == ')' ? -1 : 0));
        deepest =
            std::max({deepest, static_cast<std::size_t>(braces), static_cast<std::size_t>(parens)});
    }
    const auto skipBlock = [&text](std::size_t open) {
        int depth = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
            if (depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const auto stop = text.find_first_of("{};", at);
        if (stop == std::string::npos) {
            break;
        }
        std::string_view prelude = std::string_view(text).substr(at, stop - at);
        prelude.remove_prefix(std::min(prelude.find_first_not_of(" \t\r\n\f"), prelude.size()));
        if (text[stop] != '{') {
            // The end of an @media block, or an at-rule statement such as @import.
            at = stop + 1;
        } else if (prelude.starts_with('@')) {
            const bool holdsRules = prelude.starts_with("@media") ||
                                    prelude.starts_with("@supports") ||
                                    prelude.starts_with("@document");
            at = holdsRules ? stop + 1 : skipBlock(stop);
        } else {
            addSelectors(prelude, counts);
            at = skipBlock(stop);
        }
    }
    return deepest;
}

/// C(n, k), saturating far above any budget.
double choose(double n, std::size_t k) {
    if (static_cast<double>(k) > n) {
        return 0;
    }
    double result = 1;
    for (std::size_t i = 0; i < k; ++i) {
        result = result * (n - static_cast<double>(i)) / static_cast<double>(i + 1);
        if (result > 1e30) {
            return 1e30;
        }
    }
    return result;
}

/// What the walk of the parsed page found.
struct Shape {
    std::vector<double> elementsAtDepth;
    std::size_t elements = 0;
    std::size_t mostChildren = 0;
    std::string sheets;
    double tableCells = 0;
};

/// The columns a table cell spans, as litehtml reads them, at least 1.
double columnsOf(const GumboElement& cell) {
    const GumboAttribute* span = gumbo_get_attribute(&cell.attributes, "colspan");
    if (!span) {
        return 1;
    }
    const double value = std::strtod(span->value, nullptr);
    return value >= 1 && value < 1e12 ? std::floor(value) : value >= 1e12 ? 1e12 : 1;
}

/// The cells of the grid litehtml makes for `table`: its rows by its widest row in columns (a
/// cell's rowspan ends at the last row). Tables inside it are counted on their own.
double tableCells(const GumboElement& table) {
    double rows = 0;
    double widest = 0;
    std::vector<const GumboNode*> stack;
    const auto pushChildren = [&stack](const GumboElement& element) {
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag != GUMBO_TAG_TABLE) {
                stack.push_back(child);
            }
        }
    };
    pushChildren(table);
    while (!stack.empty()) {
        const GumboElement& element = stack.back()->v.element;
        stack.pop_back();
        if (element.tag != GUMBO_TAG_TR) {
            pushChildren(element);
            continue;
        }
        rows += 1;
        double width = 0;
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* cell = static_cast<const GumboNode*>(element.children.data[i]);
            if (cell->type == GUMBO_NODE_ELEMENT &&
                (cell->v.element.tag == GUMBO_TAG_TD || cell->v.element.tag == GUMBO_TAG_TH)) {
                width += columnsOf(cell->v.element);
            }
        }
        widest = std::max(widest, width);
    }
    return rows * widest;
}

/// Walks the tree without recursion, stopping early once it is known to be over the bounds.
Shape shapeOf(const GumboNode* root, const PageBounds& bounds) {
    Shape shape;
    std::vector<std::pair<const GumboNode*, std::size_t>> stack{{root, 0}};
    while (!stack.empty() && shape.elements <= bounds.elements &&
           shape.elementsAtDepth.size() <= bounds.depth) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        const GumboVector* children = nullptr;
        std::size_t childDepth = depth;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            ++shape.elements;
            childDepth = depth + 1;
            if (shape.elementsAtDepth.size() < childDepth) {
                shape.elementsAtDepth.resize(childDepth);
            }
            shape.elementsAtDepth[depth] += 1;
            children = &node->v.element.children;
            if (node->v.element.tag == GUMBO_TAG_TABLE) {
                shape.tableCells += tableCells(node->v.element);
            }
            if (node->v.element.tag == GUMBO_TAG_STYLE) {
                for (unsigned i = 0; i < children->length; ++i) {
                    const auto* text = static_cast<const GumboNode*>(children->data[i]);
                    if (text->type == GUMBO_NODE_TEXT) {
                        // Closed, so that a block left open does not swallow the next sheet.
                        shape.sheets.append(text->v.text.text).append("\n}\n");
                    }
                }
            }
        }
        if (!children) {
            continue;
        }
        std::size_t elementChildren = 0;
        for (unsigned i = 0; i < children->length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children->data[i]);
            elementChildren +=
                child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE;
            stack.emplace_back(child, childDepth);
        }
        shape.mostChildren = std::max(shape.mostChildren, elementChildren);
    }
    return shape;
}

}  // namespace

std::optional<std::string> pageOverBounds(std::string_view html, std::string_view masterStyle,
                                          const PageBounds& bounds) {
    const auto tooMany = "more than " + std::to_string(bounds.elements) + " elements";
    // The parser checks the elements open at each tag, so its work grows with tags × depth: a
    // page of too many tags is refused before it is parsed.
    if (tagsIn(html) > bounds.elements) {
        return tooMany;
    }
    const GumboParsed parsed = parseHtml(html);
    if (!parsed) {
        return "cannot be parsed";
    }
    const Shape shape = shapeOf(parsed->document, bounds);
    if (shape.elements > bounds.elements) {
        return tooMany;
    }
    if (shape.elementsAtDepth.size() > bounds.depth) {
        return "nested more than " + std::to_string(bounds.depth) + " deep";
    }
    if (shape.tableCells > static_cast<double>(bounds.tableCells)) {
        return "tables of more than " + std::to_string(bounds.tableCells) + " cells";
    }
    SelectorCounts selectors;
    addSheet(masterStyle, selectors);
    // litehtml's style parser recurses into every @media block and every :not(), with a copy of
    // the rest at each level.
    if (addSheet(shape.sheets, selectors) > bounds.styleNesting) {
        return "style sheet nested more than " + std::to_string(bounds.styleNesting) + " deep";
    }
    double steps = 0;
    for (const auto& [kind, count] : selectors) {
        for (std::size_t depth = 0; depth < shape.elementsAtDepth.size(); ++depth) {
            const double reach = static_cast<double>(depth + 1) +
                                 (kind.siblings ? static_cast<double>(shape.mostChildren) : 0);
            steps += count * shape.elementsAtDepth[depth] * choose(reach, kind.branching);
        }
    }
    if (steps > bounds.matchingSteps) {
        return "style selectors too costly to match";
    }
    return std::nullopt;
}

}  // namespace bw::platform::native
