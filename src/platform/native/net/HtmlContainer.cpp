/*
 * Answers litehtml's calls while it lays out and paints a page: fonts and text widths from
 * SDL_ttf, picture sizes from a table the owner fills, and painting through an SDL renderer.
 * Layout needs no renderer; the pictures it meets are queued for takeImageRequests(), and their
 * sizes come back through setImageSize(). Painting works only between beginDraw() and endDraw(),
 * which set up the renderer, the outer clip and the tile budget the painting callbacks share. Text
 * and tile textures are kept from one drawing to the next but belong to one renderer, so
 * releaseTextures() must run before that renderer goes.
 */
#include "platform/native/net/HtmlContainer.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <utility>

#include <SDL_ttf.h>

#include "platform/native/net/Urls.h"

namespace bw::platform::native {

namespace {

constexpr int kDefaultFontSize = 16;

std::string lowered(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which UTF-8
    // bytes are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The DejaVu file of the first family in a CSS family list that names one, sans by default.
std::string fontFile(const std::string& families, bool bold, bool italic) {
    enum class Family { Sans, Serif, Mono };
    Family family = Family::Sans;
    std::size_t begin = 0;
    // With <=, an empty list or one ending in a comma still gives a last, empty name, which
    // matches nothing; begin then passes size() and the loop ends with sans.
    while (begin <= families.size()) {
        auto end = families.find(',', begin);
        if (end == std::string::npos) {
            end = families.size();
        }
        std::string name = families.substr(begin, end - begin);
        std::erase_if(name, [](char c) { return c == '"' || c == '\''; });
        name = lowered(name);
        // For a name of blanks alone both searches give npos: the first erase empties the name,
        // and npos + 1 wraps to 0, so the second has nothing left to erase.
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        begin = end + 1;
        // Tested before the sans names, because "DejaVu Sans Mono" contains "sans" as well and
        // must come out as Mono.
        if (name.find("mono") != std::string::npos || name.find("courier") != std::string::npos) {
            family = Family::Mono;
            break;
        }
        // The word serif is compared whole, since "sans-serif" contains it and has to fall through
        // to the sans test below.
        if (name == "serif" || name == "dejavu serif" || name.find("times") != std::string::npos ||
            name.find("georgia") != std::string::npos) {
            family = Family::Serif;
            break;
        }
        if (name.find("sans") != std::string::npos || name.find("arial") != std::string::npos ||
            name.find("helvetica") != std::string::npos ||
            name.find("verdana") != std::string::npos) {
            // The family is Sans already; stopping here keeps a later name from replacing it, so
            // "Arial, serif" stays sans.
            break;
        }
    }
    const std::string base = family == Family::Serif  ? "DejaVuSerif"
                             : family == Family::Mono ? "DejaVuSansMono"
                                                      : "DejaVuSans";
    // The serif files call their slant Italic and the other two Oblique: bold italic Georgia gives
    // DejaVuSerif-BoldItalic.ttf, italic Courier gives DejaVuSansMono-Oblique.ttf.
    const std::string slant = family == Family::Serif ? "Italic" : "Oblique";
    if (bold && italic) {
        return base + "-Bold" + slant + ".ttf";
    }
    if (bold) {
        return base + "-Bold.ttf";
    }
    if (italic) {
        return base + "-" + slant + ".ttf";
    }
    return base + ".ttf";
}

/// The box of those edges, when every edge is a number a position holds; the page's styles set
/// sizes, so sums of them are taken wide.
std::optional<litehtml::position> fitted(long long x, long long y, long long width,
                                         long long height) {
    const auto fits = [](long long value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    // The far edges are tested too, because later code adds position and size as ints: x
    // 2147483000 and width 1000 fit one by one, but their sum does not.
    if (!fits(x) || !fits(y) || !fits(width) || !fits(height) || !fits(x + width) ||
        !fits(y + height)) {
        return std::nullopt;
    }
    return litehtml::position(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                              static_cast<int>(height));
}

SDL_Rect toRect(const litehtml::position& box) {
    return SDL_Rect{box.x, box.y, box.width, box.height};
}

}  // namespace

// Given no library, the container starts one of its own; a library passed in puts the fonts of
// several containers under the same lock.
HtmlContainer::HtmlContainer(std::filesystem::path fontDirectory,
                             std::shared_ptr<FontLibrary> fonts)
    : m_fontDirectory(std::move(fontDirectory)),
      m_fontLibrary(fonts ? std::move(fonts) : std::make_shared<FontLibrary>()) {}

HtmlContainer::~HtmlContainer() {
    releaseTextures();
}

void HtmlContainer::setPageUrl(const std::string& url) {
    m_pageUrl = url;
    m_baseUrl = url;
}

void HtmlContainer::setClientSize(int width, int height) {
    m_clientWidth = width;
    m_clientHeight = height;
}

// Hands the queue over and leaves it empty. The addresses stay in m_images, so load_image() does
// not queue them again.
std::vector<std::string> HtmlContainer::takeImageRequests() {
    return std::exchange(m_imageRequests, {});
}

// Fills the entry load_image() left empty. Until then the picture measures 0 by 0 and
// draw_background() does not look it up.
void HtmlContainer::setImageSize(const std::string& url, PictureSize size) {
    m_images[url] = size;
}

std::optional<std::string> HtmlContainer::takeClickedLink() {
    return std::exchange(m_clickedLink, std::nullopt);
}

void HtmlContainer::beginDraw(SDL_Renderer& renderer, const SDL_Rect& clip,
                              PictureLookup pictures) {
    // Textures work only on the renderer that made them, so a change of renderer empties the
    // caches. The assignment must follow releaseTextures(), which clears m_textRenderer.
    if (m_textRenderer != &renderer) {
        releaseTextures();
        m_textRenderer = &renderer;
    }
    m_renderer = &renderer;
    m_pictures = std::move(pictures);
    // The budget covers the whole drawing, not one element, so a page with many tiled backgrounds
    // still has a bounded cost.
    m_tilesLeft = kTilesPerDrawing;
    m_drawClip = clip;
    m_clips.clear();
    applyClip();
}

// With m_renderer null the painting callbacks return at once. m_textRenderer stays set, so the
// cached textures serve the next drawing on the same renderer.
void HtmlContainer::endDraw() {
    m_clips.clear();
    m_pictures = nullptr;
    m_renderer = nullptr;
}

// This also forgets the texts and sheets that failed, which are then tried afresh, and makes room
// for new sheets under their limit.
void HtmlContainer::releaseTextures() {
    m_texts.clear();
    m_tileSheets.clear();
    m_textRenderer = nullptr;
}

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size,
                                              int weight, litehtml::font_style italic,
                                              unsigned int decoration, litehtml::font_metrics* fm) {
    // DejaVu is used in two weights only, so CSS weights are split at 600: 500 is drawn regular,
    // 700 bold.
    const bool bold = weight >= 600;
    const bool slanted = italic == litehtml::fontStyleItalic;
    FontChoice choice;
    choice.file = m_fontDirectory / fontFile(faceName ? faceName : "", bold, slanted);
    // SDL_ttf measures in points at 72 dots an inch, so points are pixels here.
    choice.points = std::max(size, 1);
    if (decoration & litehtml::font_decoration_underline) {
        choice.style |= TTF_STYLE_UNDERLINE;
    }
    if (decoration & litehtml::font_decoration_linethrough) {
        choice.style |= TTF_STYLE_STRIKETHROUGH;
    }
    FontLibrary::Font font = open(choice);
    // A font that does not open leaves no entry behind its handle 0, so font() finds nothing for
    // it and its text is neither measured nor drawn.
    if (!font) {
        return 0;
    }
    if (fm) {
        fm->ascent = TTF_FontAscent(font.get());
        // SDL_ttf gives the descent as a negative offset from the baseline, litehtml takes it as a
        // positive distance: -4 becomes 4.
        fm->descent = -TTF_FontDescent(font.get());
        fm->height = TTF_FontHeight(font.get());
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // The top of the letter x above the baseline is the x-height; without metrics for that
        // letter, half the ascent stands in.
        fm->x_height =
            TTF_GlyphMetrics32(font.get(), 'x', &minX, &maxX, &minY, &maxY, &advance) == 0
                ? maxY
                : fm->ascent / 2;
        // Blanks have to be drawn where they show something: an underline left out of them would
        // break between words.
        fm->draw_spaces = slanted || decoration != litehtml::font_decoration_none;
    }
    const auto handle = ++m_lastFont;
    m_fonts.emplace(handle, std::move(font));
    m_fontChoices.emplace(handle, std::move(choice));
    return handle;
}

void HtmlContainer::delete_font(litehtml::uint_ptr hFont) {
    // Cached texts are keyed by font handle first, so those of this font are found by the handle
    // alone and go with it.
    std::erase_if(m_texts, [hFont](const auto& entry) { return entry.first.first == hFont; });
    m_fonts.erase(hFont);
    m_fontChoices.erase(hFont);
}

// Closes the open fonts but keeps their choices and the cached text textures. The handles litehtml
// holds stay good, since font() reopens a font from its choice when it is next used.
void HtmlContainer::closeFonts() {
    m_fonts.clear();
}

FontLibrary::Font HtmlContainer::open(const FontChoice& choice) {
    FontLibrary::Font font = m_fontLibrary->open(choice.file, choice.points);
    if (font) {
        // The style is set at every opening, so a font reopened by font() measures and draws like
        // the one create_font() measured for litehtml.
        TTF_SetFontStyle(font.get(), choice.style);
    }
    return font;
}

// Returns the open font of a handle, reopening it if closeFonts() closed it. Null means an unknown
// handle or a font that did not open; the latter is tried again at the next call. The pointer is
// good until delete_font() or closeFonts().
TTF_Font* HtmlContainer::font(litehtml::uint_ptr handle) {
    if (const auto found = m_fonts.find(handle); found != m_fonts.end()) {
        return found->second.get();
    }
    const auto choice = m_fontChoices.find(handle);
    if (choice == m_fontChoices.end()) {
        return nullptr;
    }
    FontLibrary::Font font = open(choice->second);
    if (!font) {
        return nullptr;
    }
    return m_fonts.emplace(handle, std::move(font)).first->second.get();
}

int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    TTF_Font* ttf = font(hFont);
    int width = 0;
    int height = 0;
    // Every failure gives width 0, so the layout goes on as if the text took no room.
    if (!ttf || !text || TTF_SizeUTF8(ttf, text, &width, &height) != 0) {
        return 0;
    }
    return width;
}

void HtmlContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text,
                              litehtml::uint_ptr hFont, litehtml::web_color color,
                              const litehtml::position& pos) {
    TTF_Font* ttf = font(hFont);
    if (!m_renderer || m_clipEmpty || !ttf || !text || *text == '\0') {
        return;
    }
    SDL_Texture* texture = textTexture(hFont, *ttf, text);
    if (!texture) {
        return;
    }
    int width = 0;
    int height = 0;
    // The texture's own size is used rather than that of pos, so the text is never stretched to
    // litehtml's box.
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Colour and alpha are set before each copy, because one texture serves the same text in
    // different colours and keeps the last values set on it.
    SDL_SetTextureColorMod(texture, color.red, color.green, color.blue);
    SDL_SetTextureAlphaMod(texture, color.alpha);
    const SDL_Rect target{pos.x, pos.y, width, height};
    SDL_RenderCopy(m_renderer, texture, nullptr, &target);
}

