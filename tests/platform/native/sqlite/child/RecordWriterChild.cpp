// A program for the crash test: it writes two groups of records to a record file in turns, each
// record of a group holding the text "RUN.I" of iteration I, and after every write that returned
// it prints "I" on a line of its own. The test kills it at random moments.
//
// usage: record_writer_child FILE RUN

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/sqlite/SqliteRecordStore.h"

namespace {

class ErrorLog final : public bw::platform::DebugLog {
public:
    void write(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

// Far more than a run lives through before it is killed; the limit ends a run left alone.
constexpr long kMaxIterations = 1'000'000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_writer_child FILE RUN\n");
        return 2;
    }
    ErrorLog log;
    const auto store = bw::platform::native::SqliteRecordStore::open(argv[1], log);
    if (!store) {
        return 1;
    }
    const std::string run = argv[2];
    for (long i = 0; i < kMaxIterations; ++i) {
        const std::string text = run + "." + std::to_string(i);
        std::vector<bw::platform::Record> group;
        if (i % 2 == 0) {
            for (int slot = 1; slot <= 30; ++slot) {
                group.push_back({"Level1SavedData" + std::to_string(slot), text});
            }
        } else {
            group = {{"SoundData", text}, {"CSwitchData", text}};
        }
        if (!store->write(group)) {
            return 1;
        }
        const std::string done = std::to_string(i) + "\n";
        if (::write(STDOUT_FILENO, done.data(), done.size()) != static_cast<ssize_t>(done.size())) {
            return 1;
        }
    }
    return 0;
}
