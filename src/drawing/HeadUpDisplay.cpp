/*
 * Draws a plate with the level's name, stars and coins, and a bar showing how far the character
 * has climbed. draw takes a fresh Reading from the stage each time and draws nothing when there is
 * none, which is how the display disappears outside play. The pictures are SVG texts built into
 * the code, wrapped as ArtEntry members and turned into textures by the object's own ArtCache.
 * That cache and the text drawer must both be given the current pixel scale before anything is
 * drawn.
 */
#include "drawing/HeadUpDisplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/CounterOverlay.h"
#include "drawing/PixelGrid.h"
#include "drawing/StageRenderer.h"
#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"

namespace bw::drawing {

namespace {

// The plate's slots, in stage coordinates: the level's name, the star and the stars, the coin
// and the coins.
constexpr runtime::Rect kNameRoom{16, 12, 62, 38};
// Each icon's slot is 20 by 20, the size its SVG is drawn for; a change to one needs the other
// changed too, or the icon is stretched.
constexpr runtime::Rect kStarIcon{66, 15, 86, 35};
constexpr runtime::Rect kStarsRoom{88, 12, 117, 38};
constexpr runtime::Rect kCoinIcon{123, 15, 143, 35};
constexpr runtime::Rect kCoinsRoom{145, 12, 198, 38};
// The bar's gold, inside its track.
constexpr runtime::Rect kFill{10, 48, 202, 54};

constexpr SDL_Color kTextColour{255, 255, 255, 255};

// The art, in the menus' style: a violet plate with a white rim over a soft shadow (as a level
// page's progress plate), gold for the stars and the bar, and the menus' coin.
constexpr const char* kPlateSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="196" height="34" viewBox="0 0 196 34">)svg"
    R"svg(<defs><linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
    R"svg(<stop offset="0" stop-color="#5c3ec2"/><stop offset="1" stop-color="#3b2a7a"/>)svg"
    R"svg(</linearGradient></defs>)svg"
    R"svg(<rect x="2" y="4" width="192" height="29" rx="14.5" fill="#120c33" opacity="0.3"/>)svg"
    R"svg(<rect x="2" y="2" width="192" height="29" rx="14.5" fill="url(#face)" stroke="#ffffff" )svg"
    R"svg(stroke-width="2.5"/>)svg"
    R"svg(<rect x="55.5" y="9" width="1.5" height="16" rx="0.75" fill="#ffffff" opacity="0.35"/>)svg"
    R"svg(<rect x="111.5" y="9" width="1.5" height="16" rx="0.75" fill="#ffffff" opacity="0.35"/>)svg"
    R"svg(</svg>)svg";
// The star's tip lies at y 0.8, half the stroke width of 1.6, so that the white rim just reaches
// the edge without being cut off.
constexpr const char* kStarSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)svg"
    R"svg(<defs><linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
    R"svg(<stop offset="0" stop-color="#ffe066"/><stop offset="1" stop-color="#f59f00"/>)svg"
    R"svg(</linearGradient></defs>)svg"
    R"svg(<path d="M 10.0 0.8 L 12.8 6.6 L 19.1 7.4 L 14.5 11.8 L 15.7 18.1 L 10.0 15.0 L 4.3 18.1 )svg"
    R"svg(L 5.5 11.8 L 0.9 7.4 L 7.2 6.6 Z" fill="url(#gold)" stroke="#ffffff" stroke-width="1.6" )svg"
    R"svg(stroke-linejoin="round"/></svg>)svg";
constexpr const char* kCoinSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="2 2 28 28">)svg"
    R"svg(<circle cx="16" cy="16" r="12" fill="#ffd43b" stroke="#e67700" stroke-width="2.5"/>)svg"
    R"svg(<rect x="13.5" y="9" width="5" height="14" rx="2.5" fill="#e67700"/></svg>)svg";
constexpr const char* kTrackSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="196" height="10" viewBox="0 0 196 10">)svg"
    R"svg(<rect x="1" y="1" width="194" height="8" rx="4" fill="#120c33" fill-opacity="0.45" )svg"
    R"svg(stroke="#ffffff" stroke-width="1.5"/></svg>)svg";
// 192 by 6 is the size of kFill, so a full bar is drawn without stretching.
constexpr const char* kFillSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="192" height="6" viewBox="0 0 192 6">)svg"
    R"svg(<defs><linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
    R"svg(<stop offset="0" stop-color="#ffe066"/><stop offset="1" stop-color="#f59f00"/>)svg"
    R"svg(</linearGradient></defs><rect x="0" y="0" width="192" height="6" rx="3" )svg"
    R"svg(fill="url(#gold)"/></svg>)svg";

// `file` holds a description here, not a path: the SVG is already in `svg`, and a non-empty `file`
// keeps drawsNothing() false. Only the size of `box` is kept, so kStarIcon becomes 0, 0 to 20, 20;
// the place on the stage is given to drawArt instead.
ArtEntry artOf(const char* what, const char* svg, const runtime::Rect& box) {
    ArtEntry entry;
    entry.file = what;
    entry.svg = svg;
    entry.box = runtime::Rect::fromSize(0, 0, box.width(), box.height());
    return entry;
}

// True for an empty text as well. levelName relies on this for a label without a world number, and
// tests the level number for emptiness itself.
bool digitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The stage path of an object inside the level clip.
std::string inLevel(std::string_view path) {
    return std::string(CounterOverlay::kLevelClip) + "." + std::string(path);
}

}  // namespace

