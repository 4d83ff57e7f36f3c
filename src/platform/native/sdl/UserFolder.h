#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace bw::platform::native {

/// The one folder where the game keeps what it writes: the desktop settings, the records and the
/// screenshots. By default SDL's folder for the user's data of this game (under $XDG_DATA_HOME,
/// normally ~/.local/share/bouncewick/); a folder of the player's choice instead when given.
class UserFolder {
public:
    /// Finds the folder, creating it and its missing parents, and checks that a file can be
    /// written in it. When that fails it writes one line to `errors` saying so and that the game
    /// plays on without saving, and the folder is not usable; what is in it may still be read.
    static UserFolder open(const std::optional<std::filesystem::path>& chosen,
                           std::ostream& errors);

    /// Whether the game can write here.
    [[nodiscard]] bool usable() const { return m_usable; }
    /// Whether the folder is there for the game to read its files from, written or not.
    [[nodiscard]] bool readable() const { return m_readable; }
    /// The folder (empty when not even its name could be found).
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    /// A file of the folder.
    [[nodiscard]] std::filesystem::path file(const std::filesystem::path& name) const {
        return m_path / name;
    }

private:
    UserFolder(std::filesystem::path path, bool usable, bool readable)
        : m_path(std::move(path)), m_usable(usable), m_readable(readable) {}

    std::filesystem::path m_path;
    bool m_usable;
    bool m_readable;
};

}  // namespace bw::platform::native
