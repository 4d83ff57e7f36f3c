/*
 * Tests the in-memory record store: a group of records is written as a whole or not at all.
 * Successful writes show up in read(), all() and takeWrites(), a failure only in the debug log.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessDebugLog.h"
#include "platform/headless/HeadlessRecordStore.h"

namespace bw::platform::headless {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairs(const std::vector<Record>& records) {
    Pairs result;
    for (const auto& record : records) {
        result.emplace_back(record.name, record.gameinfo);
    }
    return result;
}

class HeadlessRecordStoreTest : public testing::Test {
protected:
    HeadlessDebugLog m_log;
    // Built on m_log, which therefore has to be declared first.
    HeadlessRecordStore m_store{m_log};
};

TEST_F(HeadlessRecordStoreTest, WriteStoresTheGroupAndLogsEachRecordInOrder) {
    EXPECT_EQ(m_store.read("best"), std::nullopt);

    ASSERT_TRUE(m_store.write({{"best", "10"}, {"sound", "on"}}));
    ASSERT_TRUE(m_store.write({{"best", "25"}}));

    EXPECT_EQ(m_store.read("best"), "25");
    EXPECT_EQ(m_store.read("sound"), "on");
    // Names are case-sensitive.
    EXPECT_EQ(m_store.read("Best"), std::nullopt);
    // The log of writes keeps both values of "best", though read() gives only the latest.
    EXPECT_EQ(pairs(m_store.takeWrites()),
              (Pairs{{"best", "10"}, {"sound", "on"}, {"best", "25"}}));
    EXPECT_TRUE(m_store.takeWrites().empty());
}

TEST_F(HeadlessRecordStoreTest, FailedWriteChangesNothingAndSaysWhy) {
    ASSERT_TRUE(m_store.write({{"best", "10"}}));
    // Clears both records so that the checks below see only the failed write.
    m_store.takeWrites();
    m_log.takeLines();

    m_store.failNextWrite();
    EXPECT_FALSE(m_store.write({{"best", "99"}, {"sound", "off"}}));

    EXPECT_EQ(m_store.all(), (std::map<std::string, std::string>{{"best", "10"}}));
    EXPECT_TRUE(m_store.takeWrites().empty());
    EXPECT_EQ(m_log.takeLines().size(), 1u);

    // The failure applies to one write only; the next succeeds.
    EXPECT_TRUE(m_store.write({{"sound", "off"}}));
    EXPECT_EQ(m_store.read("sound"), "off");
}

}  // namespace
}  // namespace bw::platform::headless
