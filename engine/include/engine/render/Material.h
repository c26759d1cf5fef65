#pragma once
/// Surface look of a renderer: a shader kind and named properties. The names the renderer
/// understands: "_Color" (main colour), "_EmisColor" (emission colour), "_MainTex" (main
/// texture, a resource path), "_Cutoff" (alpha cutoff: above 0, the pixels whose alpha is
/// below it are not drawn at all, and the rest opaquely). Any other name is stored and read
/// back unchanged.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

enum class ShaderKind { Lit, Unlit, Transparent };

class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmisColor";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kAlphaCutoff = "_Cutoff";

    Material() = default;
    explicit Material(ShaderKind shader, Color color = Color::white()) : shader_(shader) { setColor(color); }

    /// Main colour ("_Color"). Default white.
    Color color() const { return getColor(kColor); }
    void setColor(const Color& c) { setColor(kColor, c); }
    void setColor(std::string_view name, const Color& c);
    /// The colour under `name`; white (logged once) when the material has none.
    Color getColor(std::string_view name) const;
    bool hasProperty(std::string_view name) const;

    /// Texture path ("Sprites/Ball") under `name`; empty removes it.
    void setTexture(std::string_view name, std::string path);
    /// Empty when none.
    const std::string& getTexture(std::string_view name) const;
    const std::string& mainTexture() const { return getTexture(kMainTexture); }
    void setMainTexture(std::string path) { setTexture(kMainTexture, std::move(path)); }

    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;

    /// Default Lit.
    ShaderKind shader() const { return shader_; }
    void setShader(ShaderKind kind) { shader_ = kind; }
    /// Draw order among transparent materials, higher later. Default 0.
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int q) { renderQueue_ = q; }

    /// Debug name (tools, logs).
    std::string name;

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, std::string>> textures_;
    std::vector<std::pair<std::string, float>> floats_;
    ShaderKind shader_ = ShaderKind::Lit;
    int renderQueue_ = 0;
};

}  // namespace eng
