#include "engine/desktop/GlRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "GlShader.h"
#include "UiBatch.h"
#include "assets/Image.h"
#include "assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/TextRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {

const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#if VERTEX_LIT
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv;
    vColor = aColor;
#if VERTEX_LIT
    // Diffuse only: on flat faces it equals the per-pixel result, and the highlight is not
    // missed on far-away scenery.
    float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
    vColor = aColor * uColor;
    vColor.rgb *= uAmbient + uLightColor * d;
#endif
    gl_Position = uViewProj * w;
}
)";

// Large scenery (the stadium) is lit per vertex: its pixels are most of the screen, and on
// llvmpipe the fragment work is what the frame pays for.
const char* kVertexLitFs = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec3 uEmission;
out vec4 oColor;
void main() {
    vec4 c = vColor;
#if TEX
    c *= texture(uTex, vUv);
#endif
    oColor = vec4(c.rgb + uEmission, c.a);
}
)";

// Compiled in four variants (LIT, TEX): llvmpipe pays for every instruction on every pixel,
// so untextured and unlit surfaces get shaders without the sampling or the lighting.
const char* kMeshFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
out vec4 oColor;
void main() {
    vec4 base = vColor * uColor;
#if TEX
    base *= texture(uTex, vUv);
#endif
#if CUTOUT
    if (base.a < 0.5) discard;
    base.a = 1.0;
#endif
    vec3 rgb = base.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -uLightDir;
    float d = max(dot(n, l), 0.0);
    float h = max(dot(n, normalize(l + normalize(uCameraPos - vWorld))), 0.0);
    h *= h; h *= h; h *= h; h *= h; h *= h;  // ^32 without pow
    rgb = rgb * (uAmbient + uLightColor * d) + uLightColor * (0.2 * h * d);
#endif
    oColor = vec4(rgb + uEmission, base.a);
}
)";

// The baked static world: already in world space and lit, so position and colour are all it
// needs. Every extra output is set up per triangle and interpolated per pixel, and on llvmpipe
// this program runs for most of the screen.
const char* kBakedVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
#if TEX
out vec2 vUv;
#endif
void main() {
    vColor = aColor;
#if TEX
    vUv = aUv;
#endif
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Untextured batches carry their emission in the vertex colours.
const char* kBakedFs = R"(
in vec4 vColor;
#if TEX
in vec2 vUv;
uniform sampler2D uTex;
uniform vec3 uEmission;
#endif
out vec4 oColor;
void main() {
#if TEX
    vec4 c = vColor * texture(uTex, vUv);
#if CUTOUT
    if (c.a < 0.5) discard;
    c.a = 1.0;
#endif
    oColor = vec4(c.rgb + uEmission, c.a);
#else
    oColor = vColor;
#endif
}
)";

const char* kDepthFs = R"(#version 330 core
void main() {}
)";

const char* kMeshVsPlain = "#version 330 core\n#define VERTEX_LIT 0\n";

const char* kShadowVs = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec3 uCentre;
uniform float uRadius;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    gl_Position = uViewProj * vec4(uCentre + vec3(aCorner.x, 0.0, aCorner.y) * uRadius, 1.0);
}
)";

const char* kShadowFs = R"(#version 330 core
in vec2 vLocal;
uniform float uStrength;
out vec4 oColor;
void main() {
    float r = length(vLocal);
    oColor = vec4(0.0, 0.0, 0.0, uStrength * (1.0 - smoothstep(0.25, 1.0, r)));
}
)";

const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

const char* kUiFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

// A spatial piece of a large mesh: a contiguous index range with its own bounds, so the
// frustum skips what is behind the camera and the rest draws near to far.
struct MeshChunk {
    GLsizei first = 0, count = 0;
    Bounds local;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    Bounds local;
    std::vector<MeshChunk> chunks;  // empty: drawn whole
    bool translucent = false;  // vertex alpha below 1 somewhere: drawn blended
    bool valid = false;
};

struct DrawItem {
    const GpuMesh* mesh;
    GLsizei first, count;  // index range
    GLuint tex;
    int slot;  // index into the frame's renderer records
    int kind;  // program: bit 0 lit, bit 1 textured, bit 2 lit per vertex, bit 3 baked, bit 4 cut out
    float depth;
    int queue;
};

struct RendererRecord {
    MeshRenderer* renderer;  // null on the records of baked batches
    const GpuMesh* mesh;
    const assets::Mesh* source;  // static ones: what is baked
    GLuint tex;
    Mat4 model;
    float normal[9];
    Bounds world;
    Color color, emission;
    ShaderKind shader;
    int queue;
    uint32_t layerBit;
    bool caster;
    bool vertexLit;
    bool baked;  // static: drawn from a baked batch, kept here as a shadow receiver
    bool cutout;
};

// Static renderers of one look (texture, emission, queue, layer) lit once and merged in world
// space: one buffer whose spatial pieces are drawn near to far with the unlit program.
struct BakedBatch {
    GpuMesh gpu;
    GLuint tex = 0;
    Color emission;
    int queue = 0;
    uint32_t layerBit = 0;
    bool cutout = false;
};

// Colour of the fixed light; the direction and ambient are the renderer's settings.
constexpr float kLightColor[3] = {0.75f, 0.74f, 0.70f};

constexpr uint64_t kHashStart = 14695981039346656037ull;

uint64_t hashBytes(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// A blob shadow's half-size under a caster of horizontal half-size `extent`, `height` above its ground.
float blobRadius(float extent, float height) { return extent * 1.6f + height * 0.12f; }

struct TextEntry {
    std::string text;
    int px = 0, boxW = 0, boxH = 0, minPx = 0, maxPx = 0;
    bool bestFit = false;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1;
    int hAlign = 0;
    std::string font;
    GLuint tex = 0;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
};

int hAlignOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 1;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 2;
        default: return 0;
    }
}
int vAlignOf(TextAnchor a) {  // 0 upper, 1 middle, 2 lower
    switch (a) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 1;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 2;
        default: return 0;
    }
}

// Meshes with at least this many triangles spread over more than kChunkCell (m) are cut into
// a grid of pieces of about that size over their floor plan (x, z).
constexpr size_t kChunkMinTriangles = 1024;
constexpr float kChunkCell = 6.0f;
constexpr int kChunkMaxCells = 8;

// Reorders the triangles of `mesh` by grid cell (keeping their order inside a cell, which the
// mesh's author may have chosen for overdraw) into `indices`; false when not worth cutting.
bool cutIntoChunks(const assets::Mesh& mesh, std::vector<uint32_t>& indices, std::vector<MeshChunk>& chunks) {
    const size_t tris = mesh.indices.size() / 3;
    if (tris < kChunkMinTriangles) return false;
    const assets::Bounds b = assets::computeBounds(mesh);
    const float sx = b.max.x - b.min.x, sz = b.max.z - b.min.z;
    const int nx = std::clamp(static_cast<int>(std::ceil(sx / kChunkCell)), 1, kChunkMaxCells);
    const int nz = std::clamp(static_cast<int>(std::ceil(sz / kChunkCell)), 1, kChunkMaxCells);
    if (nx * nz < 2) return false;
    const size_t nv = mesh.vertices.size();
    std::vector<int> cellOf(tris);
    std::vector<size_t> start(static_cast<size_t>(nx * nz) + 1, 0);
    for (size_t t = 0; t < tris; ++t) {
        float cx = 0, cz = 0;
        for (int k = 0; k < 3; ++k) {
            const uint32_t i = mesh.indices[t * 3 + static_cast<size_t>(k)];
            if (i >= nv) return false;  // a broken mesh is drawn as it is
            cx += mesh.vertices[i].px;
            cz += mesh.vertices[i].pz;
        }
        const int ix = std::clamp(static_cast<int>((cx / 3 - b.min.x) / std::max(sx, 1e-6f) * static_cast<float>(nx)), 0, nx - 1);
        const int iz = std::clamp(static_cast<int>((cz / 3 - b.min.z) / std::max(sz, 1e-6f) * static_cast<float>(nz)), 0, nz - 1);
        cellOf[t] = ix * nz + iz;
        ++start[static_cast<size_t>(cellOf[t]) + 1];
    }
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    indices.resize(tris * 3);
    std::vector<size_t> fill(start.begin(), start.end() - 1);
    for (size_t t = 0; t < tris; ++t) {
        const size_t at = fill[static_cast<size_t>(cellOf[t])]++;
        std::copy_n(mesh.indices.begin() + static_cast<std::ptrdiff_t>(t * 3), 3, indices.begin() + static_cast<std::ptrdiff_t>(at * 3));
    }
    chunks.clear();
    for (size_t c = 0; c + 1 < start.size(); ++c) {
        if (start[c + 1] == start[c]) continue;
        Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (size_t i = start[c] * 3; i < start[c + 1] * 3; ++i) {
            const assets::Vertex& v = mesh.vertices[indices[i]];
            lo = {std::min(lo.x, v.px), std::min(lo.y, v.py), std::min(lo.z, v.pz)};
            hi = {std::max(hi.x, v.px), std::max(hi.y, v.py), std::max(hi.z, v.pz)};
        }
        chunks.push_back({static_cast<GLsizei>(start[c] * 3), static_cast<GLsizei>((start[c + 1] - start[c]) * 3),
                          Bounds::fromMinMax(lo, hi)});
    }
    return true;
}

