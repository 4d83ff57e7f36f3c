#pragma once

#include <cstdint>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/native/sdl/SdlHandles.h"

namespace bw::test {

/// A page with the style sheet `style` and `body` as its body.
inline std::string pageWith(const std::string& style, const std::string& body) {
    return "<html><head><style>" + style + "</style></head><body>" + body + "</body></html>";
}

/// `depth` <div>s nested in the body of a page styled by `style`.
inline std::string nestedDivs(int depth, const std::string& style = "p {color:red}") {
    std::string body;
    for (int i = 0; i < depth; ++i) {
        body += "<div>";
    }
    body += "deep";
    for (int i = 0; i < depth; ++i) {
        body += "</div>";
    }
    return pageWith(style, body);
}

namespace detail {

inline void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xff);
    }
}

/// A PNG chunk of `type` holding `data`, with its CRC.
inline std::string pngChunk(const std::string& type, const std::string& data) {
    std::string chunk;
    appendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    const std::string covered = type + data;
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : covered) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
        }
    }
    chunk += covered;
    appendBigEndian(chunk, crc ^ 0xffffffff);
    return chunk;
}

}  // namespace detail

/// A PNG of a few bytes whose header declares `width`×`height` pixels of RGBA, with one empty
/// compressed stream for its pixels.
inline std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string header;
    detail::appendBigEndian(header, width);
    detail::appendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + detail::pngChunk("IHDR", header) +
           detail::pngChunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           detail::pngChunk("IEND", "");
}

/// A real PNG of `width`×`height` pixels of `colour`, encoded by SDL_image.
inline std::string pngOf(int width, int height, SDL_Color colour) {
    const platform::native::SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return {};
    }
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    std::string bytes(static_cast<std::size_t>(width) * height * 4 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 0) != 0) {
        if (stream) {
            SDL_RWclose(stream);
        }
        return {};
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return bytes;
}

/// An SVG document whose root element has `attributes`, filled with `fill`.
inline std::string svgWith(const std::string& attributes, const std::string& fill = "#fa14c8") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
           "><rect width=\"100%\" height=\"100%\" fill=\"" + fill + "\"/></svg>";
}

}  // namespace bw::test
