#pragma once
// A linked GLSL program and its uniform locations (private to the GL renderer).
#include <GL/glew.h>

namespace eng {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    /// Compiles and links; false (logged with the driver's message) on failure.
    bool build(const char* vertexSource, const char* fragmentSource, const char* name);
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace eng
