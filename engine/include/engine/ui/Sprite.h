#pragma once
/// A picture for UI images: a named resource with its pixel size, pivot and 9-slice border.
///
/// Sprites are loaded with `Resources::load<Sprite>("Sprites/Lock")`; the registry owns them
/// for the program's life, so UI components hold plain `const Sprite*`. The pixels are not
/// stored here: the renderer resolves `path` (through the asset generators) and caches its
/// texture in `rendererHandle`.
#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace eng {

struct Sprite {
    /// Display name (usually the last path segment).
    std::string name;
    /// Resource path the renderer resolves to pixels ("Sprites/Lock").
    std::string path;
    /// Size in pixels.
    int width = 0;
    int height = 0;
    /// Pivot as a fraction of the size, (0.5, 0.5) = centre.
    Vec2 pivot{0.5f, 0.5f};
    /// 9-slice border in pixels: left, bottom, right, top.
    Vec4 border;
    /// Opaque texture id owned by the renderer back end; 0 until it first draws the sprite.
    mutable uint64_t rendererHandle = 0;

    /// A sprite for `path` of `width` x `height` pixels, named after the last path segment.
    static Sprite create(std::string path, int width, int height) {
        Sprite s;
        auto slash = path.find_last_of('/');
        s.name = slash == std::string::npos ? path : path.substr(slash + 1);
        s.path = std::move(path);
        s.width = width;
        s.height = height;
        return s;
    }

    /// Width / height; 1 for an empty sprite.
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace eng
