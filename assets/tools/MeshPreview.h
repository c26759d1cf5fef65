#pragma once

// Debug-only software rasteriser: renders a Mesh to an Image so the models
// can be looked at without the engine. Not part of the library.

#include "assets/Image.h"
#include "assets/Mesh.h"

namespace assets::tools {

/// Pinhole camera in the left-handed court frame.
struct PreviewCamera {
    Vec3 eye{0, 2, -4};
    Vec3 target{0, 0.9f, 0};
    float fovYDegrees = 50.0f;
};

/// Renders `mesh` with a z-buffer, Lambert light and vertex colours.
/// Triangles whose winding faces away from the camera are culled, so a
/// wrongly wound face shows up as a hole.
Image renderPreview(const Mesh& mesh, const PreviewCamera& camera, int width, int height,
                    Colour background = rgb(0x202830));

}  // namespace assets::tools
