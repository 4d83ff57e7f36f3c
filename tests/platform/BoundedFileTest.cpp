/*
 * Checks that a bounded read returns a small regular file byte for byte and turns everything else
 * away with a one-line reason. Each test makes its files in a temporary folder of its own, reads
 * them with the same small limit and compares the bytes or the error text.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/BoundedFile.h"
#include "support/TempFolder.h"

namespace bw::platform {
namespace {

// The text ends up in the error message, after the number of bytes.
constexpr FileLimit kLimit{16, "a test file"};

std::filesystem::path written(const testing::TempFolder& folder, const char* name,
                              const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so all bytes are in the file
    // before its path is returned. Binary mode keeps them unchanged.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
}

TEST(BoundedFileTest, ReadsARegularFileUpToTheLimit) {
    const testing::TempFolder folder;
    // An empty file counts as read, not as a failure. The length 3 keeps the zero byte and what
    // follows it in the string, and 16 bytes is exactly the limit, which is still allowed.
    for (const std::string& bytes : {std::string(), std::string("a\0b", 3), std::string(16, 'x')}) {
        std::string error;
        const auto read = readBoundedFile(written(folder, "file", bytes), kLimit, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, bytes);
    }
}

struct Refused {
    // A plain function pointer, so the lambdas below cannot capture anything and get the folder as
    // their argument.
    const char* name;
    /// Makes the file in the folder and returns its path.
    std::filesystem::path (*make)(const testing::TempFolder&);
    const char* error;
};

class BoundedFileRefusalTest : public ::testing::TestWithParam<Refused> {};

// Each is refused at once: a FIFO without a writer, or /dev/zero, would hold or swamp the reader.
TEST_P(BoundedFileRefusalTest, SaysWhyInOneLine) {
    const testing::TempFolder folder;
    const auto file = GetParam().make(folder);
    std::string error;
    EXPECT_FALSE(readBoundedFile(file, kLimit, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoundedFileRefusalTest,
    ::testing::Values(Refused{"overTheLimit",
                              [](const testing::TempFolder& folder) {
                                  // One byte over the limit, the smallest size that must be
                                  // refused.
                                  return written(folder, "big", std::string(17, 'x'));
                              },
                              "is 17 bytes, over the limit of 16 bytes for a test file"},
                      Refused{"fifo",
                              [](const testing::TempFolder& folder) {
                                  ::mkfifo((folder / "fifo").c_str(), 0600);
                                  return folder / "fifo";
                              },
                              "is a FIFO, not a regular file"},
                      Refused{"linkToDevZero",
                              [](const testing::TempFolder& folder) {
                                  // The link is followed, so the error names the device behind it
                                  // and not the link.
                                  std::filesystem::create_symlink("/dev/zero", folder / "zero");
                                  return folder / "zero";
                              },
                              "is a device, not a regular file"},
                      Refused{"folder",
                              [](const testing::TempFolder& folder) { return folder.path(); },
                              "is a folder, not a regular file"},
                      Refused{"missing",
                              [](const testing::TempFolder& folder) { return folder / "none"; },
                              "cannot be opened (No such file or directory)"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::platform