// The next mipmap level of a w x h RGBA8 picture: each texel the average of a 2x2 block (the
// last row or column repeated when the size is odd).
std::vector<uint8_t> halved(const std::vector<uint8_t>& src, int w, int h) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    std::vector<uint8_t> dst(static_cast<size_t>(nw) * static_cast<size_t>(nh) * 4);
    const auto at = [&](int x, int y, int c) {
        return static_cast<int>(src[(static_cast<size_t>(std::min(y, h - 1)) * static_cast<size_t>(w) + static_cast<size_t>(std::min(x, w - 1))) * 4 +
                                    static_cast<size_t>(c)]);
    };
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
            for (int c = 0; c < 4; ++c)
                dst[(static_cast<size_t>(y) * static_cast<size_t>(nw) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] = static_cast<uint8_t>(
                    (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 2) / 4);
    return dst;
}

// Texture ids handed to sprites carry the context generation, so a sprite drawn under an
// earlier context (a closed window) is uploaded again instead of binding a stale id.
uint32_t gContextGeneration = 0;

}  // namespace

constexpr int kBakedKind = 8, kCutoutKind = 16;

struct MeshProgram {
    GlShader shader;
    bool failed = false;  // built once and refused by the driver: its draws are skipped
    GLint uViewProj = -1, uModel = -1, uNormalMat = -1, uColor = -1, uEmission = -1, uLightDir = -1, uLightColor = -1,
          uAmbient = -1, uCameraPos = -1, uTex = -1;
    bool build(int kind) {
        const bool vertexLit = (kind & 4) != 0, baked = (kind & kBakedKind) != 0;
        const std::string defs = std::string("#version 330 core\n#define LIT ") + ((kind & 1) ? "1" : "0") + "\n#define TEX " +
                                 ((kind & 2) ? "1" : "0") + "\n#define VERTEX_LIT " + (vertexLit ? "1" : "0") +
                                 "\n#define CUTOUT " + ((kind & kCutoutKind) ? "1" : "0") + "\n";
        const std::string vs = defs + (baked ? kBakedVs : kMeshVs), fs = defs + (baked ? kBakedFs : vertexLit ? kVertexLitFs : kMeshFs);
        if (!shader.build(vs.c_str(), fs.c_str(), "mesh")) return false;
        GLuint p = shader.id();
        uViewProj = glGetUniformLocation(p, "uViewProj");
        uModel = glGetUniformLocation(p, "uModel");
        uNormalMat = glGetUniformLocation(p, "uNormalMat");
        uColor = glGetUniformLocation(p, "uColor");
        uEmission = glGetUniformLocation(p, "uEmission");
        uLightDir = glGetUniformLocation(p, "uLightDir");
        uLightColor = glGetUniformLocation(p, "uLightColor");
        uAmbient = glGetUniformLocation(p, "uAmbient");
        uCameraPos = glGetUniformLocation(p, "uCameraPos");
        uTex = glGetUniformLocation(p, "uTex");
        return true;
    }
};

struct GlRenderer::Impl {
    FontLibrary* fonts = nullptr;
    std::unique_ptr<TextRasterizer> rasterizer;
    // By kind, built on first use; of the per-vertex ones only the lit (5, 7), of the baked
    // only 8, 10 and 26; cut-out pictures are textured.
    MeshProgram programs[32];
    GlShader depthShader, shadowShader, uiShader;
    bool depthFailed = false, shadowFailed = false;
    GLint dViewProj = -1, dModel = -1;
    GLint sViewProj = -1, sCentre = -1, sRadius = -1, sStrength = -1;
    GLuint shadowVao = 0, shadowVbo = 0;
    GLuint white = 0;
    UiBatch ui;
    uint32_t generation = 0;
    uint64_t frame = 0;

    std::unordered_map<std::string, GpuMesh> meshes;
    std::unordered_map<std::string, GLuint> textures;
    std::unordered_map<const Text*, TextEntry> texts;
    std::unordered_set<std::string> reported;

    // Per-frame lists, cleared and refilled (capacity kept).
    std::vector<MeshRenderer*> renderers;
    std::vector<UiDrawItem> uiItems;
    std::vector<Camera*> cameras;
    std::vector<RendererRecord> records;
    std::vector<DrawItem> opaque, blended;
    std::vector<BakedBatch> baked;
    uint64_t bakedKey = 0;  // what the batches were baked from; 0: nothing baked

    // The first camera's static world, drawn once into a frame buffer of its own and copied
    // in while the camera holds still: about half of a match's frames, since the match camera
    // only turns when the ball changes side.
    struct StaticView {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool broken = false;  // the driver refused the copy: drawn directly from then on
        bool valid = false;
        uint64_t key = 0;  // bake, camera, culling mask, background
        Mat4 vp;
        // The previous frame's first camera, to see that it stands still.
        uint64_t lastKey = 0;
        Mat4 lastVp;
        GLenum depthAttachment = GL_DEPTH_ATTACHMENT;
        // The static world with the see-through meshes and the UI over it (shares its depth),
        // for as long as they and the static world stay as they were (`overKey`); the previous
        // frame's overlays (`lastLooks`), to see that they hold still.
        GLuint overFbo = 0, overColor = 0;
        bool overValid = false, overBroken = false;
        uint64_t overKey = 0, lastLooks = 0;
    } view;
    // Texture uploads so far: a text redrawn into its old texture changes no vertex.
    uint64_t uploads = 0;

    ~Impl() { release(); }

    void releaseView() {
        if (view.fbo) glDeleteFramebuffers(1, &view.fbo);
        if (view.color) glDeleteTextures(1, &view.color);
        if (view.depth) glDeleteRenderbuffers(1, &view.depth);
        if (view.overFbo) glDeleteFramebuffers(1, &view.overFbo);
        if (view.overColor) glDeleteTextures(1, &view.overColor);
        view = StaticView{};
    }

