#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>
#include <litehtml/litehtml.h>

#include "platform/native/net/FontLibrary.h"
#include "platform/native/net/Pictures.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::platform::native {

/// Where Debian's fonts-dejavu-core puts its fonts.
inline const std::filesystem::path kDejaVuDirectory = "/usr/share/fonts/truetype/dejavu";

/// Lays out and draws litehtml documents with SDL: text with SDL2_ttf in the DejaVu fonts, images
/// as textures the owner keeps. It fetches nothing itself: it collects the addresses of the images
/// a document asks for and of the link clicked, for its owner to act on. One thread at a time uses
/// it and its fonts: the one laying its document out, then the one drawing it.
class HtmlContainer final : public litehtml::document_container {
public:
    /// A picture to draw: its texture, and the surface it was made from.
    struct DrawnPicture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
    };
    /// The picture at an absolute address, with nulls when there is none.
    using PictureLookup = std::function<DrawnPicture(const std::string& url)>;

    /// Tiles of a repeated picture drawn at most in one drawing; past them the rest of the
    /// repeated pictures is left out.
    static constexpr int kTilesPerDrawing = 20000;

    /// Fonts come from `fontDirectory` (the DejaVu files) through `fonts`, a library of its own
    /// when none is given; a font that cannot be opened draws no text.
    explicit HtmlContainer(std::filesystem::path fontDirectory = kDejaVuDirectory,
                           std::shared_ptr<FontLibrary> fonts = nullptr);
    HtmlContainer(const HtmlContainer&) = delete;
    HtmlContainer& operator=(const HtmlContainer&) = delete;
    /// The textures of the texts must have been released (releaseTextures()) while their renderer
    /// lived.
    ~HtmlContainer();

    /// The address that relative addresses of the document are resolved against.
    void setPageUrl(const std::string& url);
    /// The size of the box the document is laid out in, in pixels.
    void setClientSize(int width, int height);

    /// The absolute addresses of the images asked for since the last take, each once.
    [[nodiscard]] std::vector<std::string> takeImageRequests();
    /// Gives the image at `url` the size of its picture, for laying the document out.
    void setImageSize(const std::string& url, PictureSize size);

    /// The absolute address of the link clicked since the last take, if any.
    [[nodiscard]] std::optional<std::string> takeClickedLink();

    /// Draws what the document asks for on `renderer`, offset by nothing and clipped to `clip`
    /// (renderer pixels), with the pictures of `pictures`, until endDraw(). Each text, and each
    /// sheet of a small picture repeated to a larger tile, is made a texture once and kept for the
    /// next drawings on the same renderer.
    void beginDraw(SDL_Renderer& renderer, const SDL_Rect& clip, PictureLookup pictures = {});
    /// Ends the drawing.
    void endDraw();
    /// Destroys the textures of the texts drawn, for a renderer about to go.
    void releaseTextures();
    /// Closes every font, for a container about to be handed to another thread: there each font
    /// opens again when it is first needed, so that no font is used by two threads.
    void closeFonts();

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                    bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc,
              const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                  bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(
        const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
        const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    /// `src` resolved against `baseurl`, or against the page when that is empty.
    [[nodiscard]] std::optional<std::string> absolute(const char* src, const char* baseurl) const;
    // What a font handle stands for, so that the font can be opened again on another thread.
    struct FontChoice {
        std::filesystem::path file;
        int points = 1;
        int style = TTF_STYLE_NORMAL;
    };

    [[nodiscard]] FontLibrary::Font open(const FontChoice& choice);
    /// The font of `handle`, opened again when it was closed; null when it cannot be.
    [[nodiscard]] TTF_Font* font(litehtml::uint_ptr handle);
    /// The texture of `text` in `hFont`, made on first use; null when it cannot be made or would
    /// be larger than a picture may be.
    SDL_Texture* textTexture(litehtml::uint_ptr hFont, TTF_Font& ttf, const char* text);
    /// Sets the renderer's clip to the drawing's clip narrowed by every clip litehtml pushed and
    /// by `extra`; false when nothing is left to draw into.
    bool applyClip(const std::optional<litehtml::position>& extra = std::nullopt);
    void fill(const litehtml::position& box, litehtml::web_color colour);
    void drawPicture(const DrawnPicture& picture, const std::string& url,
                     const litehtml::background_paint& bg);
    /// A texture of `picture` scaled to `width`×`height` and laid `across`×`down` times, made
    /// once; null when it cannot be made or too many are made already.
    SDL_Texture* tileSheet(const std::string& url, SDL_Surface& picture, int width, int height,
                           int across, int down);

    std::filesystem::path m_fontDirectory;
    std::shared_ptr<FontLibrary> m_fontLibrary;
    std::map<litehtml::uint_ptr, FontChoice> m_fontChoices;
    // The fonts open on the thread using the container now.
    std::map<litehtml::uint_ptr, FontLibrary::Font> m_fonts;
    litehtml::uint_ptr m_lastFont = 0;
    // Textures of m_textRenderer.
    std::map<std::pair<litehtml::uint_ptr, std::string>, SdlTexture> m_texts;
    std::map<std::tuple<std::string, int, int, int, int>, SdlTexture> m_tileSheets;
    SDL_Renderer* m_textRenderer = nullptr;
    // Every image asked for; those whose picture is known have its size.
    std::map<std::string, std::optional<PictureSize>> m_images;
    std::vector<std::string> m_imageRequests;
    std::string m_pageUrl;
    std::string m_baseUrl;
    std::optional<std::string> m_clickedLink;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Rect m_drawClip{};
    bool m_clipEmpty = false;
    std::vector<litehtml::position> m_clips;
    PictureLookup m_pictures;
    int m_tilesLeft = 0;
};

}  // namespace bw::platform::native