// Returns the cached texture of a text in a font, rasterising it at first use. The entry is made
// before anything can fail, so a failure is remembered as a null texture until delete_font() or
// releaseTextures() removes it.
SDL_Texture* HtmlContainer::textTexture(litehtml::uint_ptr hFont, TTF_Font& ttf, const char* text) {
    // A text tried once is not tried again: one too large or that failed stays undrawn.
    const auto [entry, fresh] = m_texts.try_emplace({hFont, text});
    auto& texture = entry->second;
    if (!fresh) {
        return texture.get();
    }
    // A word of a megabyte, or a letter of a huge font, would take gigabytes to rasterise.
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(&ttf, text, &width, &height) != 0 || width > kMaxPictureSide ||
        height > kMaxPictureSide) {
        return nullptr;
    }
    // White, so that one rasterised text serves every colour through colour modulation.
    const SdlSurface surface(TTF_RenderUTF8_Blended(&ttf, text, SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        return nullptr;
    }
    texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture.get();
}

int HtmlContainer::pt_to_px(int pt) const {
    // CSS has 96 pixels and 72 points to the inch. Multiplying first keeps the precision: 10
    // points give 960 / 72 = 13 pixels, while 96 / 72 on its own would round down to 1.
    return pt * 96 / 72;
}

