#pragma once

#include <memory>

namespace bw::runtime {

class DisplayObject;

/// The shared note of whether a display object is still on stage. The object clears it when it is
/// removed, so every reference that holds the anchor sees the object gone at once.
struct Anchor {
    DisplayObject* object = nullptr;
};

using AnchorPtr = std::shared_ptr<Anchor>;

}  // namespace bw::runtime
