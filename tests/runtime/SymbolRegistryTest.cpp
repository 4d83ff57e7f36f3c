/*
 * Checks that values given when a symbol is registered reach the clips made for that symbol. Two
 * symbols share one class but are registered with different values, and one of them is placed
 * twice. A single tick creates the clips, which are then found by name and compared.
 */
#include <string>

#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

/// A class shared by two symbols, each registered with its own values.
class Tagged : public Clip {
public:
    Tagged(const ClipInit& init, int number, std::string tag)
        : Clip(init), m_number(number), m_tag(std::move(tag)) {}

    int m_number;
    std::string m_tag;
};

class SymbolRegistryTest : public StageFixture {};

TEST_F(SymbolRegistryTest, SymbolsSharingAClassEachHandTheirOwnValuesToEveryClip) {
    layout(R"({"symbol": "Root", "children": [{"name": "first", "symbol": "First"},
                                              {"name": "second", "symbol": "Second"},
                                              {"name": "again", "symbol": "First"}]})");
    layout(R"({"symbol": "First"})");
    layout(R"({"symbol": "Second"})");
    // The values after the symbol name go to the constructor behind its `ClipInit`.
    m_registry.add<Tagged>("First", 1, std::string("one"));
    m_registry.add<Tagged>("Second", 2, std::string("two"));
    start();
    tick();
    // The cast gives null if the clip was made as another class, which the assertions below catch
    // before its fields are read.
    const auto* first = dynamic_cast<Tagged*>(find("first").get());
    const auto* second = dynamic_cast<Tagged*>(find("second").get());
    const auto* again = dynamic_cast<Tagged*>(find("again").get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(first->m_number, 1);
    EXPECT_EQ(first->m_tag, "one");
    EXPECT_EQ(second->m_number, 2);
    EXPECT_EQ(second->m_tag, "two");
    EXPECT_EQ(again->m_number, 1);
    // The second clip of the same symbol needs the full text too; a factory that moved its stored
    // string into the first clip would fail here.
    EXPECT_EQ(again->m_tag, "one");
}

}  // namespace
}  // namespace bw::runtime::testing
