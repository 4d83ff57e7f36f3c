#pragma once

namespace bw::platform::native {

/// The browser's own style sheet that litehtml lays every page out on: which elements are blocks,
/// the usual margins, headings, lists, tables and links. Debian's litehtml ships none.
[[nodiscard]] const char* masterStyleSheet();

}  // namespace bw::platform::native
