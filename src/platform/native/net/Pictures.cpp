/*
 * Reads a picture's size from its bytes and decodes it into an SDL surface, with stb_image for
 * raster formats and SDL_image for SVG. Decoding depends on sizing: a picture whose size cannot be
 * read, or is over the limit, is turned away before its pixels are decoded. Failure is told by an
 * error text beside an empty surface.
 */
#include "platform/native/net/Pictures.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <SDL_image.h>
#include <stb_image.h>

#include "platform/native/net/GumboHandles.h"

namespace bw::platform::native {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

/// Whether `bytes` look like an SVG document, as SDL_image decides it.
bool isSvg(std::string_view bytes) {
    // The stream reads the bytes in place. The cast to int holds because pictureSize() turns away
    // longer input before this is reached.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return false;
    }
    const bool svg = IMG_isSVG(stream) != 0;
    SDL_RWclose(stream);
    return svg;
}

/// A length of the root element in pixels, as the SVG decoder reads it at 96 dots an inch;
/// nothing for a length relative to what the decoder does not know (%, em, ex) or no number.
std::optional<double> svgLength(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod also accepts "inf" and "nan", which are no lengths.
    if (end == text || !std::isfinite(value)) {
        return std::nullopt;
    }
    while (*end == ' ') {
        ++end;
    }
    // The unit is all that is left of the text and must match exactly: "72pt" gives 72 × 96 / 72 =
    // 96 pixels, while "50%" matches nothing.
    const std::string unit(end);
    const std::pair<const char*, double> units[] = {
        {"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
        {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, pixels] : units) {
        if (unit == name) {
            return value * pixels;
        }
    }
    return std::nullopt;
}

/// The root <svg> element of a parsed document, found without recursion.
const GumboElement* svgRoot(const GumboNode* document) {
    std::vector<const GumboNode*> stack{document};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        const GumboVector* children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            if (node->v.element.tag == GUMBO_TAG_SVG) {
                return &node->v.element;
            }
            children = &node->v.element.children;
        } else {
            continue;
        }
        // Pushed last to first, so that the first child is popped first and the first <svg> in
        // document order is found.
        for (unsigned i = children->length; i > 0; --i) {
            stack.push_back(static_cast<const GumboNode*>(children->data[i - 1]));
        }
    }
    return nullptr;
}

/// The size of an SVG document: its width and height, or those of its view box where they are
/// missing or relative.
std::optional<PictureSize> svgSize(std::string_view bytes) {
    const GumboParsed parsed = parseHtml(bytes);
    const GumboElement* root = parsed ? svgRoot(parsed->document) : nullptr;
    if (!root) {
        return std::nullopt;
    }
    const auto attribute = [root](const char* name) -> const char* {
        const GumboAttribute* found = gumbo_get_attribute(&root->attributes, name);
        return found ? found->value : nullptr;
    };
    std::optional<double> width;
    std::optional<double> height;
    if (const char* text = attribute("width")) {
        width = svgLength(text);
    }
    if (const char* text = attribute("height")) {
        height = svgLength(text);
    }
    // Each side is filled in on its own: width="48" with a view box of "0 0 24 12" gives 48 by 12.
    // A view box that is needed but holds fewer than four numbers leaves the picture without a
    // size, even if one side was known.
    if (const char* box = attribute("viewBox"); box && (!width || !height)) {
        double numbers[4] = {};
        const char* at = box;
        for (double& number : numbers) {
            // strtod skips blanks itself but stops at a comma.
            while (*at == ' ' || *at == ',') {
                ++at;
            }
            char* end = nullptr;
            number = std::strtod(at, &end);
            if (end == at) {
                return std::nullopt;
            }
            at = end;
        }
        width = width ? width : numbers[2];
        height = height ? height : numbers[3];
    }
    // Written as !(x >= 0) to catch NaN too, which a view box can yield. The upper bound keeps the
    // casts below within the range of int.
    if (!width || !height || !(*width >= 0) || !(*height >= 0) || *width > 1e9 || *height > 1e9) {
        return std::nullopt;
    }
    // Rounded up, so that a fraction of a pixel still gets a whole one: 10.2 becomes 11.
    return PictureSize{static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height))};
}

// Copies tightly packed four-channel pixels into a new surface, or returns an empty one when SDL
// cannot make it. RGBA32 names the order of the bytes in memory, so it fits stb_image's output on
// either endianness.
SdlSurface surfaceOf(const stbi_uc* pixels, int width, int height) {
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return surface;
    }
    // Copied row by row, because the surface's pitch may be more than width × 4 bytes.
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch,
                    pixels + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    return surface;
}

}  // namespace

std::optional<PictureSize> pictureSize(std::string_view bytes) {
    // Both stb_image and SDL take the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads the size without decoding the pixels; only bytes that stb_image does not know are
    // tried as SVG.
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels) == 1) {
        return PictureSize{width, height};
    }
    return isSvg(bytes) ? svgSize(bytes) : std::nullopt;
}

DecodedPicture decodePicture(std::string_view bytes, int maxSide) {
    DecodedPicture decoded;
    const auto size = pictureSize(bytes);
    if (!size) {
        decoded.error = "not a picture whose size can be read";
        return decoded;
    }
    // Checked before decoding, as memory grows with the area: 20000 by 20000 pixels would take 1.6
    // GB at four bytes each. A side of exactly maxSide passes.
    if (size->width > maxSide || size->height > maxSide) {
        decoded.error = std::to_string(size->width) + "×" + std::to_string(size->height) +
                        " pixels, more than " + std::to_string(maxSide) + " a side";
        return decoded;
    }
    if (isSvg(bytes)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        decoded.surface.reset(stream ? IMG_LoadSVG_RW(stream) : nullptr);
        // The SVG loader leaves the stream open, whether or not it succeeds.
        if (stream) {
            SDL_RWclose(stream);
        }
    } else {
        int width = 0;
        int height = 0;
        int channels = 0;
        // The last argument asks for four channels whatever the file holds, as surfaceOf()
        // expects; `channels` gets the file's own count.
        const std::unique_ptr<stbi_uc, StbFree> pixels(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                  static_cast<int>(bytes.size()), &width, &height, &channels, 4));
        if (pixels) {
            decoded.surface = surfaceOf(pixels.get(), width, height);
        }
    }
    if (!decoded.surface) {
        decoded.error = "cannot be decoded";
    } else if (decoded.surface->w > maxSide || decoded.surface->h > maxSide) {
        decoded.surface.reset();
        decoded.error = "larger than it declared";
    }
    return decoded;
}

}  // namespace bw::platform::native
