/*
 * Draws the stage as SDL copies and fills, turning stage coordinates into whole window pixels
 * where textures are involved. Each frame sets the caches' scale, decides whether the old picture
 * must be cleared, then visits the objects and ends the caches' frames. An object goes either to
 * its art layers and caption or, without usable art, to a plain box. The two text caches stay
 * apart: one writes boxes and panel lines, the other outlined captions and exists only with art.
 * The panel relies on the scale the last frame left, so it has to follow a drawn frame.
 */
#include "drawing/StageRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "drawing/PixelGrid.h"
#include "platform/StageSize.h"
#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace bw::drawing {

namespace {

constexpr int kPointSize = 28;
// Taken off each side of a text's box, so a box 8 stage pixels wide or high, or less, shows no
// text.
constexpr float kTextPadding = 4;

SDL_FRect toSdl(const runtime::Rect& box) {
    return {static_cast<float>(box.left), static_cast<float>(box.top),
            static_cast<float>(box.width()), static_cast<float>(box.height())};
}

}  // namespace

// Reads only the horizontal scale and takes it for both directions. The fallback of 1 matters
// because callers divide by the result.
double StageRenderer::pixelScale(SDL_Renderer& renderer) {
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(&renderer, &scaleX, &scaleY);
    return scaleX > 0 ? scaleX : 1;
}

StageRenderer::StageRenderer(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                             std::ostream& errors)
    : StageRenderer(renderer, fontFile, ArtLibrary(), errors) {}

// Members are built in the order the header declares them: m_artFont reads m_art, so m_art must
// stay declared before it. The parameter `art` has been moved from by then and must not be read in
// its place.
StageRenderer::StageRenderer(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                             ArtLibrary art, std::ostream& errors)
    : m_renderer(renderer),
      m_texts(renderer, fontFile, kPointSize, errors),
      m_art(std::move(art)),
      m_artCache(renderer, errors),
      m_artFont(m_art.font().empty() ? fontFile : m_art.font()) {
    // Without art the pointer stays null. drawObject turns to boxes before any caption in that
    // case, which is what lets drawCaption use the pointer unchecked.
    if (!m_art.empty()) {
        m_artTexts = std::make_unique<TextCache>(renderer, m_artFont, kArtPointSize, errors,
                                                 kArtOutline, kArtOutlineColour);
    }
}

