/*
 * Gathers coloured, textured triangles in CPU memory and submits them to OpenGL in runs that share
 * a texture. init needs a current GL context and comes before upload or draw; a frame then goes
 * begin, triangle or quad calls, upload, draw. Run offsets index the same vertex list that upload
 * copies, so triangles added after upload need another upload before draw.
 */
#include "UiBatch.h"

#include <algorithm>
#include <cstddef>

#include "GlShader.h"

namespace eng {

UiBatch::~UiBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiBatch::init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalizes the bytes, so a stored 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    vertices_.reserve(6 * 512);
    batches_.reserve(64);
}

void UiBatch::begin(int width, int height) {
    // At least 1, because draw divides by both sizes; a minimised window may report 0.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    vertices_.clear();
    batches_.clear();
}

UiBatch::Vertex UiBatch::vertex(Vec2 p, Vec2 uv, const Color& c) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128. The clamp keeps the cast within a
    // byte.
    auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {p.x, p.y, uv.x, uv.y, b(c.r), b(c.g), b(c.b), b(c.a)};
}

void UiBatch::triangle(GLuint tex, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Only neighbouring triangles merge: textures A, A, B, A make three runs, which preserves the
    // painting order of overlapping elements.
    if (batches_.empty() || batches_.back().tex != tex)
        batches_.push_back({tex, static_cast<GLint>(vertices_.size()), 0});
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    batches_.back().count += 3;
}

void UiBatch::upload() {
    if (vertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // Growth at least doubles: 1200 bytes against a capacity of 1000 allocates 2000. Smaller
    // frames reuse the storage.
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
}

int UiBatch::draw(const GlShader& shader, bool flipY) const {
    if (vertices_.empty()) return 0;
    glBindVertexArray(vao_);
    shader.use();
    // Pixels from the bottom-left (or the top-left) to clip space.
    const float sy = (flipY ? -2.0f : 2.0f) / static_cast<float>(height_);
    // Column-major, as glUniformMatrix4fv expects with GL_FALSE. With width 800, x = 400 lands at
    // 0; flipY sends y = 0 to +1 instead of -1.
    const float proj[16] = {
        2.0f / static_cast<float>(width_), 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1, flipY ? 1.0f : -1.0f, 0, 1};
    glUniformMatrix4fv(shader.uniform("uProj"), 1, GL_FALSE, proj);
    glUniform1i(shader.uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches_) {
        glBindTexture(GL_TEXTURE_2D, b.tex);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    glBindVertexArray(0);
    return static_cast<int>(batches_.size());
}

}  // namespace eng
