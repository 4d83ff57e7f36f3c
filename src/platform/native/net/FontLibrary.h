#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include <SDL_ttf.h>

namespace bw::platform::native {

/// SDL_ttf for the web views, whose pages are laid out on a thread of their own while the window
/// draws others. FreeType's library is shared by every font: opening and closing fonts (and
/// starting and stopping SDL_ttf) go through one lock here, while each font is used by one thread
/// at a time, the one whose page it measures or draws.
class FontLibrary {
public:
    /// Closes a font under the library's lock.
    struct Closer {
        FontLibrary* library = nullptr;
        void operator()(TTF_Font* font) const;
    };
    using Font = std::unique_ptr<TTF_Font, Closer>;

    /// Starts SDL_ttf; whether that worked is `started()`.
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    /// Stops SDL_ttf; every font opened here must be closed by then.
    ~FontLibrary();

    /// Whether SDL_ttf started: without it no font opens.
    [[nodiscard]] bool started() const { return m_started; }

    /// The font of `file` at `points`, null when it cannot be opened.
    [[nodiscard]] Font open(const std::filesystem::path& file, int points);

private:
    std::mutex m_mutex;
    bool m_started = false;
};

}  // namespace bw::platform::native
