// The save store's crash test at scale: kills the writer child RUNS times at random moments and
// counts, over all runs, the groups found torn (records of one group from different writes) and
// the groups that lost a write the child had reported done. Both must be 0.
//
// usage: record_kill_soak RUNS [SEED]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/native/sqlite/SqliteRecordStore.h"
#include "platform/native/sqlite/WriterRun.h"

namespace {

using namespace bw::platform::native;

// Passes store messages on to stderr and counts them; a single line is enough to make main return
// 1.
class CountingLog final : public bw::platform::DebugLog {
public:
    void write(std::string_view line) override {
        ++lines;
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }

    long lines = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: record_kill_soak RUNS [SEED]\n");
        return 2;
    }
    const long runs = std::stol(argv[1]);
    const fs::path folder =
        fs::temp_directory_path() / ("bw-kill-soak-" + std::to_string(std::random_device()()));
    const fs::path file = folder / "records.sqlite";
    // Without SEED the delays repeat from run to run, though where a kill lands still depends on
    // scheduling.
    std::mt19937 random(argc == 3 ? static_cast<unsigned>(std::stoul(argv[2])) : 20261224U);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    // The text last read for each group, keyed by iteration parity; nullopt means nothing has been
    // stored yet. It outlives a run, since a child killed early must leave the earlier text in
    // place.
    std::map<long, std::optional<std::string>> known = {{0, std::nullopt}, {1, std::nullopt}};
    long writesSeen = 0;
    long torn = 0;
    long lost = 0;
    long unopened = 0;
    CountingLog log;

    for (long run = 1; run <= runs; ++run) {
        WriterRun writer(file, static_cast<int>(run));
        // Every tenth run skips the wait, so the kill can also land before the first write, even
        // while the child is starting.
        if (run % 10 != 0) {
            writer.awaitFirstWrite();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.kill();
        // Must follow kill(): it reads until the pipe ends, which needs the child's end closed.
        const long last = writer.lastReported();
        // Iterations count from 0, so -1, for no report, adds nothing.
        writesSeen += last + 1;

        const auto store = SqliteRecordStore::open(file, log);
        if (!store) {
            ++unopened;
            continue;
        }
        for (const long group : {0L, 1L}) {
            const auto& names = groupNames(group);
            const auto text = store->read(names.front());
            if (!std::all_of(names.begin(), names.end(),
                             [&](const auto& name) { return store->read(name) == text; })) {
                ++torn;
            }
            // The group's newest reported iteration: with last 7, group 1 gets 7 and group 0 gets
            // 6. With last -1 the remainder is -1, so both groups get -2, and with last 0 group 1
            // gets -1; negative means no report in this run.
            const long lastOfGroup = last % 2 == group ? last : last - 1;
            std::vector<std::optional<std::string>> allowed = {known[group]};
            if (lastOfGroup >= 0) {
                allowed = {std::to_string(run) + "." + std::to_string(lastOfGroup)};
            }
            // The kill may fall between a finished write and its report, so after last 7 group 0
            // may hold iteration 6 or 8.
            if ((last + 1) % 2 == group) {
                allowed.push_back(std::to_string(run) + "." + std::to_string(last + 1));
            }
            if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) {
                ++lost;
            }
            // Takes over what was found, so an unreported write that survived must persist, and
            // one loss is not counted again in later runs.
            known[group] = text;
        }
    }
    fs::remove_all(folder);
    std::printf(
        "runs %ld, writes reported %ld, torn groups %ld, lost writes %ld, files that did "
        "not open %ld, log lines %ld\n",
        runs, writesSeen, torn, lost, unopened, log.lines);
    return torn == 0 && lost == 0 && unopened == 0 && log.lines == 0 ? 0 : 1;
}