    // A frame buffer like the window's (the copy needs the same depth format); false when the
    // driver will not make one.
    bool viewBuffer(int w, int h) {
        if (view.broken) return false;
        if (view.fbo && view.width == w && view.height == h) return true;
        releaseView();
        // The window's formats; attachments it lacks report no type (and no sizes).
        const auto attachment = [](GLenum which, GLenum what) {
            GLint type = GL_NONE, v = 0;
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, which, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
            if (type != GL_NONE) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, which, what, &v);
            return v;
        };
        const GLint depthBits = attachment(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
        const GLint depthType = attachment(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE);
        const GLint stencil = attachment(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
        const GLenum depthFormat = stencil > 0 ? (depthBits > 24 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8)
                                   : depthBits > 24 ? (depthType == GL_FLOAT ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT32)
                                                    : GL_DEPTH_COMPONENT24;
        while (glGetError() != GL_NO_ERROR) {}
        // Unsized RGBA given as BGRA bytes: drivers then store it like the window's pixels
        // (a sized RGBA8 is stored RGBA), and the copy can be a plain one.
        view.color = colourTexture(w, h);
        glGenRenderbuffers(1, &view.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, view.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &view.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, view.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, view.color, 0);
        view.depthAttachment = stencil > 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, view.depthAttachment, GL_RENDERBUFFER, view.depth);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!ok) {
            releaseView();
            view.broken = true;
            Log::warning("renderer: no frame buffer for the static world; it is drawn every frame");
            return false;
        }
        view.width = w;
        view.height = h;
        return true;
    }

    static GLuint colourTexture(int w, int h) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        return t;
    }

    // The second copy's buffer, made beside the static world's once it exists; false when the
    // driver will not (the see-through meshes and the UI are then drawn every frame).
    bool overBuffer() {
        if (view.overFbo) return true;
        if (!view.fbo || view.overBroken) return false;
        while (glGetError() != GL_NO_ERROR) {
        }
        view.overColor = colourTexture(view.width, view.height);
        glGenFramebuffers(1, &view.overFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, view.overFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, view.overColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, view.depthAttachment, GL_RENDERBUFFER, view.depth);
        const bool ok =
            glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (ok) return true;
        glDeleteFramebuffers(1, &view.overFbo);
        glDeleteTextures(1, &view.overColor);
        view.overFbo = view.overColor = 0;
        view.overBroken = true;
        Log::warning("renderer: no second frame buffer for the static world; the UI is drawn every frame");
        return false;
    }

    // Window pixels [x0, x1) x [y0, y1), from the bottom-left.
    struct PixelRect {
        int x0, y0, x1, y1;
    };
    std::vector<PixelRect> depthRects;

    // The screen boxes where this frame's moving things are depth tested, into `depthRects`:
    // the opaque and (`withBlended`) see-through ones and the ground under each shadow caster.
    // False when the whole screen is wanted (something reaches behind the camera, or the boxes
    // cover much of it).
    bool movingRects(const Mat4& vp, int width, int height, uint32_t mask, bool withBlended) {
        depthRects.clear();
        long long area = 0;
        const auto add = [&](const Bounds& b) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (int k = 0; k < 8; ++k) {
                const Vec3 e{(k & 1) ? b.extents.x : -b.extents.x, (k & 2) ? b.extents.y : -b.extents.y,
                             (k & 4) ? b.extents.z : -b.extents.z};
                const Vec4 c = vp * Vec4(b.center + e, 1.0f);
                if (c.w < 1e-3f) return false;
                const float sx = (c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width);
                const float sy = (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(height);
                x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
            }
            const PixelRect r{std::max(0, static_cast<int>(x0) - 2), std::max(0, static_cast<int>(y0) - 2),
                              std::min(width, static_cast<int>(x1) + 3), std::min(height, static_cast<int>(y1) + 3)};
            if (r.x0 >= r.x1 || r.y0 >= r.y1) return true;
            depthRects.push_back(r);
            area += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
            // Past half the screen one copy of it all is cheaper than many.
            return area * 2 <= static_cast<long long>(width) * height && depthRects.size() <= 32;
        };
        int lastSlot = -1;
        for (const std::vector<DrawItem>* list : {&opaque, &blended}) {
            if (list == &blended && !withBlended) break;
            for (const DrawItem& d : *list) {
                const RendererRecord& r = records[static_cast<size_t>(d.slot)];
                if (!r.renderer || d.slot == lastSlot) continue;  // baked batches have no renderer
                lastSlot = d.slot;
                if (!add(r.world)) return false;
            }
        }
        for (const RendererRecord& c : records) {
            if (!c.caster || !(c.layerBit & mask)) continue;
            // The disc lies below the caster, on the ground at the lowest, no more than its top's
            // height above that ground.
            const Vec3 top = c.world.max();
            const float reach = blobRadius(std::max(c.world.extents.x, c.world.extents.z), std::max(0.0f, top.y)) + 0.05f;
            if (!add(Bounds::fromMinMax({c.world.center.x - reach, std::min(0.0f, top.y), c.world.center.z - reach},
                                        {c.world.center.x + reach, top.y, c.world.center.z + reach})))
                return false;
        }
        return true;
    }

    // Merges overlapping `depthRects`, so that what is drawn once per box is drawn once per
    // pixel; false when together they cover much of the screen.
    bool disjointRects(int width, int height) {
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < depthRects.size() && !merged; ++i)
                for (size_t j = i + 1; j < depthRects.size(); ++j) {
                    PixelRect& a = depthRects[i];
                    const PixelRect& b = depthRects[j];
                    if (a.x0 >= b.x1 || b.x0 >= a.x1 || a.y0 >= b.y1 || b.y0 >= a.y1) continue;
                    a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
                    depthRects.erase(depthRects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
        }
        long long area = 0;
        for (const PixelRect& r : depthRects) area += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
        return area * 2 <= static_cast<long long>(width) * height;
    }

    // Runs `draw` once inside each of `depthRects`.
    template <class Draw>
    void inRects(Draw draw) {
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : depthRects) {
            glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            draw();
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // Copies the static world into the window's buffers: all its colour, and its depth only
    // inside `depthRects` (where this frame's moving things are drawn), or all of it when
    // `wholeDepth`. With `overlays` the colour is the second copy's, but the plain static
    // world's inside the boxes, where the overlays are drawn again over the moving things.
    // False (and the view given up) when the driver refuses.
    bool copyView(bool wholeDepth, bool overlays) {
        const int w = view.width, h = view.height;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, overlays ? view.overFbo : view.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Drawn upside down (see Static::Fill), so these flips land row for row on the
        // window's, which are stored top first.
        glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT | (wholeDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, view.fbo);
        const GLbitfield under = GL_DEPTH_BUFFER_BIT | (overlays ? GL_COLOR_BUFFER_BIT : 0);
        if (!wholeDepth)
            for (const PixelRect& r : depthRects)
                glBlitFramebuffer(r.x0, h - r.y1, r.x1, h - r.y0, r.x0, r.y1, r.x1, r.y0, under, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (glGetError() == GL_NO_ERROR) return true;
        releaseView();
        view.broken = true;
        Log::warning("renderer: the static world cannot be copied into the window; it is drawn every frame");
        return false;
    }

    void release() {
        releaseView();
        for (BakedBatch& b : baked) freeMesh(b.gpu);
        baked.clear();
        bakedKey = 0;
        sources.clear();
        for (auto& [p, g] : meshes) freeMesh(g);
        meshes.clear();
        for (auto& [p, t] : textures)
            if (t && t != white) glDeleteTextures(1, &t);
        textures.clear();
        for (auto& [p, e] : texts)
            if (e.tex) glDeleteTextures(1, &e.tex);
        texts.clear();
    }

    bool program(int kind) {
        MeshProgram& p = programs[kind];
        if (!p.shader.id() && !p.failed) p.failed = !p.build(kind);
        return !p.failed;
    }

    bool shadowProgram() {
        if (!shadowShader.id() && !shadowFailed) {
            shadowFailed = !shadowShader.build(kShadowVs, kShadowFs, "shadow");
            if (shadowFailed) return false;
            sViewProj = shadowShader.uniform("uViewProj");
            sCentre = shadowShader.uniform("uCentre");
            sRadius = shadowShader.uniform("uRadius");
            sStrength = shadowShader.uniform("uStrength");
        }
        return !shadowFailed;
    }

    bool depthProgram() {
        if (!depthShader.id() && !depthFailed) {
            depthFailed = !depthShader.build((std::string(kMeshVsPlain) + kMeshVs).c_str(), kDepthFs, "depth");
            if (depthFailed) return false;
            dViewProj = depthShader.uniform("uViewProj");
            dModel = depthShader.uniform("uModel");
        }
        return !depthFailed;
    }

    void reportOnce(const std::string& what) {
        if (reported.insert(what).second) Log::warning("renderer: ", what);
    }

    GLuint upload(const assets::Image& img, bool repeat, bool cutout = false) {
        GLuint t = 0;
        ++uploads;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
        // The smaller levels are averaged here: glGenerateMipmap draws them, and on a software
        // rasteriser its first use compiles shaders during start-up.
        if (!cutout) {
            int w = img.width, h = img.height, level = 0;
            std::vector<uint8_t> texels = img.rgba;
            while (w > 1 || h > 1) {
                texels = halved(texels, w, h);
                w = std::max(1, w / 2), h = std::max(1, h / 2);
                glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            }
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, cutout ? GL_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, cutout ? GL_NEAREST : GL_LINEAR);
        GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        return t;
    }

    // `cutout`: the picture is drawn cut out: sampled nearest, without smaller levels, whose
    // averaged alpha would eat thin shapes at a distance (taken from its first use).
    GLuint texture(const std::string& path, bool repeat, bool cutout = false) {
        if (path.empty()) return white;
        auto it = textures.find(path);
        if (it != textures.end()) return it->second;
        GLuint t = white;
        // Pixels live under "Images/" + the sprite or texture path; a bare image path works too.
        std::string pixels = "Images/" + path;
        const assets::Image* img = Resources::has(pixels) ? Resources::load<assets::Image>(pixels)
                                   : Resources::has(path) ? Resources::load<assets::Image>(path) : nullptr;
        if (img && img->width > 0 && img->height > 0 &&
            img->rgba.size() == static_cast<size_t>(img->width) * static_cast<size_t>(img->height) * 4) {
            t = upload(*img, repeat, cutout);
        } else {
            reportOnce("no picture at \"" + path + "\"; drawn plain");
        }
        textures.emplace(path, t);
        return t;
    }

    GLuint spriteTexture(const Sprite* s) {
        if (!s) return white;
        if ((s->rendererHandle >> 32) == generation && (s->rendererHandle & 0xffffffffu) != 0)
            return static_cast<GLuint>(s->rendererHandle & 0xffffffffu);
        GLuint t = texture(s->path, false);
        s->rendererHandle = (static_cast<uint64_t>(generation) << 32) | t;
        return t;
    }

    const assets::Mesh* cpuMesh(const std::string& path) {
        const assets::Mesh* m = Resources::has(path) ? Resources::load<assets::Mesh>(path) : nullptr;
        if (!m || m->indices.empty() || m->vertices.empty()) {
            reportOnce(path.empty() ? std::string("a mesh renderer without a mesh is not drawn")
                                    : "no mesh at \"" + path + "\"; not drawn");
            return nullptr;
        }
        return m;
    }

    // Static renderers' meshes stay on the CPU until baked.
    struct SourceInfo {
        const assets::Mesh* mesh = nullptr;
        Bounds local;
        bool translucent = false;
    };
    std::unordered_map<std::string, SourceInfo> sources;

    const SourceInfo* source(const std::string& path) {
        // Looked up every frame: resources may have been cleared and made again since.
        const assets::Mesh* mesh = cpuMesh(path);
        if (!mesh) return nullptr;
        SourceInfo& info = sources[path];
        if (info.mesh != mesh) {
            info.mesh = mesh;
            assets::Bounds b = assets::computeBounds(*mesh);
            info.local = Bounds::fromMinMax({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z});
            info.translucent = false;
            for (const assets::Vertex& v : mesh->vertices) info.translucent = info.translucent || v.a < 0.999f;
        }
        return &info;
    }

    const GpuMesh* mesh(const std::string& path) {
        auto it = meshes.find(path);
        if (it != meshes.end()) return it->second.valid ? &it->second : nullptr;
        GpuMesh& g = meshes[path];
        const assets::Mesh* m = cpuMesh(path);
        if (!m) return nullptr;
        upload(g, *m);
        return &g;
    }

    // `cut`: false when `m`'s indices are already in pieces (g.chunks set by the caller).
    static void upload(GpuMesh& g, const assets::Mesh& m, bool cut = true) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(assets::Vertex)), m.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        std::vector<uint32_t> pieces;
        if (cut && cutIntoChunks(m, pieces, g.chunks))
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pieces.size() * sizeof(uint32_t)), pieces.data(), GL_STATIC_DRAW);
        else
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)), m.indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(assets::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(assets::Vertex, px)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(assets::Vertex, nx)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(assets::Vertex, u)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(assets::Vertex, r)));
        glBindVertexArray(0);
        g.count = static_cast<GLsizei>(m.indices.size());
        assets::Bounds b = assets::computeBounds(m);
        g.local = Bounds::fromMinMax({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z});
        for (const assets::Vertex& v : m.vertices) g.translucent = g.translucent || v.a < 0.999f;
        g.valid = true;
    }

    static void freeMesh(GpuMesh& g) {
        if (g.vao) glDeleteVertexArrays(1, &g.vao);
        if (g.vbo) glDeleteBuffers(1, &g.vbo);
        if (g.ibo) glDeleteBuffers(1, &g.ibo);
        g = GpuMesh{};
    }

    // Lights the static renderers once (diffuse from the fixed light plus ambient, what the
    // per-vertex path computes every frame) and merges them by look into world-space batches.
    // Smaller renderers go first inside a batch, so the table is drawn before the floor under it.
    void bake(const Vec3& lightDir, const Color& ambient) {
        for (BakedBatch& b : baked) freeMesh(b.gpu);
        baked.clear();
        std::vector<const RendererRecord*> order;
        for (const RendererRecord& r : records)
            if (r.baked) order.push_back(&r);
        std::stable_sort(order.begin(), order.end(), [](const RendererRecord* a, const RendererRecord* b) {
            const Vec3 ea = a->world.extents, eb = b->world.extents;
            return ea.x * ea.y * ea.z < eb.x * eb.y * eb.z;
        });
        std::vector<assets::Mesh> merged;
        std::vector<std::vector<MeshChunk>> pieces;
        assets::Mesh part;
        std::vector<uint32_t> cutIndices;
        std::vector<MeshChunk> cutChunks;
        for (const RendererRecord* r : order) {
            size_t at = 0;
            while (at < baked.size() && !(baked[at].tex == r->tex && baked[at].queue == r->queue && baked[at].cutout == r->cutout &&
                                          baked[at].layerBit == r->layerBit && baked[at].emission.r == r->emission.r &&
                                          baked[at].emission.g == r->emission.g && baked[at].emission.b == r->emission.b))
                ++at;
            if (at == baked.size()) {
                BakedBatch b;
                b.tex = r->tex;
                b.queue = r->queue;
                b.layerBit = r->layerBit;
                b.emission = r->emission;
                b.cutout = r->cutout;
                baked.push_back(std::move(b));
                merged.emplace_back();
                pieces.emplace_back();
            }
            const assets::Mesh& src = *r->source;
            part.vertices.clear();
            const bool lit = r->shader != ShaderKind::Unlit;
            for (const assets::Vertex& v : src.vertices) {
                assets::Vertex o = v;
                const Vec3 p = r->model.multiplyPoint3x4({v.px, v.py, v.pz});
                const float* n3 = r->normal;
                Vec3 n{n3[0] * v.nx + n3[3] * v.ny + n3[6] * v.nz, n3[1] * v.nx + n3[4] * v.ny + n3[7] * v.nz,
                       n3[2] * v.nx + n3[5] * v.ny + n3[8] * v.nz};
                n = n.normalized();
                o.px = p.x, o.py = p.y, o.pz = p.z;
                o.nx = n.x, o.ny = n.y, o.nz = n.z;
                o.r *= r->color.r, o.g *= r->color.g, o.b *= r->color.b, o.a *= r->color.a;
                if (lit) {
                    const float d = std::max(-Vec3::dot(n, lightDir), 0.0f);
                    o.r *= ambient.r + kLightColor[0] * d;
                    o.g *= ambient.g + kLightColor[1] * d;
                    o.b *= ambient.b + kLightColor[2] * d;
                }
                if (r->tex == white) o.r += r->emission.r, o.g += r->emission.g, o.b += r->emission.b;
                part.vertices.push_back(o);
            }
            part.indices = src.indices;
            // Each renderer is cut into pieces of its own, which keep its triangle order: the
            // table's lines lie on its top and must be drawn after it.
            if (!cutIntoChunks(part, cutIndices, cutChunks)) {
                cutIndices = part.indices;
                assets::Bounds b = assets::computeBounds(part);
                cutChunks = {{0, static_cast<GLsizei>(part.indices.size()),
                              Bounds::fromMinMax({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z})}};
            }
            assets::Mesh& dst = merged[at];
            const uint32_t base = static_cast<uint32_t>(dst.vertices.size());
            const GLsizei first = static_cast<GLsizei>(dst.indices.size());
            dst.vertices.insert(dst.vertices.end(), part.vertices.begin(), part.vertices.end());
            for (uint32_t i : cutIndices) dst.indices.push_back(base + i);
            for (MeshChunk c : cutChunks) {
                c.first += first;
                pieces[at].push_back(c);
            }
        }
        for (size_t i = 0; i < baked.size(); ++i) {
            baked[i].gpu.chunks = std::move(pieces[i]);
            upload(baked[i].gpu, merged[i], false);
        }
    }

    void collect(GameObject& go) {
        if (!go.activeSelf()) return;
        for (const auto& c : go.components()) {
            Component* comp = c.get();
            if (auto* mr = dynamic_cast<MeshRenderer*>(comp))
                if (mr->enabled()) renderers.push_back(mr);
        }
        for (Transform* ch : go.transform().children()) collect(ch->gameObject());
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()), lightDir_(Vec3(0.35f, -1.0f, 0.45f).normalized()),
                           ambient_(0.42f, 0.44f, 0.48f, 1.0f) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(FontLibrary* fonts) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    Impl& m = *impl_;
    glewExperimental = GL_TRUE;
    GLenum err = glewInit();
    // GLEW reports a harmless GL error on core contexts; drain it.
    while (glGetError() != GL_NO_ERROR) {}
    if (err != GLEW_OK && err != GLEW_ERROR_NO_GLX_DISPLAY) {
        Log::error("renderer: GLEW could not load OpenGL: ", reinterpret_cast<const char*>(glewGetErrorString(err)));
        return false;
    }
    if (!GLEW_VERSION_3_3) {
        Log::error("renderer: OpenGL 3.3 core is needed; this context offers ",
                   reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return false;
    }
    // Only the UI's program now (every screen has a UI), so a driver that cannot build one fails
    // here; the world's are built when a frame first draws with them: start-up pays for what
    // the first frame shows, and the home menu's first frame shows no world.
    if (!m.uiShader.build(kUiVs, kUiFs, "ui")) return false;

    const float corners[12] = {-1, -1, -1, 1, 1, 1, -1, -1, 1, 1, 1, -1};
    glGenVertexArrays(1, &m.shadowVao);
    glGenBuffers(1, &m.shadowVbo);
    glBindVertexArray(m.shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.shadowVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);

    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &m.white);
    glBindTexture(GL_TEXTURE_2D, m.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m.ui.init();
    m.generation = ++gContextGeneration;
    m.fonts = fonts;
    if (fonts) m.rasterizer = std::make_unique<TextRasterizer>(*fonts);
    m.renderers.reserve(256);
    m.records.reserve(256);
    m.opaque.reserve(256);
    m.blended.reserve(64);
    m.uiItems.reserve(128);
    m.cameras.reserve(8);
    ready_ = true;
    Log::info("renderer: ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", OpenGL ",
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void GlRenderer::shutdown() {
    impl_.reset();
    ready_ = false;
}

void GlRenderer::setViewportSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void GlRenderer::clearCaches() {
    if (impl_) impl_->release();
}

void GlRenderer::sceneWillUnload() {
    // Meshes and textures stay (the next scene mostly uses the same); texts belong to objects.
    if (!impl_) return;
    for (auto& [p, e] : impl_->texts)
        if (e.tex) glDeleteTextures(1, &e.tex);
    impl_->texts.clear();
}

bool GlRenderer::readPixels(assets::Image& out) const {
    if (!ready_) return false;
    const int w = width_ > 0 ? width_ : Screen::width(), h = height_ > 0 ? height_ : Screen::height();
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    std::vector<uint8_t> flipped(out.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(flipped.data() + static_cast<size_t>(h - 1 - y) * row, row, out.rgba.data() + static_cast<size_t>(y) * row);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

namespace {

void normalMatrix(const Mat4& model, float out[9]) {
    Mat4 n = model.inverse().transposed();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.at(r, c);
}

// A point of the rectangle spanned by the screen corners (bl, tl, tr, br) at fractions (u, v).
Vec2 at(const Vec3 c[4], float u, float v) {
    Vec3 p = c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    return {p.x, p.y};
}

// Where a ray from `o` (unit square coordinates) at angle `a` leaves the square.
Vec2 squareExit(Vec2 o, float a) {
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - o.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -o.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - o.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -o.y / dy);
    if (t > 1e8f) t = 0;
    return {o.x + dx * t, o.y + dy * t};
}

// How far (pixels) a point seen in view `before` moves on screen in view `after`: the most over
// a grid across the screen, a metre away and on the far plane.
float viewShift(const Mat4& before, const Mat4& after, const Mat4& projection, int width, int height) {
    Vec4 metre = projection * Vec4(0, 0, 1, 1);
    if (metre.w <= 0) metre = projection * Vec4(0, 0, -1, 1);
    const float depths[2] = {metre.w > 0 ? std::clamp(metre.z / metre.w, -1.0f, 1.0f) : -1.0f, 1.0f};
    const Mat4 back = before.inverse();
    float worst = 0;
    for (float z : depths)
        for (float y = -1; y <= 1; ++y)
            for (float x = -1; x <= 1; ++x) {
                const Vec4 w = back * Vec4(x, y, z, 1);
                if (std::fabs(w.w) < 1e-12f) return 1e9f;
                const Vec4 c = after * Vec4(w.x / w.w, w.y / w.w, w.z / w.w, 1);
                if (c.w <= 1e-12f) return 1e9f;
                const float dx = (c.x / c.w - x) * 0.5f * static_cast<float>(width);
                const float dy = (c.y / c.w - y) * 0.5f * static_cast<float>(height);
                worst = std::max(worst, std::sqrt(dx * dx + dy * dy));
            }
    return std::isfinite(worst) ? worst : 1e9f;
}

// A picture that hides everything drawn before it: plain (no sprite, so no transparent
// texels), opaque, whole, and over every pixel of the screen.
bool coversScreen(const UiDrawItem& item, int width, int height) {
    const auto* img = dynamic_cast<const eng::Image*>(item.graphic);
    if (!img || img->activeSprite() || item.color.a < 1.0f) return false;
    if (img->type == ImageType::Filled && img->fillAmount() < 1.0f) return false;
    const Vec3* c = item.corners;
    // Axis-aligned: each side runs along x or along y.
    for (int k = 0; k < 4; ++k)
        if (c[k].x != c[(k + 1) % 4].x && c[k].y != c[(k + 1) % 4].y) return false;
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int k = 1; k < 4; ++k)
        x0 = std::min(x0, c[k].x), x1 = std::max(x1, c[k].x), y0 = std::min(y0, c[k].y), y1 = std::max(y1, c[k].y);
    return x0 <= 0.0f && y0 <= 0.0f && x1 >= static_cast<float>(width) && y1 >= static_cast<float>(height);
}

}  // namespace

void GlRenderer::render() {
    if (!ready_ || !Engine::exists()) return;
    Impl& m = *impl_;
    ++m.frame;
    stats_ = {};
    const int W = width_ > 0 ? width_ : Screen::width(), H = height_ > 0 ? height_ : Screen::height();
    glViewport(0, 0, W, H);
    using Clock = std::chrono::steady_clock;
    Clock::time_point passStart;
    if (passTiming_) glFinish(), passStart = Clock::now();
    auto endPass = [&](Pass p) {
        if (!passTiming_) return;
        glFinish();
        const Clock::time_point now = Clock::now();
        stats_.passMs[p] += std::chrono::duration<double, std::milli>(now - passStart).count();
        passStart = now;
    };

    // The UI first: under a plain opaque picture across the whole screen (a fade's black, the
    // opening page) nothing shows, neither the world nor the UI drawn before it, and they are
    // not drawn at all.
    m.uiItems.clear();
    if (auto* ui = Engine::get().findModule<UiModule>()) ui->collectDrawList(m.uiItems);
    const auto cover = std::find_if(m.uiItems.rbegin(), m.uiItems.rend(),
                                    [&](const UiDrawItem& item) { return coversScreen(item, W, H); });
    if (cover != m.uiItems.rend()) {
        // The cover itself is a clear to its colour, in the bytes its quad would have left: a
        // full-screen blended quad is a tenth of a home-menu frame for llvmpipe.
        const UiBatch::Vertex c = UiBatch::vertex({}, {}, cover->color);
        m.uiItems.erase(m.uiItems.begin(), cover.base());
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        stats_.worldHidden = true;
        buildUi_();
        drawUi_(false, false);
        glBindVertexArray(0);
        return;
    }
    // Built before the world: whether the UI changed decides how the world is drawn.
    buildUi_();
    uint64_t uiKey = hashBytes(kHashStart, &m.uploads, sizeof(m.uploads));
    uiKey = hashBytes(uiKey, m.ui.vertices().data(), m.ui.vertices().size() * sizeof(UiBatch::Vertex));
    uiKey = hashBytes(uiKey, m.ui.batches().data(), m.ui.batches().size() * sizeof(UiBatch::Batch));

    m.renderers.clear();
    for (GameObject* root : Engine::get().scene().rootObjects()) m.collect(*root);

    // Per-renderer data once per frame, shared by all cameras.
    m.records.clear();
    uint64_t staticKey = kHashStart;
    for (MeshRenderer* r : m.renderers) {
        const Material* mat = r->sharedMaterial().get();
        RendererRecord rec{};
        rec.renderer = r;
        rec.color = mat && mat->hasProperty(Material::kColor) ? mat->color() : Color::white();
        rec.shader = mat ? mat->shader() : ShaderKind::Lit;
        // Only opaque static renderers are baked; see-through ones keep their sorted draw.
        rec.baked = r->isStatic && rec.shader != ShaderKind::Transparent && rec.color.a >= 0.999f;
        Bounds local;
        if (rec.baked) {
            const Impl::SourceInfo* info = m.source(r->mesh());
            if (!info) continue;
            rec.source = info->mesh;
            rec.baked = !info->translucent;
            local = info->local;
        }
        if (!rec.baked) {
            rec.mesh = m.mesh(r->mesh());
            if (!rec.mesh) continue;
            local = rec.mesh->local;
        }
        rec.model = r->transform().localToWorldMatrix();
        normalMatrix(rec.model, rec.normal);
        rec.world = local.transformed(rec.model);
        rec.emission = mat && mat->hasProperty(Material::kEmissionColor) ? mat->getColor(Material::kEmissionColor) : Color::black();
        rec.queue = (mat ? mat->renderQueue() : 0) * 1000 + r->sortingOrder();
        const bool cutout = mat && mat->getFloat(Material::kAlphaCutoff) > 0.0f;
        rec.tex = mat ? m.texture(mat->mainTexture(), true, cutout) : m.white;
        // Only a picture can be cut out.
        rec.cutout = cutout && rec.tex != m.white;
        rec.layerBit = 1u << (r->gameObject().layer() & 31);
        Vec3 e = rec.world.extents;
        const float extent = std::max(e.x, std::max(e.y, e.z));
        rec.caster = r->castShadows && extent <= kBlobCasterMaxExtent;
        rec.vertexLit = extent > kVertexLitMinExtent;
        if (rec.baked) {
            const void* ids[2] = {r, rec.source};
            staticKey = hashBytes(staticKey, ids, sizeof(ids));
            staticKey = hashBytes(staticKey, rec.model.m, sizeof(rec.model.m));
            const float look[8] = {rec.color.r, rec.color.g, rec.color.b, rec.emission.r, rec.emission.g, rec.emission.b,
                                   static_cast<float>(rec.queue), static_cast<float>(rec.shader)};
            staticKey = hashBytes(staticKey, look, sizeof(look));
            const uint32_t bits[3] = {rec.tex, rec.layerBit, rec.cutout ? 1u : 0u};
            staticKey = hashBytes(staticKey, bits, sizeof(bits));
        }
        m.records.push_back(rec);
    }
    // The static world is baked again only when what it is made of (or the light) changed: a
    // scene was built, a static object was switched on or off.
    const float light[6] = {lightDir_.x, lightDir_.y, lightDir_.z, ambient_.r, ambient_.g, ambient_.b};
    staticKey = hashBytes(staticKey, light, sizeof(light));
    if (staticKey != m.bakedKey) {
        m.bake(lightDir_, ambient_);
        m.bakedKey = staticKey;
    }
    // The batches' own records: identity model, white, their emission.
    for (const BakedBatch& b : m.baked) {
        RendererRecord rec{};
        rec.mesh = &b.gpu;
        rec.normal[0] = rec.normal[4] = rec.normal[8] = 1.0f;
        rec.world = b.gpu.local;
        rec.color = Color::white();
        rec.emission = b.emission;
        rec.shader = ShaderKind::Unlit;
        rec.queue = b.queue;
        rec.tex = b.tex;
        rec.layerBit = b.layerBit;
        rec.cutout = b.cutout;
        m.records.push_back(rec);
    }

    m.cameras.clear();
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) m.cameras.push_back(c);
    std::stable_sort(m.cameras.begin(), m.cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    if (m.cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind clockwise seen from the front (left-handed world).
    glFrontFace(GL_CW);

    bool first = true, overlays = false;
    for (Camera* cam : m.cameras) {
        const bool clearsColour = first;
        first = false;
        const Color bg = cam->backgroundColor();
        const uint32_t mask = cam->cullingMask();
        Plane planes[6];
        cam->frustumPlanes(planes);
        Mat4 vp = cam->viewProjectionMatrix();
        const Mat4 view = cam->worldToCameraMatrix();
        const Vec3 eye = cam->transform().position();

        // The static world of the first camera: drawn directly while the camera moves; once it
        // has held still for a frame, into its own buffer, and copied from there while it stays
        // still (the whole frame then uses the view it was drawn with).
        enum class Static { Direct, Fill, Reuse } how = Static::Direct;
        uint64_t viewKey = 0;
        if (clearsColour && staticViewReuse_ && !m.baked.empty() && !depthPrepass_) {
            const uint64_t parts[3] = {m.bakedKey, reinterpret_cast<uintptr_t>(cam), mask};
            const float look[5] = {bg.r, bg.g, bg.b, static_cast<float>(W), static_cast<float>(H)};
            viewKey = hashBytes(hashBytes(kHashStart, parts, sizeof(parts)), look, sizeof(look));
            const Mat4 projection = cam->projectionMatrix();
            // The camera's own view, not the copy's: a camera creeping out of its copy's
            // quarter pixel is then refilled at once instead of first drawn directly once more.
            const Mat4 seen = vp;
            if (m.view.valid && m.view.key == viewKey && viewShift(m.view.vp, vp, projection, W, H) < kStillViewPixels) {
                how = Static::Reuse;
                vp = m.view.vp;
            } else if (m.view.lastKey == viewKey && viewShift(m.view.lastVp, vp, projection, W, H) < kStillViewPixels && m.viewBuffer(W, H)) {
                how = Static::Fill;
            }
            m.view.lastKey = viewKey;
            m.view.lastVp = seen;
            if (how != Static::Reuse) m.view.valid = m.view.overValid = false;
        }
        if (how == Static::Fill) glBindFramebuffer(GL_FRAMEBUFFER, m.view.fbo);
        if (how != Static::Reuse) {
            if (clearsColour) glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(clearsColour ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
        }
        endPass(kPassClear);

        m.opaque.clear();
        m.blended.clear();
        for (int i = 0; i < static_cast<int>(m.records.size()); ++i) {
            const RendererRecord& r = m.records[static_cast<size_t>(i)];
            if (r.baked || !(r.layerBit & mask)) continue;
            if (!Camera::testPlanesAABB(planes, r.world)) {
                ++stats_.meshesCulled;
                continue;
            }
            ++stats_.meshesDrawn;
            bool blend = r.shader == ShaderKind::Transparent || r.mesh->translucent || r.color.a < 0.999f;
            const bool lit = r.shader != ShaderKind::Unlit;
            const int kind = (r.cutout ? kCutoutKind : 0) |
                             (!r.renderer ? kBakedKind | (r.tex != m.white ? 2 : 0)
                                          : (lit ? 1 : 0) | (r.tex != m.white ? 2 : 0) | (lit && r.vertexLit ? 4 : 0));
            std::vector<DrawItem>& list = blend ? m.blended : m.opaque;
            if (r.mesh->chunks.empty() || blend) {
                const float depth = view.multiplyPoint3x4(r.world.center).z;
                list.push_back({r.mesh, 0, r.mesh->count, r.tex, i, kind, depth, r.queue});
                continue;
            }
            for (const MeshChunk& c : r.mesh->chunks) {
                const Bounds world = c.local.transformed(r.model);
                if (!Camera::testPlanesAABB(planes, world)) continue;
                list.push_back({r.mesh, c.first, c.count, r.tex, i, kind, view.multiplyPoint3x4(world.center).z, r.queue});
            }
        }
        // Near to far, so the depth test spares the pixels of the stands behind the table and
        // the crowd (llvmpipe pays per shaded pixel); a handful of items, so few state changes.
        std::sort(m.opaque.begin(), m.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.depth != b.depth) return a.depth < b.depth;
            return a.kind < b.kind;
        });
        std::sort(m.blended.begin(), m.blended.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.queue != b.queue) return a.queue < b.queue;
            return a.depth > b.depth;
        });

        for (const std::vector<DrawItem>* list : {&m.opaque, &m.blended})
            for (const DrawItem& d : *list) m.program(d.kind);
        auto setUniforms = [&](const Mat4& viewProj) {
            for (MeshProgram& prog : m.programs) {
                if (!prog.shader.id()) continue;
                prog.shader.use();
                glUniformMatrix4fv(prog.uViewProj, 1, GL_FALSE, viewProj.m);
                glUniform3f(prog.uLightDir, lightDir_.x, lightDir_.y, lightDir_.z);
                glUniform3f(prog.uLightColor, kLightColor[0], kLightColor[1], kLightColor[2]);
                glUniform3f(prog.uAmbient, ambient_.r, ambient_.g, ambient_.b);
                glUniform3f(prog.uCameraPos, eye.x, eye.y, eye.z);
                glUniform1i(prog.uTex, 0);
            }
        };
        setUniforms(vp);
        glActiveTexture(GL_TEXTURE0);

        enum class Part { All, Static, Moving };
        auto drawList = [&](const std::vector<DrawItem>& list, Part part) {
            int lastKind = -1;
            GLuint lastTex = 0;
            const GpuMesh* lastMesh = nullptr;
            const MeshProgram* prog = nullptr;
            for (const DrawItem& d : list) {
                const RendererRecord& r = m.records[static_cast<size_t>(d.slot)];
                if (m.programs[d.kind].failed) continue;
                // Baked batches have no renderer of their own.
                if (part != Part::All && (part == Part::Static) != (r.renderer == nullptr)) continue;
                if (d.kind != lastKind) {
                    prog = &m.programs[d.kind];
                    prog->shader.use();
                    lastKind = d.kind;
                }
                if (d.tex != lastTex) glBindTexture(GL_TEXTURE_2D, d.tex), lastTex = d.tex;
                if (d.mesh != lastMesh) glBindVertexArray(d.mesh->vao), lastMesh = d.mesh;
                glUniformMatrix4fv(prog->uModel, 1, GL_FALSE, r.model.m);
                glUniformMatrix3fv(prog->uNormalMat, 1, GL_FALSE, r.normal);
                glUniform4f(prog->uColor, r.color.r, r.color.g, r.color.b, r.color.a);
                glUniform3f(prog->uEmission, r.emission.r, r.emission.g, r.emission.b);
                glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(static_cast<uintptr_t>(d.first) * sizeof(uint32_t)));
                ++stats_.drawCalls;
            }
        };

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        if (depthPrepass_ && m.depthProgram()) {
            // Depth first, then shade only the nearest surface: software rasterisers pay per
            // shaded pixel, and the stadium's stands overlap a lot.
            m.depthShader.use();
            glUniformMatrix4fv(m.dViewProj, 1, GL_FALSE, vp.m);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            const GpuMesh* last = nullptr;
            for (const DrawItem& d : m.opaque) {
                if (d.kind & kCutoutKind) continue;  // its holes must not hide what is behind
                if (d.mesh != last) glBindVertexArray(d.mesh->vao), last = d.mesh;
                glUniformMatrix4fv(m.dModel, 1, GL_FALSE, m.records[static_cast<size_t>(d.slot)].model.m);
                glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(static_cast<uintptr_t>(d.first) * sizeof(uint32_t)));
                ++stats_.drawCalls;
            }
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        // What goes over the static world's second copy: the see-through meshes and the UI.
        uint64_t looks = 0;
        bool looksHeld = false;
        if (clearsColour && m.cameras.size() == 1) {
            looks = uiKey;
            for (const DrawItem& d : m.blended) {
                const RendererRecord& r = m.records[static_cast<size_t>(d.slot)];
                const void* ids[2] = {r.renderer, d.mesh};
                const int draw[4] = {d.first, d.count, static_cast<int>(d.tex), d.kind};
                const float look[7] = {r.color.r,    r.color.g,    r.color.b,   r.color.a,
                                       r.emission.r, r.emission.g, r.emission.b};
                looks =
                    hashBytes(hashBytes(hashBytes(looks, ids, sizeof(ids)), draw, sizeof(draw)), look, sizeof(look));
                looks = hashBytes(looks, r.model.m, sizeof(r.model.m));
            }
            looksHeld = looks == m.view.lastLooks;
            m.view.lastLooks = looks;
        }
        if (how == Static::Direct) {
            drawList(m.opaque, Part::All);
        } else {
            if (how == Static::Fill) {
                // Upside down, the window's row order: the copy is then row for row.
                Mat4 flipped = vp;
                for (int c = 0; c < 4; ++c) flipped.at(1, c) = -flipped.at(1, c);
                setUniforms(flipped);
                glFrontFace(GL_CCW);
                drawList(m.opaque, Part::Static);
                glFrontFace(GL_CW);
                setUniforms(vp);
            }
            if (how == Static::Fill) m.view.valid = true, m.view.key = viewKey, m.view.vp = vp;
            // The overlays over a second copy, once they have held still for a frame: a UI that
            // changes every frame is not drawn twice a frame.
            const uint64_t overKey =
                looks ? hashBytes(hashBytes(looks, &viewKey, sizeof(viewKey)), vp.m, sizeof(vp.m)) : 0;
            const bool composed = m.view.overValid && m.view.overKey == overKey;
            overlays = looks && (composed || looksHeld) && m.movingRects(vp, W, H, mask, false) &&
                       m.disjointRects(W, H) && m.overBuffer();
            if (overlays && !composed) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, m.view.fbo);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.view.overFbo);
                glBlitFramebuffer(0, 0, W, H, 0, 0, W, H, GL_COLOR_BUFFER_BIT, GL_NEAREST);
                glBindFramebuffer(GL_FRAMEBUFFER, m.view.overFbo);
                // Upside down like the static world under them.
                Mat4 flipped = vp;
                for (int c = 0; c < 4; ++c) flipped.at(1, c) = -flipped.at(1, c);
                setUniforms(flipped);
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                glFrontFace(GL_CCW);  // their lighting tells the sides apart
                drawList(m.blended, Part::All);
                glFrontFace(GL_CW);
                setUniforms(vp);
                drawUi_(false, true);
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glEnable(GL_DEPTH_TEST);
                glEnable(GL_CULL_FACE);
                glDepthMask(GL_TRUE);
                m.view.overValid = true;
                m.view.overKey = overKey;
            }
            const bool wholeDepth = !overlays && !m.movingRects(vp, W, H, mask, true);
            if (m.copyView(wholeDepth, overlays)) {
                stats_.staticViewCopied = true;
                stats_.overlaysCopied = overlays;
                stats_.staticViewRefilled = how == Static::Fill;
            } else {
                overlays = false;
                glClearColor(bg.r, bg.g, bg.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                drawList(m.opaque, Part::Static);
            }
            drawList(m.opaque, Part::Moving);
        }
        endPass(kPassOpaque);

        // Blob shadows on the highest receiving surface under each small caster.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2.0f, -2.0f);
        bool shadowBound = false;
        for (const RendererRecord& c : m.records) {
            if (!c.caster || !(c.layerBit & mask) || !m.shadowProgram()) continue;
            const Vec3 p = c.world.center;
            const float ext = std::max(c.world.extents.x, c.world.extents.z);
            float ground = 0.0f;
            for (const RendererRecord& r : m.records) {
                if (&r == &c || r.caster || !r.renderer || !r.renderer->receiveShadows) continue;
                const Bounds& b = r.world;
                // Thin things (the net) would catch the shadow in mid-air as the ball passes.
                if (b.extents.x < 0.05f || b.extents.z < 0.05f) continue;
                const Vec3 lo = b.min(), hi = b.max();
                if (p.x < lo.x || p.x > hi.x || p.z < lo.z || p.z > hi.z) continue;
                if (hi.y <= p.y - c.world.extents.y * 0.5f && hi.y > ground) ground = hi.y;
            }
            const float height = std::max(0.0f, p.y - c.world.extents.y - ground);
            const float radius = blobRadius(ext, height);
            const float strength = 0.6f * mathf::clamp(1.0f - height / 1.6f, 0.2f, 1.0f);
            if (!shadowBound) {
                m.shadowShader.use();
                glUniformMatrix4fv(m.sViewProj, 1, GL_FALSE, vp.m);
                glBindVertexArray(m.shadowVao);
                shadowBound = true;
            }
            glUniform3f(m.sCentre, p.x, ground + 0.002f, p.z);
            glUniform1f(m.sRadius, radius);
            glUniform1f(m.sStrength, strength);
            glDrawArrays(GL_TRIANGLES, 0, 6);
            ++stats_.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        endPass(kPassShadows);

        if (!m.blended.empty()) {
            // Translucent meshes (the net) are seen from both sides.
            glDisable(GL_CULL_FACE);
            if (overlays)
                m.inRects([&] { drawList(m.blended, Part::All); });
            else
                drawList(m.blended, Part::All);
            glEnable(GL_CULL_FACE);
        }
        glDepthMask(GL_TRUE);
        endPass(kPassBlended);
    }

    drawUi_(overlays, false);
    endPass(kPassUi);
    glBindVertexArray(0);
}

