#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bw::testing {

/// How a test that needs an unprivileged user goes on.
enum class Unprivileged {
    /// The tests do not run as root: the test runs as it is.
    runHere,
    /// The test ran in a copy of the program as an unprivileged user; the caller is done.
    ranElsewhere,
    /// The tests run as root and setpriv is missing: the test cannot run.
    impossible,
};

/// Root may write any file, so a case about files the player may not write must not run as root.
/// When the tests run as root, runs the current test alone in a copy of this test program as user
/// and group 65534 through setpriv, adding a failure when that copy fails.
inline Unprivileged runUnprivileged() {
    if (geteuid() != 0) {
        return Unprivileged::runHere;
    }
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        return Unprivileged::impossible;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter='" + test->test_suite_name() + "." +
                                test->name() + "'";
    const int status = std::system(command.c_str());
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(passed) << "the test failed as an unprivileged user: " << command;
    return Unprivileged::ranElsewhere;
}

}  // namespace bw::testing

/// Runs the rest of the test as an unprivileged user (see bw::testing::runUnprivileged): as it is,
/// or not here at all, or skipped with a message when that cannot be done.
#define BW_RUN_UNPRIVILEGED()                                                          \
    do {                                                                               \
        switch (::bw::testing::runUnprivileged()) {                                    \
            case ::bw::testing::Unprivileged::runHere:                                 \
                break;                                                                 \
            case ::bw::testing::Unprivileged::ranElsewhere:                            \
                return;                                                                \
            case ::bw::testing::Unprivileged::impossible:                              \
                GTEST_SKIP() << "the tests run as root and setpriv is missing to run " \
                                "this case as an unprivileged user";                   \
        }                                                                              \
    } while (false)
