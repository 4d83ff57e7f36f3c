/*
 * Starts and stops SDL_ttf and opens and closes its fonts, all under one mutex; each font handed
 * out points back to the library, because closing it takes that mutex.
 */
#include "platform/native/net/FontLibrary.h"

namespace bw::platform::native {

void FontLibrary::Closer::operator()(TTF_Font* font) const {
    const std::lock_guard lock(library->m_mutex);
    TTF_CloseFont(font);
}

FontLibrary::FontLibrary() {
    const std::lock_guard lock(m_mutex);
    m_started = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    const std::lock_guard lock(m_mutex);
    // TTF_Quit balances only a TTF_Init that succeeded.
    if (m_started) {
        TTF_Quit();
    }
}

FontLibrary::Font FontLibrary::open(const std::filesystem::path& file, int points) {
    const std::lock_guard lock(m_mutex);
    if (!m_started) {
        return Font(nullptr, Closer{this});
    }
    return Font(TTF_OpenFont(file.c_str(), points), Closer{this});
}

}  // namespace bw::platform::native