// The scales come first because the background test below may already ask the art cache for a
// texture. The endFrame calls come last, after the lookups of the whole tree.
void StageRenderer::draw(const runtime::Stage& stage) {
    const double scale = pixelScale(m_renderer);
    m_texts.setScale(scale);
    m_artCache.setScale(scale);
    if (m_artTexts) {
        m_artTexts->setScale(scale);
    }
    // Under an opaque sky over the whole window, clearing would only be painted over.
    if (!(opaqueBackground(stage) && fillsOutput(scale))) {
        // The whole target gets the bar colour first and the stage rectangle goes over it, so
        // whatever the stage does not cover remains as bars.
        SDL_SetRenderDrawColor(&m_renderer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
        SDL_RenderClear(&m_renderer);
        fill(runtime::Rect::fromSize(0, 0, platform::kStageWidth, platform::kStageHeight),
             kStageColour);
    }
    stage.forEach([this, &stage](runtime::DisplayObject& object) { drawObject(stage, object); });
    m_artCache.endFrame();
    m_texts.endFrame();
    if (m_artTexts) {
        m_artTexts->endFrame();
    }
}

// Answers false whenever the root would not be painted from its art: in box view, without art, or
// with no root or a hidden one. The frame is then cleared, so nothing of the last one shows
// through.
bool StageRenderer::opaqueBackground(const runtime::Stage& stage) {
    const runtime::Clip* root = stage.root();
    if (m_boxes || m_art.empty() || !root || !root->shownOnStage()) {
        return false;
    }
    return coveringEntry(stage, *root, m_art.find(*root)).has_value();
}

// Searches from the topmost layer down, so the first match hides the most. The loop tests the
// index before lowering it: three entries give 2, 1, 0, and an empty list gives no pass, without
// the unsigned index wrapping inside the body.
std::optional<std::size_t> StageRenderer::coveringEntry(
    const runtime::Stage& stage, const runtime::DisplayObject& object,
    const std::vector<const ArtEntry*>& entries) {
    // A button without a symbol is stretched over its own bounds instead of the entry's box, so
    // the box test below would not tell what it covers.
    if (object.kind() == runtime::ChildKind::Button) {
        return std::nullopt;
    }
    for (std::size_t index = entries.size(); index-- > 0;) {
        const ArtEntry& entry = *entries[index];
        // Scrolling art is drawn shifted from its box, so its box does not tell what it covers
        // either.
        if (entry.drawsNothing() || entry.scroll) {
            continue;
        }
        const runtime::Rect box = entry.box.moved(object.stageX(), object.stageY());
        // These cheap tests stand before the cache lookup, so that art which could not cover the
        // stage is not rasterised just to be asked. An alpha of 254 already lets the layers below
        // show and rules the entry out.
        if (box.left > 0 || box.top > 0 || box.right < platform::kStageWidth ||
            box.bottom < platform::kStageHeight || alphaOf(stage, entry) != 255) {
            continue;
        }
        const ArtCache::Art* art = m_artCache.get(entry);
        if (art && art->opaque()) {
            return index;
        }
    }
    return std::nullopt;
}

// Alpha grows in a straight line as the clip's y goes from `from` to `to`, and is held at 0 and
// 255 outside. With 100 and 300, a y of 150 gives 0.25, so 63.75, rounded to 64. The two may run
// downward as well, 300 to 100, but must differ, since their difference is the divisor.
Uint8 StageRenderer::alphaOf(const runtime::Stage& stage, const ArtEntry& entry) {
    if (!entry.fade) {
        return 255;
    }
    const double y = stage.find(entry.fade->clip).y();
    const double part = (y - entry.fade->from) / (entry.fade->to - entry.fade->from);
    return static_cast<Uint8>(std::lround(255 * std::clamp(part, 0.0, 1.0)));
}

bool StageRenderer::fillsOutput(double scale) const {
    int width = 0;
    int height = 0;
    // When the size cannot be read the answer is no, which only costs a clear that might have been
    // spared.
    if (SDL_GetRendererOutputSize(&m_renderer, &width, &height) != 0) {
        return false;
    }
    // Rounding forgives a scale that falls a fraction short: a stage side of 600 at 1.333 comes to
    // 799.8 and still fills 800 pixels.
    return std::lround(platform::kStageWidth * scale) >= width &&
           std::lround(platform::kStageHeight * scale) >= height;
}

void StageRenderer::drawPanel(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    const runtime::Rect panel = panelBox(lines.size());
    // The panel colour's alpha of 170 takes effect only while blending is on. The mode belongs to
    // the renderer and outlasts this call, so it is put back for later fills.
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    fill(panel, kPanelColour);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
    // These texts are asked for after draw() ended its frame, so they count as the next frame's
    // and stay cached for as long as the panel keeps drawing them.
    double top = panel.top + kPanelPadding;
    // Each line has 30 - 2 * 4 = 22 stage pixels of height for its letters, and drawText shrinks
    // taller text to that.
    for (const auto& line : lines) {
        drawText(line, runtime::Rect::fromSize(panel.left, top, panel.width(), kPanelLineHeight),
                 kPanelTextColour, false);
        top += kPanelLineHeight;
    }
}

// Three lines need 3 * 30 + 2 * 4 = 98 stage pixels, so the panel reaches from 8 to 106 down the
// stage.
runtime::Rect StageRenderer::panelBox(std::size_t lineCount) {
    return runtime::Rect::fromSize(
        kPanelLeft, kPanelTop, kPanelWidth,
        static_cast<double>(lineCount) * kPanelLineHeight + 2 * kPanelPadding);
}

void StageRenderer::drawObject(const runtime::Stage& stage, runtime::DisplayObject& object) {
    if (!object.shownOnStage()) {
        return;
    }
    if (m_boxes || m_art.empty()) {
        drawBox(object);
        return;
    }
    const auto entries = m_art.find(object);
    if (object.kind() == runtime::ChildKind::Text) {
        // A text field is written in the art's style, over the art it has (a plaque, a logo).
        if (entries.empty() || !drawArt(stage, object, entries)) {
            // Reached also when the field's art failed to draw. The empty list makes captionRoom
            // use the bare margins, so the text is still written, without a box.
            if (const auto caption = captionRoom(object, {})) {
                drawCaption(*caption);
            }
        }
        return;
    }
    // When art fails part of the way, the layers already drawn stay and the box goes over them.
    if (entries.empty() || !drawArt(stage, object, entries)) {
        drawBox(object);
    }
}

void StageRenderer::drawBox(runtime::DisplayObject& object) {
    const auto box = object.ownBounds();
    if (!box) {
        return;
    }
    if (auto* field = object.asText()) {
        outline(*box, kTextFieldColour);
        drawText(field->text(), *box, kTextColour, false);
    } else if (object.kind() == runtime::ChildKind::Button) {
        fill(*box, kButtonColour);
        drawText(object.caption(), *box, kCaptionColour, true);
    } else {
        outline(*box, kClipColour);
    }
}

// Paints the layers from back to front and the caption last, on top of them.
bool StageRenderer::drawArt(const runtime::Stage& stage, runtime::DisplayObject& object,
                            const std::vector<const ArtEntry*>& entries) {
    const bool button = object.kind() == runtime::ChildKind::Button;
    // Only a button with no symbol is fitted to its own bounds by stretching; other art keeps the
    // size of its entry's box and is moved to the object's place.
    const bool sliced = button && object.symbol().empty();
    // What lies under an opaque layer over the whole stage is not drawn, and so not kept either
    // once it has been out of sight a while.
    const std::size_t first = coveringEntry(stage, object, entries).value_or(0);
    for (std::size_t index = first; index < entries.size(); ++index) {
        const ArtEntry* entry = entries[index];
        if (entry->drawsNothing()) {
            continue;
        }
        // Art faded out is not rasterised until it shows.
        const Uint8 alpha = alphaOf(stage, *entry);
        if (alpha == 0) {
            continue;
        }
        // drawSliced cuts its nine parts out of a single texture, so it needs the whole form; the
        // pieces form may hold several.
        const ArtCache::Art* art =
            m_artCache.get(*entry, sliced ? ArtCache::Form::Whole : ArtCache::Form::Pieces);
        if (!art) {
            return false;
        }
        if (sliced) {
            if (const auto box = object.ownBounds()) {
                SDL_Texture& texture = *art->pieces.front().texture;
                SDL_SetTextureAlphaMod(&texture, alpha);
                drawSliced(texture, *entry, *box);
            }
            continue;
        }
        const runtime::Rect box = entry->box.moved(object.stageX(), object.stageY());
        if (entry->scroll) {
            // A strip that repeats downward: two copies cover the box wherever the offset is.
            const double height = box.height();
            double offset =
                std::fmod(stage.find(entry->scroll->clip).y() * entry->scroll->rate, height);
            // fmod keeps the sign of its first operand, so a negative offset is brought into 0 to
            // height. At height 600, a product of -125 becomes 475, and the copies are shifted by
            // -125 and 475, which leaves no gap in the box.
            if (offset < 0) {
                offset += height;
            }
            for (const double shift : {offset - height, offset}) {
                drawPieces(*art, box.moved(0, shift), alpha);
            }
            continue;
        }
        drawPieces(*art, box, alpha);
    }
    if (const auto caption = captionRoom(object, entries)) {
        drawCaption(*caption);
    }
    return true;
}

// Decides both whether a caption is written and where. Without entries only a text field has one;
// with entries, one of them must be marked for a caption, or even a text field stays unwritten.
std::optional<StageRenderer::CaptionRoom> StageRenderer::captionRoom(
    const runtime::DisplayObject& object, const std::vector<const ArtEntry*>& entries) {
    const bool text = object.kind() == runtime::ChildKind::Text;
    const auto box = object.ownBounds();
    if (!box || (!text && object.kind() != runtime::ChildKind::Button)) {
        return std::nullopt;
    }
    if (entries.empty()) {
        if (!text) {
            return std::nullopt;
        }
        return CaptionRoom{object.caption(),
                           {box->left + kBareTextMarginX, box->top + kBareTextMarginY,
                            box->right - kBareTextMarginX, box->bottom - kBareTextMarginY}};
    }
    const auto written = std::find_if(entries.begin(), entries.end(),
                                      [](const ArtEntry* entry) { return entry->caption; });
    if (written == entries.end()) {
        return std::nullopt;
    }
    // The inset runs left, top, right, bottom. A 200 by 60 box at the origin with inset 6, 4, 6, 8
    // leaves 16 to 184 across and 9 to 47 down, once the margins of 10 and 5 are taken off too.
    const auto& inset = (*written)->inset;
    return CaptionRoom{
        object.caption(),
        {box->left + inset[0] + kCaptionMarginX, box->top + inset[1] + kCaptionMarginY,
         box->right - inset[2] - kCaptionMarginX, box->bottom - inset[3] - kCaptionMarginY}};
}

std::optional<runtime::Rect> StageRenderer::captionLetters(const runtime::DisplayObject& object) {
    if (!m_artTexts || !object.shownOnStage()) {
        return std::nullopt;
    }
    const auto caption = captionRoom(object, m_art.find(object));
    if (!caption) {
        return std::nullopt;
    }
    // Set here as well as in draw(), so the answer fits the renderer's present scale even if no
    // frame has been drawn since it changed.
    m_artTexts->setScale(pixelScale(m_renderer));
    const TextCache::Text* text = m_artTexts->get(caption->text);
    if (!text) {
        return std::nullopt;
    }
    return TextCache::fit(*text, m_artTexts->scale(), caption->room).letters;
}

void StageRenderer::drawCaption(const CaptionRoom& caption) {
    m_artTexts->drawFitted(caption.text, caption.room, kArtTextColour);
}

void StageRenderer::drawSliced(SDL_Texture& texture, const ArtEntry& entry,
                               const runtime::Rect& box) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const double scale = m_artCache.scale();
    // Corners are held to half the box here and to half the texture below, so that opposite
    // corners never overlap.
    const double corner = std::min({entry.slice, box.width() / 2, box.height() / 2});
    const int source =
        std::min({static_cast<int>(std::lround(entry.slice * scale)), width / 2, height / 2});
    const int sourceColumns[4] = {0, source, width - source, width};
    const int sourceRows[4] = {0, source, height - source, height};
    // The edges in window pixels, the corners as wide as their art where that is within a pixel,
    // so that they are copied unstretched and the strips between meet them without a seam.
    const auto edges = [&](double from, double to) {
        const double start = std::round(from * scale);
        const double end = std::round(to * scale);
        const double side = snappedLength(std::round((from + corner) * scale) - start, source);
        return std::array<double, 4>{start, start + side, end - side, end};
    };
    const auto columns = edges(box.left, box.right);
    const auto rows = edges(box.top, box.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{sourceColumns[column], sourceRows[row],
                                sourceColumns[column + 1] - sourceColumns[column],
                                sourceRows[row + 1] - sourceRows[row]};
            const double pixelsWide = columns[column + 1] - columns[column];
            const double pixelsHigh = rows[row + 1] - rows[row];
            // A middle strip is empty when the corners already take up the full width or height,
            // in the texture or in the box.
            if (from.w <= 0 || from.h <= 0 || pixelsWide <= 0 || pixelsHigh <= 0) {
                continue;
            }
            const SDL_FRect to{stageUnits(columns[column], scale), stageUnits(rows[row], scale),
                               stageUnits(pixelsWide, scale), stageUnits(pixelsHigh, scale)};
            SDL_RenderCopyF(&m_renderer, &texture, &from, &to);
        }
    }
}

