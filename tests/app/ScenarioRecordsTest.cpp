/*
 * Sends three writes through a recording wrapper, the second made to fail, and checks that its
 * journal and the store's values agree on what was kept.
 */
#include <gtest/gtest.h>

#include "app/sim/RecordingRecordStore.h"
#include "platform/headless/HeadlessDebugLog.h"
#include "platform/headless/HeadlessRecordStore.h"

namespace bw::app::sim {
namespace {

TEST(ScenarioRecordsTest, JournalHoldsOnlyTheWritesTheStoreTook) {
    platform::headless::HeadlessDebugLog log;
    platform::headless::HeadlessRecordStore store(log);
    RecordingRecordStore recording(store);

    ASSERT_TRUE(recording.write({{"Best", "3"}, {"Name", "Ann"}}));
    // The failure covers a single write: Best=4 leaves no journal entry, and the next write
    // succeeds.
    store.failNextWrite();
    EXPECT_FALSE(recording.write({{"Best", "4"}}));
    ASSERT_TRUE(recording.write({{"Best", "5"}}));

    // The journal has one entry per field, not per call: 2 + 0 + 1 = 3.
    const auto writes = recording.takeWrites();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].name + "=" + writes[0].gameinfo, "Best=3");
    EXPECT_EQ(writes[1].name + "=" + writes[1].gameinfo, "Name=Ann");
    EXPECT_EQ(writes[2].name + "=" + writes[2].gameinfo, "Best=5");
    EXPECT_TRUE(recording.takeWrites().empty());
    EXPECT_EQ(recording.read("Best"), "5");
    EXPECT_EQ(recording.read("Name"), "Ann");
    EXPECT_EQ(recording.read("Other"), std::nullopt);
}

}  // namespace
}  // namespace bw::app::sim