int HtmlContainer::get_default_font_size() const {
    return kDefaultFontSize;
}

const litehtml::tchar_t* HtmlContainer::get_default_font_name() const {
    return "DejaVu Sans";
}

// Every kind of marker is drawn as a filled rectangle over the middle of its box: a box 10 wide at
// x 20 gives a mark 5 wide at x 22. The sums are taken as long long, and a mark that does not fit
// an int position is left out.
void HtmlContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    if (!m_renderer || m_clipEmpty) {
        return;
    }
    const litehtml::position& box = marker.pos;
    if (const auto dot = fitted(static_cast<long long>(box.x) + box.width / 4,
                                static_cast<long long>(box.y) + box.height / 4,
                                static_cast<long long>(box.width) - box.width / 2,
                                static_cast<long long>(box.height) - box.height / 2)) {
        fill(*dot, marker.color);
    }
}

std::optional<std::string> HtmlContainer::absolute(const char* src, const char* baseurl) const {
    // An empty address is refused before it is resolved, since by the URL rules it would name the
    // base document itself.
    if (!src || *src == '\0') {
        return std::nullopt;
    }
    // An element's own base may be relative, so it is resolved against the page's base first; when
    // that fails, the page's base is used alone.
    const std::string base = baseurl && *baseurl != '\0'
                                 ? resolveUrl(m_baseUrl, baseurl).value_or(m_baseUrl)
                                 : m_baseUrl;
    return resolveUrl(base, src);
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                               bool) {
    const auto url = absolute(src, baseurl);
    // The insertion succeeds only for an address not met before, so a picture used by many
    // elements is requested once.
    if (url && m_images.try_emplace(*url).second) {
        m_imageRequests.push_back(*url);
    }
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                   litehtml::size& sz) {
    // Set first, so that each way out below without a known size reports 0 by 0.
    sz.width = 0;
    sz.height = 0;
    const auto url = absolute(src, baseurl);
    if (!url) {
        return;
    }
    const auto found = m_images.find(*url);
    if (found != m_images.end() && found->second) {
        sz.width = found->second->width;
        sz.height = found->second->height;
    }
}

void HtmlContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
    if (!m_renderer) {
        return;
    }
    // Unlike the other painting callbacks this one does not test m_clipEmpty on entry: applyClip()
    // works the clip out anew with the element's box and says whether anything is left. The colour
    // goes first, so that the picture lies over it.
    if (bg.color.alpha > 0 && applyClip(bg.clip_box)) {
        fill(bg.clip_box, bg.color);
    }
    const auto url = absolute(bg.image.c_str(), bg.baseurl.c_str());
    if (!url) {
        // Takes the element's box out of the clip again; otherwise whatever is drawn next would be
        // cut to it.
        applyClip();
        return;
    }
    const auto found = m_images.find(*url);
    // The lookup is asked only for a picture whose size has come in, and only if beginDraw() was
    // given one.
    const DrawnPicture picture =
        found != m_images.end() && found->second && m_pictures ? m_pictures(*url) : DrawnPicture{};
    if (picture.texture && picture.surface && applyClip(bg.clip_box)) {
        drawPicture(picture, *url, bg);
    }
    applyClip();
}

// Works out the drawn size, swaps a small repeated picture for a sheet of copies, then lays tiles
// over the current clip. The caller must have narrowed the clip to the element's box, as that
// bounds the tiling.
void HtmlContainer::drawPicture(const DrawnPicture& picture, const std::string& url,
                                const litehtml::background_paint& bg) {
    // A size of 0 or less in bg falls back to the picture's own pixels, for each side on its own.
    int width = bg.image_size.width > 0 ? bg.image_size.width : picture.surface->w;
    int height = bg.image_size.height > 0 ? bg.image_size.height : picture.surface->h;
    const bool acrossX = bg.repeat == litehtml::background_repeat_repeat ||
                         bg.repeat == litehtml::background_repeat_repeat_x;
    const bool acrossY = bg.repeat == litehtml::background_repeat_repeat ||
                         bg.repeat == litehtml::background_repeat_repeat_y;
    if (width <= 0 || height <= 0) {
        return;
    }
    // A small picture repeated is drawn as a sheet of it: a pixel repeated over the strip would
    // otherwise be 38,400 copies, for every element that has it.
    constexpr int kSheetSide = 256;
    // Rounded up, so that a repeated side reaches at least 256: a picture 1 wide gives 256 copies,
    // one 100 wide gives 355 / 100 = 3, making 300. A side that does not repeat, or is 256 or
    // more, stays single.
    const int across = acrossX && width < kSheetSide ? (kSheetSide + width - 1) / width : 1;
    const int down = acrossY && height < kSheetSide ? (kSheetSide + height - 1) / height : 1;
    SDL_Texture* texture = picture.texture;
    if (across > 1 || down > 1) {
        // Texture and step size change together, and only when there is a sheet; without one the
        // single picture is tiled. The new step is a whole number of pictures, so the pattern
        // stays where it was.
        if (SDL_Texture* sheet = tileSheet(url, *picture.surface, width, height, across, down)) {
            texture = sheet;
            width *= across;
            height *= down;
        }
    }
    // Tiles are laid from the picture's position in steps of its size, but only over what the clip
    // lets through: a page may place a picture of a pixel far away.
    SDL_Rect area{};
    // Reads back the clip that draw_background() has just narrowed to the element's box.
    SDL_RenderGetClipRect(m_renderer, &area);
    const auto tiles = [](long long origin, long long from, long long size, long long step,
                          bool repeats) {
        if (!repeats) {
            // The end lies 1 past the origin and the step is at least 1, so the loop below runs
            // exactly once in this direction.
            return std::pair{origin, origin + 1};
        }
        // One tile more at the far end, for a clip that came back a pixel short in stage units.
        const long long behind = ((from - origin) % step + step) % step;
        // behind is how far into a tile the clip begins, from 0 to step - 1 even when the origin
        // lies beyond the clip: origin 10, from 3 and step 4 give -7 % 4 = -3, then 1, so tiling
        // starts at 2, two steps before the origin.
        return std::pair{from - behind, from + size + step};
    };
    const auto [startX, endX] = tiles(bg.position_x, area.x, area.w, width, acrossX);
    const auto [startY, endY] = tiles(bg.position_y, area.y, area.h, height, acrossY);
    for (long long y = startY; y < endY; y += height) {
        // Once the drawing's budget is spent the remaining tiles are left out. Tiles whose edges
        // do not fit an int are skipped and cost nothing of it.
        for (long long x = startX; x < endX && m_tilesLeft > 0; x += width) {
            if (const auto tile = fitted(x, y, width, height)) {
                const SDL_Rect target = toRect(*tile);
                SDL_RenderCopy(m_renderer, texture, nullptr, &target);
                --m_tilesLeft;
            }
        }
    }
}

