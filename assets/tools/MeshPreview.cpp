/*
 * Draws a mesh on the CPU, one triangle at a time in index order. Each triangle is tested for
 * facing, its corners are lit and moved into camera space, and the polygon is clipped at the near
 * plane, projected, and filled as a fan of triangles. All triangles of a call share one depth
 * buffer. Opaque pixels test and write it, while translucent ones only test it and blend, so
 * translucent parts belong after the opaque ones in the mesh.
 */
#include "MeshPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace assets::tools {

namespace {

// A lit corner in camera space, before the divide by depth. Clipping works on this form because
// cuts along an edge are still linear here.
struct ViewVertex {
    Vec3 view;   // x right, y up, z depth
    Colour colour;
};

ViewVertex lerpVertex(const ViewVertex& a, const ViewVertex& b, float t) {
    return {a.view + (b.view - a.view) * t, mix(a.colour, b.colour, t)};
}

}  // namespace

// The eye must differ from the target and the view must not point straight up or down, or the
// cross product with world up has no direction.
Image renderPreview(const Mesh& mesh, const PreviewCamera& camera, int width, int height, Colour background) {
    Image img = makeImage(width, height, background);
    std::vector<float> depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                             std::numeric_limits<float>::max());
    const Vec3 f = normalise(camera.target - camera.eye);
    const Vec3 r = normalise(cross(Vec3{0, 1, 0}, f));
    const Vec3 u = cross(f, r);
    // Pixels per unit of x/z or y/z. At 400 pixels high and 90 degrees this is 200 / tan(45) =
    // 200, so a slope of 1 lands on the image's edge.
    const float focal = static_cast<float>(height) * 0.5f / std::tan(camera.fovYDegrees * 0.5f * 3.14159265f / 180.0f);
    const Vec3 light = normalise(f * -1.0f + u * 0.8f + r * -0.4f);  // over the viewer's shoulder
    constexpr float kNear = 0.05f;

    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex* v[3] = {&mesh.vertices[mesh.indices[t]], &mesh.vertices[mesh.indices[t + 1]],
                              &mesh.vertices[mesh.indices[t + 2]]};
        const Vec3 p0{v[0]->px, v[0]->py, v[0]->pz}, p1{v[1]->px, v[1]->py, v[1]->pz}, p2{v[2]->px, v[2]->py, v[2]->pz};
        // This normal comes from the winding, not from the vertex normals, and only its sign
        // against the line of sight counts, so it stays unnormalised. Edge-on and zero-area
        // triangles give 0 and are dropped too.
        const Vec3 n = cross(p1 - p0, p2 - p0);
        if (dot(n, p0 - camera.eye) >= 0.0f) continue;
        std::vector<ViewVertex> poly;
        for (const Vertex* vx : v) {
            const Vec3 rel = Vec3{vx->px, vx->py, vx->pz} - camera.eye;
            const float lambert = std::max(0.0f, dot(normalise({vx->nx, vx->ny, vx->nz}), light));
            // Ambient 0.35 plus up to 0.65 from the light, so surfaces turned away from it stay
            // visible.
            const float shade = 0.35f + 0.65f * lambert;
            poly.push_back({{dot(rel, r), dot(rel, u), dot(rel, f)}, Colour{vx->r * shade, vx->g * shade, vx->b * shade, vx->a}});
        }
        // Clip against the near plane.
        std::vector<ViewVertex> clipped;
        // Walks the edges, keeping corners in front and adding a point where an edge crosses the
        // plane. One corner behind leaves four points, two leave three. Afterwards every depth is
        // about kNear or more, which the divisions below need.
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const ViewVertex& a = poly[i];
            const ViewVertex& b = poly[(i + 1) % poly.size()];
            const bool ain = a.view.z >= kNear, bin = b.view.z >= kNear;
            if (ain) clipped.push_back(a);
            // From z -0.05 to 0.15 the cut is at 0.1 / 0.2 = 0.5. The ends lie on different sides,
            // so the divisor is not 0.
            if (ain != bin) clipped.push_back(lerpVertex(a, b, (kNear - a.view.z) / (b.view.z - a.view.z)));
        }
        if (clipped.size() < 3) continue;
        struct Screen {
            float x, y, invZ;
            Colour c;
        };
        std::vector<Screen> s;
        for (const ViewVertex& cv : clipped)
            s.push_back({static_cast<float>(width) * 0.5f + cv.view.x / cv.view.z * focal,
                         static_cast<float>(height) * 0.5f - cv.view.y / cv.view.z * focal, 1.0f / cv.view.z, cv.colour});
        // A clipped triangle is convex, so a fan from the first point covers it: four points give
        // 0-1-2 and 0-2-3.
        for (std::size_t k = 1; k + 1 < s.size(); ++k) {
            const Screen& a = s[0];
            const Screen& b = s[k];
            const Screen& c = s[k + 1];
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-9f) continue;
            // The box is clamped to the image, which keeps the depth index in range; a triangle
            // wholly outside gives an empty loop.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    // Dividing by the signed area makes the weights positive inside for either
                    // turning direction on screen.
                    const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                    const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    // 1/z, unlike z, changes linearly across the screen, so it is interpolated and
                    // then inverted.
                    const float invZ = w0 * a.invZ + w1 * b.invZ + w2 * c.invZ;
                    const float z = 1.0f / invZ;
                    float& d = depth[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
                    const Colour col{w0 * a.c.r + w1 * b.c.r + w2 * c.c.r, w0 * a.c.g + w1 * b.c.g + w2 * c.c.g,
                                     w0 * a.c.b + w1 * b.c.b + w2 * c.c.b, w0 * a.c.a + w1 * b.c.a + w2 * c.c.a};
                    if (col.a >= 0.99f) {
                        if (z >= d) continue;
                        d = z;
                        setPixel(img, x, y, Colour{col.r, col.g, col.b, 1.0f});
                    } else if (z < d) {
                        blendPixel(img, x, y, col);
                    }
                }
        }
    }
    return img;
}

}  // namespace assets::tools