// Only sets the entries up; a texture is made when drawArt first asks the cache for it.
HeadUpDisplay::HeadUpDisplay(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                             std::ostream& errors)
    : m_renderer(renderer),
      m_art(renderer, errors),
      m_texts(renderer, fontFile, kPointSize, errors, StageRenderer::kArtOutline,
              StageRenderer::kArtOutlineColour),
      m_plate(artOf("the head-up display's plate", kPlateSvg, kPlate)),
      m_star(artOf("the head-up display's star", kStarSvg, kStarIcon)),
      m_coin(artOf("the head-up display's coin", kCoinSvg, kCoinIcon)),
      m_track(artOf("the head-up display's bar", kTrackSvg, kBar)),
      m_fill(artOf("the head-up display's bar", kFillSvg, kFill)) {}

// Makes the short name from a frame label: "Level2_5" gives "2-5", and "Level_3", with no world,
// gives "1-3". The cut is at the first underscore, so "Level2_5_1" leaves "5_1", which is not all
// digits and gives an empty name. read takes an empty name to mean that no level is on.
std::string HeadUpDisplay::levelName(std::string_view label) {
    constexpr std::string_view kPrefix = "Level";
    if (!label.starts_with(kPrefix)) {
        return {};
    }
    const std::string_view rest = label.substr(kPrefix.size());
    const std::size_t cut = rest.find('_');
    if (cut == std::string_view::npos) {
        return {};
    }
    const std::string_view world = rest.substr(0, cut);
    const std::string_view number = rest.substr(cut + 1);
    if (number.empty() || !digitsOnly(number) || !digitsOnly(world)) {
        return {};
    }
    return std::string(world.empty() ? "1" : world) + "-" + std::string(number);
}

std::optional<HeadUpDisplay::Reading> HeadUpDisplay::read(const runtime::Stage& stage) {
    const runtime::Clip* root = stage.root();
    if (!root) {
        return std::nullopt;
    }
    std::string level = levelName(root->currentLabel());
    const runtime::Ref levelClip = stage.find(CounterOverlay::kLevelClip);
    // All three must hold: the root's label names a level, the level clip is there, and it has not
    // gone past its last frame of play.
    if (level.empty() || !levelClip.clip() || levelClip.currentFrame() > kLastPlayFrame) {
        return std::nullopt;
    }
    Reading reading{std::move(level), CounterOverlay::fieldText(stage, CounterOverlay::kStarsField),
                    CounterOverlay::fieldText(stage, CounterOverlay::kCoinsField)};
    const runtime::Ref ground = stage.find(inLevel(kGround));
    const runtime::Ref goal = stage.find(inLevel(kFinalLand));
    const runtime::Ref character = stage.find(inLevel(kCharacter));
    // Without any one of the three the climb cannot be measured; the reading is still returned,
    // with `climbed` left at its default, so the name and counters are shown.
    if (ground && goal && character) {
        const double groundY = ground.get()->stageY();
        // Stage y grows downward, so the span is positive when the goal lies above the ground.
        // With the ground at 700, the goal at -1300 and the character at 200, the span is 2000 and
        // the share 500 / 2000 = 0.25. A character above the goal gives more than 1 and is capped
        // below.
        const double span = groundY - goal.get()->stageY();
        const double share = (groundY - character.get()->stageY()) / span;
        // A final platform level with or under the ground, or positions that are no numbers,
        // leave the bar empty.
        reading.climbed = span > 0 && share > 0 ? std::min(share, 1.0) : 0;
    }
    return reading;
}

void HeadUpDisplay::draw(const runtime::Stage& stage) {
    const auto reading = read(stage);
    if (!reading) {
        return;
    }
    // Asked for on every draw, since the window may have been resized; a changed scale makes the
    // art cache drop its textures and rasterise again.
    const double scale = StageRenderer::pixelScale(m_renderer);
    m_art.setScale(scale);
    m_texts.setScale(scale);
    // Later calls paint over earlier ones, so the plate comes before the icons and texts on it,
    // and the track before its gold.
    drawArt(m_plate, kPlate);
    drawArt(m_star, kStarIcon);
    drawArt(m_coin, kCoinIcon);
    m_texts.drawFitted(reading->level, kNameRoom, kTextColour);
    m_texts.drawFitted(reading->stars, kStarsRoom, kTextColour);
    m_texts.drawFitted(reading->coins, kCoinsRoom, kTextColour);
    drawArt(m_track, kBar);
    if (reading->climbed > 0) {
        drawArt(m_fill, kFill, reading->climbed);
    }
    // Closes the frame for both caches after their last use. The early return above skips this, so
    // draws without a reading do not count toward the art cache's kKeepFrames.
    m_texts.endFrame();
    m_art.endFrame();
}

void HeadUpDisplay::drawArt(const ArtEntry& entry, const runtime::Rect& box, double share) {
    // The whole form gives one piece covering all the art, so that a single source rectangle can
    // cut a share of it. The cache keeps art by the entry's address, which is why the entries are
    // members and not made anew for each draw.
    const ArtCache::Art* art = m_art.get(entry, ArtCache::Form::Whole);
    if (!art || art->pieces.empty()) {
        return;
    }
    // The share of the art from its left edge, cut on a whole pixel of it.
    const int width = static_cast<int>(std::lround(art->width * share));
    const SDL_Rect from{0, 0, width, art->height};
    // The target is narrowed by the same rounded width as the source, so the gold is cut off and
    // not squeezed. With art 384 pixels wide and a share of 0.25, 96 pixels are copied into 192 *
    // 96 / 384 = 48 stage pixels.
    const SDL_FRect to = onPixels(
        runtime::Rect::fromSize(box.left, box.top, box.width() * width / art->width, box.height()),
        m_art.scale(), width, art->height);
    SDL_Texture* texture = art->pieces.front().texture.get();
    // The rounded ends and the soft shadow are partly transparent, so the stage has to show
    // through them.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopyF(&m_renderer, texture, &from, &to);
}

}  // namespace bw::drawing