SDL_Texture* HtmlContainer::tileSheet(const std::string& url, SDL_Surface& picture, int width,
                                      int height, int across, int down) {
    // Each sheet is a megabyte at most; a page that asks for ever more sizes gets plain tiles.
    constexpr std::size_t kMostSheets = 32;
    // The size in the key is the drawn one, so a picture shown at two sizes has two sheets. The
    // picture itself is known by its address alone: a sheet stays as first made until
    // releaseTextures().
    const auto key = std::tuple(url, width, height, across, down);
    if (const auto found = m_tileSheets.find(key); found != m_tileSheets.end()) {
        return found->second.get();
    }
    if (m_tileSheets.size() >= kMostSheets) {
        return nullptr;
    }
    // The entry is made before the work, so a sheet that cannot be made stays null, is not tried
    // again and still counts towards the limit.
    auto& texture = m_tileSheets[key];
    const SdlSurface sheet(SDL_CreateRGBSurfaceWithFormat(0, width * across, height * down, 32,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        return nullptr;
    }
    // Without blending the blit copies colour and alpha unchanged. Blended onto the empty sheet,
    // half-transparent pixels would be darkened here and again when the sheet is drawn. The mode
    // stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            // Made anew for each copy and not const, because SDL_BlitScaled writes the clipped
            // rectangle back into it.
            SDL_Rect target{column * width, row * height, width, height};
            SDL_BlitScaled(&picture, nullptr, sheet.get(), &target);
        }
    }
    texture.reset(SDL_CreateTextureFromSurface(m_renderer, sheet.get()));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture.get();
}

// Each side is one filled rectangle in its own colour, whatever its line style, and rounded
// corners are not drawn. The sides overlap at the corners, where left and right, drawn last, cover
// top and bottom.
void HtmlContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
    if (!m_renderer || m_clipEmpty) {
        return;
    }
    auto side = [this](const litehtml::border& border, litehtml::position box) {
        if (border.width > 0 && border.style != litehtml::border_style_none &&
            border.style != litehtml::border_style_hidden) {
            fill(box, border.color);
        }
    };
    const long long x = draw_pos.x;
    const long long y = draw_pos.y;
    const long long right = x + draw_pos.width;
    const long long bottom = y + draw_pos.height;
    const auto edge = [&side](const litehtml::border& border,
                              std::optional<litehtml::position> box) {
        if (box) {
            side(border, *box);
        }
    };
    edge(borders.top, fitted(x, y, draw_pos.width, borders.top.width));
    // Bottom and right borders lie inside the box: y 10, height 100 and a border of 3 give a bar
    // from 107 to 110.
    edge(borders.bottom,
         fitted(x, bottom - borders.bottom.width, draw_pos.width, borders.bottom.width));
    edge(borders.left, fitted(x, y, borders.left.width, draw_pos.height));
    edge(borders.right,
         fitted(right - borders.right.width, y, borders.right.width, draw_pos.height));
}