void GlRenderer::buildUi_() {
    Impl& m = *impl_;
    const int W = width_ > 0 ? width_ : Screen::width(), H = height_ > 0 ? height_ : Screen::height();
    m.ui.begin(W, H);
    drawnTexts_.clear();
    for (const UiDrawItem& item : m.uiItems) {
        if (item.color.a <= 0.0f || !item.graphic) continue;
        if (auto* img = dynamic_cast<const eng::Image*>(item.graphic)) drawImage_(*img, item);
        else if (auto* txt = dynamic_cast<const Text*>(item.graphic)) drawText_(*txt, item);
    }
    stats_.uiQuads = m.ui.quadCount();
    m.ui.upload();

    // Texts not drawn for a while belong to objects that are gone or hidden for good.
    if (m.frame % 120 == 0) {
        for (auto it = m.texts.begin(); it != m.texts.end();) {
            if (m.frame - it->second.lastFrame > 600) {
                if (it->second.tex) glDeleteTextures(1, &it->second.tex);
                it = m.texts.erase(it);
            } else {
                ++it;
            }
        }
    }
    stats_.textures = static_cast<int>(m.textures.size() + m.texts.size());
}

void GlRenderer::drawUi_(bool inBoxes, bool flipY) {
    Impl& m = *impl_;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (inBoxes)
        m.inRects([&] { stats_.drawCalls += m.ui.draw(m.uiShader); });
    else
        stats_.drawCalls += m.ui.draw(m.uiShader, flipY);
    glDisable(GL_BLEND);
}

