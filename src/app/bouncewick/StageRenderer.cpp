/*
 * Paints one frame of the stage with filled SDL rectangles and cached text textures. draw() lays
 * down the background, walks the stage's objects and ends the text cache's frame; drawPanel() may
 * then add lines on top. fill(), outline() and drawText() set the colour they need on each call,
 * so none carries over between them.
 */
#include "app/bouncewick/StageRenderer.h"

#include <algorithm>

#include "platform/StageSize.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace bw::app {

namespace {

constexpr int kPointSize = 28;
constexpr float kTextPadding = 4;

SDL_FRect toSdl(const runtime::Rect& box) {
    return {static_cast<float>(box.left), static_cast<float>(box.top),
            static_cast<float>(box.width()), static_cast<float>(box.height())};
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                             std::ostream& errors)
    : m_renderer(renderer), m_texts(renderer, fontFile, kPointSize, errors) {}

void StageRenderer::draw(const runtime::Stage& stage) {
    SDL_SetRenderDrawColor(&m_renderer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    // SDL_RenderClear ignores the viewport, so bars around the stage get this colour too; the
    // stage is then filled over it.
    SDL_RenderClear(&m_renderer);
    fill(runtime::Rect::fromSize(0, 0, platform::kStageWidth, platform::kStageHeight),
         kStageColour);
    stage.forEach([this](runtime::DisplayObject& object) { drawObject(object); });
    m_texts.endFrame();
}

void StageRenderer::drawPanel(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    const runtime::Rect panel = panelBox(lines.size());
    // The panel colour's alpha of 170 counts only while blending is on and lets about a third of
    // the picture through. Blending goes off again so that later fills replace the pixels.
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    fill(panel, kPanelColour);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
    // These texts are asked for after draw() ended its frame, so they count as the next frame's
    // and stay cached for as long as the panel keeps drawing them.
    double top = panel.top + kPanelPadding;
    for (const auto& line : lines) {
        drawText(line, runtime::Rect::fromSize(panel.left, top, panel.width(), kPanelLineHeight),
                 kPanelTextColour, false);
        top += kPanelLineHeight;
    }
}

// Padding is added above and below the lines: 3 lines give 3 * 30 + 2 * 4 = 98 pixels of height.
runtime::Rect StageRenderer::panelBox(std::size_t lineCount) {
    return runtime::Rect::fromSize(
        kPanelLeft, kPanelTop, kPanelWidth,
        static_cast<double>(lineCount) * kPanelLineHeight + 2 * kPanelPadding);
}

void StageRenderer::drawObject(runtime::DisplayObject& object) {
    // This leaves out only the object itself; the walk in draw() goes on with the next one.
    if (!object.shownOnStage()) {
        return;
    }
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

void StageRenderer::fill(const runtime::Rect& box, SDL_Color colour) {
    const SDL_FRect rect = toSdl(box);
    SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(&m_renderer, &rect);
}

void StageRenderer::outline(const runtime::Rect& box, SDL_Color colour) {
    const SDL_FRect rect = toSdl(box);
    // Capped at half the box, so that the strips of a small one do not reach outside it: a box 3
    // wide gets strips at most 1.5 thick.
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

void StageRenderer::drawText(const std::string& text, const runtime::Rect& box, SDL_Color colour,
                             bool centred) {
    // Asked for before the room is checked, so a text whose box is too small to show it still
    // counts as used and stays cached.
    const TextCache::Text* cached = m_texts.get(text);
    const float roomWidth = static_cast<float>(box.width()) - 2 * kTextPadding;
    const float roomHeight = static_cast<float>(box.height()) - 2 * kTextPadding;
    if (!cached || roomWidth <= 0 || roomHeight <= 0) {
        return;
    }
    const float width = static_cast<float>(cached->width);
    const float height = static_cast<float>(cached->height);
    // Text is shrunk to fit but not enlarged, by one factor both ways to keep its shape. A 400 by
    // 40 text in a 240 by 30 box has room for 232 by 22, so the scale is min(1, 0.58, 0.55) = 0.55
    // and it is drawn 220 by 22.
    const float scale = std::min({1.0f, roomWidth / width, roomHeight / height});
    const float drawnWidth = width * scale;
    const float drawnHeight = height * scale;
    const float left = static_cast<float>(box.left) + kTextPadding;
    const float top = static_cast<float>(box.top) + kTextPadding;
    const SDL_FRect target{centred ? left + (roomWidth - drawnWidth) / 2 : left,
                           top + (roomHeight - drawnHeight) / 2, drawnWidth, drawnHeight};
    // Uses of the same text share one texture, so the colour is set before each copy. The
    // modulation multiplies, and the letters are rendered white, so they take on exactly this
    // colour.
    SDL_SetTextureColorMod(cached->texture.get(), colour.r, colour.g, colour.b);
    SDL_RenderCopyF(&m_renderer, cached->texture.get(), nullptr, &target);
}

}  // namespace bw::app
