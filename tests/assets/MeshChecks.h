/*
 * Judges a mesh from its raw vertex and index arrays. One function checks structure and stops at
 * the first fault, with a message that names the vertex or triangle; the other looks up a colour
 * by position. The lookup uses the indices unchecked, so it relies on meshes that would pass the
 * structural check.
 */
#pragma once

// Shared structural checks for meshes, used by the primitive and the
// model tests.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "assets/Mesh.h"

namespace assets::testing {

/// Indices in range, whole triangles, no degenerate triangles, unit
/// normals, and each triangle's winding agreeing with its vertex normals.
inline ::testing::AssertionResult isWellFormed(const Mesh& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
        return ::testing::AssertionFailure() << "index count " << mesh.indices.size();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        const float len = std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz);
        if (std::abs(len - 1.0f) > 1e-3f) return ::testing::AssertionFailure() << "vertex " << i << " normal length " << len;
        // Written as a negated range test so that NaN fails it too.
        for (float c : {v.r, v.g, v.b, v.a})
            if (!(c >= 0.0f && c <= 1.0f)) return ::testing::AssertionFailure() << "vertex " << i << " colour out of range";
    }
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        // Must come before the vertex reads below, which index without a bounds check.
        for (std::size_t k = 0; k < 3; ++k)
            if (mesh.indices[t + k] >= mesh.vertices.size())
                return ::testing::AssertionFailure() << "triangle " << t / 3 << " index out of range";
        const Vertex& a = mesh.vertices[mesh.indices[t]];
        const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        const Vec3 pa{a.px, a.py, a.pz}, pb{b.px, b.py, b.pz}, pc{c.px, c.py, c.pz};
        // Its length is twice the triangle's area and its direction follows the winding.
        const Vec3 g = cross(pb - pa, pc - pa);
        if (length(g) < 1e-12f) return ::testing::AssertionFailure() << "triangle " << t / 3 << " is degenerate";
        // The sum needs no scaling, because only the sign of the dot product counts.
        const Vec3 n{a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz};
        if (dot(g, n) <= 0.0f) return ::testing::AssertionFailure() << "triangle " << t / 3 << " wound against its normals";
    }
    return ::testing::AssertionSuccess();
}

// Colour of the upward-facing surface triangle of `mesh` at height y over
// (x, z), if there is one.
inline std::optional<Colour> surfaceColourAt(const Mesh& mesh, float x, float z, float y) {
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[t]];
        const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        if (a.ny < 0.99f || std::abs(a.py - y) > 1e-5f || std::abs(b.py - y) > 1e-5f || std::abs(c.py - y) > 1e-5f) continue;
        // Barycentric weights in the xz plane; dividing by d cancels the winding's sign. At corner
        // a they are w0 = 1 and w1 = 0, and points on an edge count as inside.
        const float d = (b.pz - c.pz) * (a.px - c.px) + (c.px - b.px) * (a.pz - c.pz);
        const float w0 = ((b.pz - c.pz) * (x - c.px) + (c.px - b.px) * (z - c.pz)) / d;
        const float w1 = ((c.pz - a.pz) * (x - c.px) + (a.px - c.px) * (z - c.pz)) / d;
        if (w0 >= 0 && w1 >= 0 && w0 + w1 <= 1) return Colour{a.r, a.g, a.b, a.a};
    }
    return std::nullopt;
}

}  // namespace assets::testing
