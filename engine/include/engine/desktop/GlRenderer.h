#pragma once
/// The OpenGL 3.3 core renderer, frame step 9: every enabled camera by depth (lower first;
/// the first clears colour and depth, the later ones depth only), each drawing the mesh
/// renderers of the layers in its culling mask, opaque ones sorted by state, then the soft
/// blob shadows, then transparent ones back to front; the UI last, in the UI module's draw
/// order (canvases by sorting layer and order, hierarchy order inside).
///
/// Lighting: one directional light plus ambient, per pixel (per vertex on large scenery, see
/// `kVertexLitMinExtent`). Static renderers (`Renderer::isStatic`, opaque) are lit once, diffuse,
/// with the light as it is when they are first drawn, and merged by look (texture, emission,
/// queue, layer) into world-space batches drawn with the unlit program; they are baked again
/// when the set of static renderers, their looks or the light change. While the first camera
/// holds still (`kStillViewPixels`), its static world is drawn once into a frame buffer of its
/// own and copied into the window each frame: its colour, and its depth where moving things are
/// drawn. Once the see-through meshes and the UI have also held still for a frame, they are
/// drawn over a second copy of it, and only the boxes around moving things are then drawn each
/// frame (that copy's static world under them, the moving things, the see-through meshes and
/// the UI inside the boxes). Large meshes and batches
/// are cut into spatial pieces, so the frustum skips the ones out of view; opaque draws go near
/// to far. Shader programs are built when a frame first draws with them. Materials: "_Color"
/// times the mesh's vertex colours times "_MainTex", plus "_EmisColor". Blob shadows: every renderer
/// that casts shadows and is small (bounds no larger than `kBlobCasterMaxExtent`; the ball)
/// drops a soft dark disc on the highest shadow-receiving surface below it (the table top),
/// or the floor at y = 0; it grows and fades with the height.
///
/// Resources by path: meshes are `assets::Mesh`; the pixels of a texture or sprite path P are
/// the `assets::Image` at "Images/" + P (or at P itself). A path
/// that resolves to nothing is logged once and drawn without it. The draw path reuses its
/// buffers, so a steady scene allocates nothing per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace assets {
struct Image;
}

namespace eng {

class Camera;
class Canvas;
class FontLibrary;
class GameObject;
class Graphic;
class MeshRenderer;
class Text;
class Image;
struct Sprite;
struct UiDrawItem;

class GlRenderer final : public EngineModule {
public:
    /// Largest half-size (m) of a renderer that drops a blob shadow.
    static constexpr float kBlobCasterMaxExtent = 0.06f;
    /// Renderers larger than this half-size (m; the stadium) are lit per vertex, diffuse only,
    /// since their pixels are most of the frame; smaller ones (table, paddles, ball) per pixel.
    static constexpr float kVertexLitMinExtent = 4.0f;

    /// A camera that moves its picture by less than this (pixels) since the static world was
    /// drawn counts as still: the whole frame is drawn from the view the static world was drawn
    /// with, so it lags the camera by under half a pixel, below what an unsmoothed edge shows.
    static constexpr float kStillViewPixels = 0.5f;

    GlRenderer();
    ~GlRenderer() override;

    /// Needs the window's GL context current. Loads GL through GLEW and builds the shaders;
    /// false (logged) when OpenGL 3.3 core is not there.
    bool init(FontLibrary* fonts);
    bool ready() const { return ready_; }
    /// Frees every GL object while the context is still current; render() then does nothing.
    void shutdown();

    void render() override;
    /// Late in the render phase, after other modules' render work.
    int order() const override { return 1000; }
    void sceneWillUnload() override;

    /// Size the frame is drawn at (drawable pixels). Default: `Screen`.
    void setViewportSize(int width, int height);

    /// Reads the back buffer of the last frame (row 0 on top).
    bool readPixels(assets::Image& out) const;

    /// A text as the last frame drew it: the quad of its laid-out lines, screen pixels from the
    /// bottom-left (it may reach past the text's own rectangle).
    struct DrawnText {
        const Text* text;
        float x, y, width, height;
    };
    /// Every text the last frame drew, in drawing order.
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    /// Light from this direction (world, towards the scene). Default from above, behind the player.
    void setLightDirection(const Vec3& towardsScene) { lightDir_ = towardsScene.normalized(); }
    void setAmbient(const Color& c) { ambient_ = c; }
    /// Lays the opaque depth down first so each pixel is shaded once. Default off: on llvmpipe
    /// the second geometry pass costs more than the shading it saves.
    void setDepthPrepass(bool on) { depthPrepass_ = on; }
    /// While the first camera holds still, its static world is drawn once into a buffer of its
    /// own and copied from there. Default on; off draws it every frame (for comparisons).
    void setStaticViewReuse(bool on) { staticViewReuse_ = on; }

    /// Diagnostic: waits for the GPU (glFinish) after each pass and records its time in
    /// `Stats::passMs`. Serialises the pipeline, so frames get slower; never on in the game.
    void setPassTiming(bool on) { passTiming_ = on; }

    /// Passes timed by `setPassTiming`, in frame order.
    enum Pass { kPassClear, kPassOpaque, kPassShadows, kPassBlended, kPassUi, kPassCount };

    struct Stats {
        /// Milliseconds per pass, only with `setPassTiming` on (0 otherwise).
        double passMs[kPassCount] = {};
        int drawCalls = 0;
        int meshesDrawn = 0;
        int meshesCulled = 0;
        int uiQuads = 0;
        int textures = 0;
        /// The static world was copied from its buffer instead of drawn (the camera held still).
        bool staticViewCopied = false;
        /// ... and drawn into its buffer first, this frame (the camera had just come to rest).
        bool staticViewRefilled = false;
        /// ... with the see-through meshes and the UI, drawn again only around moving things.
        bool overlaysCopied = false;
        /// A plain opaque picture covered the screen: only the UI was drawn.
        bool worldHidden = false;
    };
    const Stats& lastStats() const { return stats_; }

    /// Drops the cached GPU copies of every mesh, texture and text (after resources changed).
    void clearCaches();

    struct Impl;

private:
    void buildUi_();
    /// The built UI over the window (only inside the moving boxes when `inBoxes`) or, upside
    /// down, over the bound buffer (`flipY`).
    void drawUi_(bool inBoxes, bool flipY);
    void drawImage_(const eng::Image& image, const UiDrawItem& item);
    void drawText_(const Text& text, const UiDrawItem& item);

    std::unique_ptr<Impl> impl_;
    bool ready_ = false;
    bool depthPrepass_ = false;
    bool staticViewReuse_ = true;
    bool passTiming_ = false;
    Vec3 lightDir_;
    Color ambient_;
    Stats stats_;
    std::vector<DrawnText> drawnTexts_;
    int width_ = 0, height_ = 0;
};

}  // namespace eng
