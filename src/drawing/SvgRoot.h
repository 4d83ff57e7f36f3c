#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bw::drawing {

/// The start tag of an SVG drawing's root element, read well enough to rasterise a strip of the
/// drawing on its own: its size and its view box, in plain numbers. Large art is rasterised strip
/// by strip so that a whole screen of it is never held twice, once as the rasteriser's picture and
/// once as textures.
class SvgRoot {
public:
    /// The root of `svg`; nothing when it has no root element, gives its size in anything but
    /// plain numbers (or pixels), or asks for an aspect ratio of its own.
    [[nodiscard]] static std::optional<SvgRoot> read(std::string_view svg);

    /// Whether `svg` has a root element that gives the drawing a size, as the rasteriser reads
    /// it: a width and a height above 0 (in pixels or a unit of length, not a percentage nor a
    /// unit of the font), each taken from the view box where it is not given. Nothing is
    /// rasterised; the drawing's inside is not read.
    [[nodiscard]] static bool sized(std::string_view svg);

    /// The drawing's size in its own units.
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }

    /// The same drawing cut to the rows from `top` to `top + height` (in the drawing's units): a
    /// drawing of that height whose view box shows just those rows, so that rasterising it at
    /// the same scale gives those rows of the whole.
    [[nodiscard]] std::string strip(double top, double height) const;

private:
    std::string m_before;
    std::string m_attributes;
    std::string m_after;
    double m_width = 0;
    double m_height = 0;
    std::array<double, 4> m_viewBox{};
};

}  // namespace bw::drawing
