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
    /// Uploads and draws everything; returns the draw calls used.
    int flush(const GlShader& shader);
    int quadCount() const { return static_cast<int>(vertices_.size() / 6); }

    static Vertex vertex(Vec2 p, Vec2 uv, const Color& c);

private:
    struct Batch {
        GLuint tex;
        GLint first;
        GLsizei count;
    };
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace eng