void GlRenderer::drawImage_(const eng::Image& img, const UiDrawItem& item) {
    Impl& m = *impl_;
    const Color col = item.color;
    const Vec3* c = item.corners;
    const Sprite* sprite = img.activeSprite();
    const GLuint tex = m.spriteTexture(sprite);
    auto V = [&](float u, float v, float tu, float tv) { return UiBatch::vertex(at(c, u, v), {tu, 1.0f - tv}, col); };

    // Sub-rectangle of the box the picture occupies (preserveAspect letterboxes it).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (img.preserveAspect && sprite && img.type != ImageType::Sliced) {
        float bw = Vec3::distance(c[0], c[3]), bh = Vec3::distance(c[0], c[1]);
        if (bw > 0 && bh > 0) {
            float boxAspect = bw / bh, a = sprite->aspect();
            if (a > boxAspect) {
                float f = boxAspect / a;
                v0 = 0.5f - f * 0.5f, v1 = 0.5f + f * 0.5f;
            } else {
                float f = a / boxAspect;
                u0 = 0.5f - f * 0.5f, u1 = 0.5f + f * 0.5f;
            }
        }
    }
    auto P = [&](float su, float sv) {  // sprite fractions -> vertex
        return V(u0 + (u1 - u0) * su, v0 + (v1 - v0) * sv, su, sv);
    };

    if (img.type == ImageType::Sliced && sprite && sprite->hasBorder() && sprite->width > 0 && sprite->height > 0) {
        const float scale = item.scale;
        const float bw = Vec3::distance(c[0], c[3]), bh = Vec3::distance(c[0], c[1]);
        float l = sprite->border.x * scale, b = sprite->border.y * scale, rr = sprite->border.z * scale, t = sprite->border.w * scale;
        float fx = (l + rr) > bw && l + rr > 0 ? bw / (l + rr) : 1.0f, fy = (b + t) > bh && b + t > 0 ? bh / (b + t) : 1.0f;
        const float xs[4] = {0, bw > 0 ? l * fx / bw : 0, bw > 0 ? 1 - rr * fx / bw : 1, 1};
        const float ys[4] = {0, bh > 0 ? b * fy / bh : 0, bh > 0 ? 1 - t * fy / bh : 1, 1};
        const float us[4] = {0, sprite->border.x / sprite->width, 1 - sprite->border.z / sprite->width, 1};
        const float vs[4] = {0, sprite->border.y / sprite->height, 1 - sprite->border.w / sprite->height, 1};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m.ui.quad(tex, V(xs[i], ys[j], us[i], vs[j]), V(xs[i], ys[j + 1], us[i], vs[j + 1]),
                          V(xs[i + 1], ys[j + 1], us[i + 1], vs[j + 1]), V(xs[i + 1], ys[j], us[i + 1], vs[j]));
        return;
    }

    if (img.type != ImageType::Filled || img.fillAmount() >= 1.0f) {
        m.ui.quad(tex, P(0, 0), P(0, 1), P(1, 1), P(1, 0));
        return;
    }
    const float f = img.fillAmount();
    if (f <= 0.0f) return;
    if (img.fillMethod == FillMethod::Horizontal) {
        float a = img.fillOrigin == 1 ? 1 - f : 0, b = img.fillOrigin == 1 ? 1 : f;
        m.ui.quad(tex, P(a, 0), P(a, 1), P(b, 1), P(b, 0));
        return;
    }
    if (img.fillMethod == FillMethod::Vertical) {
        float a = img.fillOrigin == 1 ? 1 - f : 0, b = img.fillOrigin == 1 ? 1 : f;
        m.ui.quad(tex, P(0, a), P(0, b), P(1, b), P(1, a));
        return;
    }
    // Radial fills: a fan from the centre (or edge middle, or corner) swept clockwise or not.
    Vec2 centre{0.5f, 0.5f};
    float start = 0, sweep = 2 * kPi;
    const int o = img.fillOrigin & 3;
    if (img.fillMethod == FillMethod::Radial360) {
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        start = starts[o];
    } else if (img.fillMethod == FillMethod::Radial180) {
        const Vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float starts[4] = {kPi, kPi / 2, 0, -kPi / 2};
        centre = centres[o];
        start = starts[o];
        sweep = kPi;
    } else {
        const Vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float starts[4] = {kPi / 2, 0, -kPi / 2, kPi};
        centre = centres[o];
        start = starts[o];
        sweep = kPi / 2;
    }
    const float dir = img.fillClockwise ? -1.0f : 1.0f;
    if (img.fillMethod != FillMethod::Radial360 && !img.fillClockwise) {
        // Counter-clockwise partial sweeps start from the other end of the arc.
        start -= sweep;
    }
    const float total = sweep * f;
    // Angles where the boundary turns a corner, so each fan triangle rests on one edge.
    float cuts[8];
    int n = 0;
    cuts[n++] = 0;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& k : corners) {
        Vec2 d = k - centre;
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x);
        float rel = (a - start) * dir;
        while (rel < 0) rel += 2 * kPi;
        while (rel >= 2 * kPi) rel -= 2 * kPi;
        if (rel > 0 && rel < total) cuts[n++] = rel;
    }
    cuts[n++] = total;
    for (int i = 1; i < n; ++i)  // a handful of angles: insertion sort
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    const auto C = P(centre.x, centre.y);
    for (int i = 0; i + 1 < n; ++i) {
        if (cuts[i + 1] - cuts[i] < 1e-6f) continue;
        Vec2 a = squareExit(centre, start + dir * cuts[i]);
        Vec2 b = squareExit(centre, start + dir * cuts[i + 1]);
        m.ui.triangle(tex, C, P(a.x, a.y), P(b.x, b.y));
    }
}

