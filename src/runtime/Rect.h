#pragma once

namespace bw::runtime {

/// An axis-aligned box in pixels, x to the right and y downward.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    /// The box of a shape placed at (x, y) with this width and height.
    static Rect fromSize(double x, double y, double width, double height) {
        return {x, y, x + width, y + height};
    }

    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }

    /// Whether the two boxes share some area; boxes that only touch along an edge do not.
    [[nodiscard]] bool intersects(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    /// Whether the point lies inside, the left and top edges included.
    [[nodiscard]] bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }

    /// The smallest box holding both.
    [[nodiscard]] Rect united(const Rect& other) const {
        return {left < other.left ? left : other.left, top < other.top ? top : other.top,
                right > other.right ? right : other.right,
                bottom > other.bottom ? bottom : other.bottom};
    }

    /// The same box moved by (dx, dy).
    [[nodiscard]] Rect moved(double dx, double dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace bw::runtime
