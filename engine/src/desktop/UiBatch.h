#pragma once
// Collects the UI's textured triangles for one frame and draws them with as few calls as the
// texture changes allow (private to the GL renderer). Buffers grow and are then reused.
#include <GL/glew.h>

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GlShader;

class UiBatch {
public:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };

    ~UiBatch();
    void init();
    /// Starts a frame of `width` x `height` pixels.
    void begin(int width, int height);
    /// Triangle with texture `tex`; positions are pixels from the bottom-left.
    void triangle(GLuint tex, const Vertex& a, const Vertex& b, const Vertex& c);
    void quad(GLuint tex, const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
        triangle(tex, bl, tl, tr);
        triangle(tex, bl, tr, br);
    }
    /// Hands the frame's triangles to GL; then `draw` as often as wanted.
    void upload();
    /// Draws what was uploaded; `flipY` upside down (for a buffer stored top row first).
    /// Returns the draw calls used.
    int draw(const GlShader& shader, bool flipY = false) const;
    int quadCount() const { return static_cast<int>(vertices_.size() / 6); }

    static Vertex vertex(Vec2 p, Vec2 uv, const Color& c);

    struct Batch {
        GLuint tex;
        GLint first;
        GLsizei count;
    };
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace eng