void GlRenderer::drawText_(const Text& text, const UiDrawItem& item) {
    Impl& m = *impl_;
    if (text.text.empty() || !m.rasterizer) return;
    const Color col = item.color;
    const Vec3* c = item.corners;
    const float scale = item.scale;
    const float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), top = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    const int boxW = static_cast<int>(std::lround(right - left)), boxH = static_cast<int>(std::lround(top - bottom));
    const int minPx = static_cast<int>(std::lround(static_cast<float>(text.minSize) * scale));
    const int maxPx = static_cast<int>(std::lround(static_cast<float>(text.maxSize) * scale));
    const int hAlign = hAlignOf(text.alignment);

    TextEntry& e = m.texts[&text];
    e.lastFrame = m.frame;
    if (e.tex == 0 || e.text != text.text || e.px != px || e.boxW != boxW || e.boxH != boxH || e.bestFit != text.bestFit ||
        e.minPx != minPx || e.maxPx != maxPx || e.style != text.fontStyle || e.lineSpacing != text.lineSpacing ||
        e.hAlign != hAlign || e.font != text.font) {
        TextLayoutRequest req;
        req.text = text.text;
        req.pixelSize = px;
        req.bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
        req.italic = text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
        req.boxWidth = static_cast<float>(boxW);
        req.boxHeight = static_cast<float>(boxH);
        req.bestFit = text.bestFit;
        req.minPixelSize = minPx;
        req.maxPixelSize = maxPx;
        req.lineSpacing = text.lineSpacing;
        req.horizontalAlign = hAlign;
        req.languageHint = text.font;
        assets::Image img = m.rasterizer->rasterize(req);
        e.text = text.text;
        e.px = px;
        e.boxW = boxW;
        e.boxH = boxH;
        e.bestFit = text.bestFit;
        e.minPx = minPx;
        e.maxPx = maxPx;
        e.style = text.fontStyle;
        e.lineSpacing = text.lineSpacing;
        e.hAlign = hAlign;
        e.font = text.font;
        e.w = img.width;
        e.h = img.height;
        if (img.width > 0 && img.height > 0) {
            ++m.uploads;
            if (!e.tex) glGenTextures(1, &e.tex);
            glBindTexture(GL_TEXTURE_2D, e.tex);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
            // Drawn texel for pixel (whole-pixel corners, the picture's own size), where
            // nearest sampling gives what filtering would, for less.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }
    if (!e.tex || e.w <= 0 || e.h <= 0) return;
    const float w = static_cast<float>(e.w), h = static_cast<float>(e.h);
    float x = hAlign == 0 ? left : hAlign == 1 ? (left + right - w) * 0.5f : right - w;
    const int va = vAlignOf(text.alignment);
    float y = va == 0 ? top - h : va == 1 ? (top + bottom - h) * 0.5f : bottom;
    // Whole pixels keep the glyphs sharp.
    x = std::round(x);
    y = std::round(y);
    drawnTexts_.push_back({&text, x, y, w, h});
    m.ui.quad(e.tex, UiBatch::vertex({x, y}, {0, 1}, col), UiBatch::vertex({x, y + h}, {0, 0}, col),
              UiBatch::vertex({x + w, y + h}, {1, 0}, col), UiBatch::vertex({x + w, y}, {1, 1}, col));
}

}  // namespace eng
