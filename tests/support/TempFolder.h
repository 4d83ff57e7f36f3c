/*
 * Ties a uniquely named directory under the system temp path to an object's lifetime, so tests
 * build file paths from it and cleanup follows scope.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace bw::testing {

/// A fresh, empty folder for one test, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("bw-test-" + std::to_string(std::random_device{}()) + "-" +
                  std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(m_path);
    }
    // A copy would share the path, and the first destructor would delete the other's files.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Without this argument, a failed removal could throw out of the destructor and terminate
        // the test program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    // Creates nothing on disk; an absolute name replaces the folder's path entirely.
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace bw::testing