// Width and height come from the rounded edges, not from a rounded size, so the far edge also
// lands on a whole pixel.
void StageRenderer::drawPieces(const ArtCache::Art& art, const runtime::Rect& box, Uint8 alpha) {
    const double scale = m_artCache.scale();
    // The box in window pixels, its edges on whole pixels, its size the art's where that is within
    // a pixel; each piece takes its share of it, so that pieces meet without a seam.
    const double left = std::round(box.left * scale);
    const double top = std::round(box.top * scale);
    const double width = snappedLength(std::round(box.right * scale) - left, art.width);
    const double height = snappedLength(std::round(box.bottom * scale) - top, art.height);
    // Neighbouring pieces pass the same art coordinate for their common edge and so get the same
    // pixel: in art 512 wide drawn 500 wide, the edge at 256 falls 250 from the left for both.
    // Rounding each piece's own width would open gaps.
    const auto across = [&](int x) { return left + std::round(x * width / art.width); };
    const auto down = [&](int y) { return top + std::round(y * height / art.height); };
    for (const ArtCache::Piece& piece : art.pieces) {
        const double pieceLeft = across(piece.area.x);
        const double pieceTop = down(piece.area.y);
        const SDL_FRect target{stageUnits(pieceLeft, scale), stageUnits(pieceTop, scale),
                               stageUnits(across(piece.area.x + piece.area.w) - pieceLeft, scale),
                               stageUnits(down(piece.area.y + piece.area.h) - pieceTop, scale)};
        SDL_Texture* texture = piece.texture.get();
        SDL_SetTextureAlphaMod(texture, alpha);
        // Opaque pieces at full alpha are copied without blending. Both alpha and blend mode stay
        // on the cached texture, so they are set again for each draw.
        SDL_SetTextureBlendMode(
            texture, piece.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(&m_renderer, texture, nullptr, &target);
    }
}

// Paints with whatever blend mode the renderer has; a see-through colour needs blending switched
// on by the caller, as drawPanel does.
void StageRenderer::fill(const runtime::Rect& box, SDL_Color colour) {
    const SDL_FRect rect = toSdl(box);
    SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(&m_renderer, &rect);
}

// Two outlines of 2 stage pixels, one inside the other, fill the margin of 4 exactly. For a box
// starting at 100 they cover 96 to 98 and 98 to 100, so changing kOutline or kFocusMargin alone
// leaves a gap or paints over the button.
void StageRenderer::drawFocus(const runtime::Rect& box) {
    const runtime::Rect around =
        runtime::Rect::fromSize(box.left - kFocusMargin, box.top - kFocusMargin,
                                box.width() + 2 * kFocusMargin, box.height() + 2 * kFocusMargin);
    outline(around, kFocusColour);
    outline(runtime::Rect::fromSize(around.left + kOutline, around.top + kOutline,
                                    around.width() - 2 * kOutline, around.height() - 2 * kOutline),
            kFocusColour);
}

void StageRenderer::outline(const runtime::Rect& box, SDL_Color colour) {
    const SDL_FRect rect = toSdl(box);
    // The strips lie inside the box, and the cap keeps them there: a box 3 wide gets strips of 1.5
    // that just meet. They overlap at the corners, which does not show with the opaque colours
    // passed in.
    const float thickness = std::min({kOutline, rect.w / 2, rect.h / 2});
    // Filled strips rather than lines: lines are a pixel wide in window pixels and land on
    // different pixels from one renderer to the next.
    const SDL_FRect strips[4] = {
        {rect.x, rect.y, rect.w, thickness},
        {rect.x, rect.y + rect.h - thickness, rect.w, thickness},
        {rect.x, rect.y, thickness, rect.h},
        {rect.x + rect.w - thickness, rect.y, thickness, rect.h},
    };
    SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectsF(&m_renderer, strips, 4);
}

// Shrinks text to its room but never enlarges it. At scale 2, a 368 by 60 texture is 184 by 30
// stage pixels; a 100 by 38 box leaves 92 by 30, so it is drawn at half size, 92 by 15. It is
// centred vertically in any case; `centred` only decides the horizontal place.
void StageRenderer::drawText(const std::string& text, const runtime::Rect& box, SDL_Color colour,
                             bool centred) {
    const TextCache::Text* cached = m_texts.get(text);
    const float roomWidth = static_cast<float>(box.width()) - 2 * kTextPadding;
    const float roomHeight = static_cast<float>(box.height()) - 2 * kTextPadding;
    if (!cached || roomWidth <= 0 || roomHeight <= 0) {
        return;
    }
    // The texture is in window pixels; in stage pixels it is that much smaller.
    const float pixels = static_cast<float>(m_texts.scale());
    const float width = static_cast<float>(cached->width) / pixels;
    const float height = static_cast<float>(cached->height) / pixels;
    const float scale = std::min({1.0f, roomWidth / width, roomHeight / height});
    const float drawnWidth = width * scale;
    const float drawnHeight = height * scale;
    const float left = static_cast<float>(box.left) + kTextPadding;
    const float top = static_cast<float>(box.top) + kTextPadding;
    runtime::Rect target =
        runtime::Rect::fromSize(centred ? left + (roomWidth - drawnWidth) / 2 : left,
                                top + (roomHeight - drawnHeight) / 2, drawnWidth, drawnHeight);
    // Text at its full size is set on whole pixels so that it is copied unstretched. Shrunk text
    // is resampled anyway and keeps its fractional place.
    const SDL_FRect drawn =
        scale == 1.0f ? onPixels(target, pixels, cached->width, cached->height) : toSdl(target);
    // The tint stays on the cached texture, and the same words may be asked for in another colour,
    // so it is set before each copy.
    SDL_SetTextureColorMod(cached->texture.get(), colour.r, colour.g, colour.b);
    SDL_RenderCopyF(&m_renderer, cached->texture.get(), nullptr, &drawn);
}

}  // namespace bw::drawing
