#pragma once

#include <filesystem>
#include <optional>

namespace bw::app {

/// The numbered screenshots in a folder: bouncewick-0001.png, bouncewick-0002.png, … Numbers go
/// on after the highest one there, so no picture is ever overwritten.
class ScreenshotFolder {
public:
    /// Screenshots in `folder`, which is made when the first one is taken.
    explicit ScreenshotFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The file for the next screenshot, after making the folder; nothing when the folder cannot
    /// be made or every number is taken.
    [[nodiscard]] std::optional<std::filesystem::path> next() const;

private:
    std::filesystem::path m_folder;
};

}  // namespace bw::app