void HtmlContainer::set_caption(const litehtml::tchar_t*) {}

void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
    if (base_url && *base_url != '\0') {
        // Resolved against the page's address and not the current base, so a second call replaces
        // the first instead of adding to it. A base that does not resolve leaves the page's
        // address.
        m_baseUrl = resolveUrl(m_pageUrl, base_url).value_or(m_pageUrl);
    }
}

void HtmlContainer::link(const std::shared_ptr<litehtml::document>&,
                         const litehtml::element::ptr&) {}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    if (url) {
        // The link is only noted here, for takeClickedLink() to hand out once. A later click
        // replaces one not yet taken; an address that does not resolve leaves it as it was.
        if (auto target = resolveUrl(m_baseUrl, url)) {
            m_clickedLink = std::move(target);
        }
    }
}

void HtmlContainer::set_cursor(const litehtml::tchar_t*) {}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // Letters beyond ASCII are left as they stand.
    switch (tt) {
        case litehtml::text_transform_uppercase:
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            break;
        case litehtml::text_transform_lowercase:
            text = lowered(std::move(text));
            break;
        case litehtml::text_transform_capitalize:
            if (!text.empty()) {
                text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
            }
            break;
        default:
            break;
    }
}

void HtmlContainer::import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) {
    // Style sheets of other addresses are not fetched; a page brings its styles inline.
}

// Corner radii and both flags are ignored, as SDL clips to a plain rectangle. Clips nest: each one
// pushed narrows those below it.
void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool,
                             bool) {
    m_clips.push_back(pos);
    applyClip();
}

void HtmlContainer::del_clip() {
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
    // The clip is worked out again from the whole stack, since an intersection cannot be undone.
    applyClip();
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, m_clientWidth, m_clientHeight);
}

std::shared_ptr<litehtml::element> HtmlContainer::create_element(
    const litehtml::tchar_t*, const litehtml::string_map&,
    const std::shared_ptr<litehtml::document>&) {
    // Null tells litehtml to make its own element for the tag.
    return nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = m_clientWidth;
    media.height = m_clientHeight;
    // The view stands for the whole screen, so media queries on the device's size see the page's
    // client size.
    media.device_width = m_clientWidth;
    media.device_height = m_clientHeight;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = 96;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

// Intersects the drawing's clip, the stacked clips and `extra`, sets the result on the renderer
// and returns whether any area is left. `extra` is not stored, so the next call without it lifts
// it again.
bool HtmlContainer::applyClip(const std::optional<litehtml::position>& extra) {
    if (!m_renderer) {
        return false;
    }
    SDL_Rect clip = m_drawClip;
    auto narrow = [&clip](const litehtml::position& box) {
        const SDL_Rect other = toRect(box);
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clip, &other, &both)) {
            // Boxes that do not meet leave an empty clip at the old corner. SDL finds no
            // intersection with an empty rectangle, so further boxes cannot widen it again.
            both = SDL_Rect{clip.x, clip.y, 0, 0};
        }
        clip = both;
    };
    for (const auto& box : m_clips) {
        narrow(box);
    }
    if (extra) {
        narrow(*extra);
    }
    // An empty clip is set too, so that whatever is drawn until the next change is clipped away.
    clip.w = std::max(clip.w, 0);
    clip.h = std::max(clip.h, 0);
    SDL_RenderSetClipRect(m_renderer, &clip);
    m_clipEmpty = clip.w == 0 || clip.h == 0;
    return !m_clipEmpty;
}

void HtmlContainer::fill(const litehtml::position& box, litehtml::web_color colour) {
    // An opaque colour blended is the colour itself, only slower.
    SDL_SetRenderDrawBlendMode(m_renderer,
                               colour.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, colour.red, colour.green, colour.blue, colour.alpha);
    const SDL_Rect rect = toRect(box);
    SDL_RenderFillRect(m_renderer, &rect);
}

}  // namespace bw::platform::native
