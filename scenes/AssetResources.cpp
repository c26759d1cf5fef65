/*
 * Registers generators that build meshes, images, sprites and sounds in code under resource paths,
 * so that loading a path creates the asset. A static initialiser runs `registerAll` at start-up,
 * and `registerAssetResources` runs it again on request. Sprites read their size from an image
 * registered under a prefixed path, and the renderer's bounds come from the same registered
 * meshes. The path helpers build the names used for registration, so other code should get paddle
 * and legend paths from them too.
 */
#include "scenes/AssetResources.h"

#include <cstdio>
#include <memory>

#include "assets/Image.h"
#include "assets/Models.h"
#include "assets/Shop.h"
#include "assets/Sounds.h"
#include "assets/Sprites.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace scenes {

namespace {
const char* paddleName(assets::PaddleKind k) {
    switch (k) {
        case assets::PaddleKind::Base: return "Base";
        case assets::PaddleKind::Vozivude: return "Vozivude";
        case assets::PaddleKind::LotusPink: return "LotusPink";
        case assets::PaddleKind::VAV: return "VAV";
        case assets::PaddleKind::ZIZ: return "ZIZ";
        case assets::PaddleKind::VUV: return "VUV";
    }
    // Reached only by a value outside the listed kinds, so the caller still gets a valid string.
    return "Base";
}

// Takes a function that returns a mesh by value and copies it into the generator, because the
// generator outlives this call.
template <class F> void addMesh(const std::string& path, F make) {
    eng::Resources::addGenerator<assets::Mesh>(path, [make]() { return std::make_shared<assets::Mesh>(make()); });
}

// The spin view's printed mark: a red band round the ball with two dark dots on it, so a turn
// about any axis shows.
assets::Mesh ballMark() {
    // Just proud of the ball's surface so the depth test keeps it on top.
    const float r = assets::kBallRadius;
    // The band's radius is 3% larger than the ball's. The dots, centred at 0.8 r with a radius of
    // 0.34 r, reach out to 1.14 r and so stand clear of the surface.
    assets::Mesh mark = assets::makeCylinder(r * 1.03f, r * 0.26f, 20, assets::rgb(0xD81E1E));
    for (float side : {-1.0f, 1.0f})
        assets::appendTransformed(mark, assets::makeSphere(r * 0.34f, 8, 6, assets::rgb(0x161616)),
                                  assets::Affine::translation({side * r * 0.8f, 0, 0}));
    return mark;
}

// Also runs during static initialisation, so nothing called directly here may rely on a global of
// another source file that is set up at run time.
void registerAll() {
    addMesh(meshes::kTable, [] { return assets::makeTable(); });
    addMesh(meshes::kNet, [] { return assets::makeNet(); });
    addMesh(meshes::kBall, [] { return assets::makeBall(assets::BallColour::White); });
    addMesh(meshes::kBallOrange, [] { return assets::makeBall(assets::BallColour::Orange); });
    addMesh(meshes::kBallMark, [] { return ballMark(); });
    addMesh(meshes::kOpponent, [] { return assets::makeOpponent(assets::defaultOpponentLook()); });
    addMesh(meshes::kStadium, [] { return assets::makeStadiumStands(); });
    addMesh(meshes::kStadiumBackdrop, [] { return assets::makeStadiumBackdrop(); });
    addMesh(meshes::kCrowd, [] { return assets::makeCrowd(); });
    eng::Resources::addGenerator<assets::Image>(std::string(kImagePrefix) + textures::kCrowdAtlas,
                                                [] { return std::make_shared<assets::Image>(assets::makeCrowdAtlas()); });
    addMesh(meshes::kShopShelf, [] { return assets::makeShopShelf(); });
    // The kind is captured by value, since the loop variable is gone when the generator runs.
    for (assets::PaddleKind k : assets::kAllPaddles) addMesh(meshes::paddle(static_cast<int>(k)), [k] { return assets::makePaddle(k); });
    for (int i = 0; i < assets::kLegendCount; ++i)
        addMesh(meshes::legendFigure(i), [i] { return assets::makeOpponent(assets::legendLook(i)); });

    for (auto& [path, paint] : assets::spriteCatalogue()) {
        // The prefix gives the painted image a path of its own beside the sprite's.
        const std::string imagePath = kImagePrefix + path;
        eng::Resources::addGenerator<assets::Image>(imagePath, [paint = paint]() { return std::make_shared<assets::Image>(paint()); });
        // The captures copy the path and the image path into the closure, which runs long after
        // this loop has ended.
        eng::Resources::addGenerator<eng::Sprite>(path, [path = path, imagePath]() {
            auto s = std::make_shared<eng::Sprite>();
            s->path = path;
            // Keeps what follows the last slash: "a/b/coin" becomes "coin". With no slash, npos +
            // 1 wraps to 0 and the whole path is kept.
            s->name = path.substr(path.find_last_of('/') + 1);
            // Asking for a sprite therefore loads its image too; if that yields nothing, the
            // sprite keeps its default size.
            if (const auto* img = eng::Resources::load<assets::Image>(imagePath)) {
                s->width = img->width;
                s->height = img->height;
            }
            return s;
        });
    }
    for (auto& [path, synth] : assets::soundCatalogue()) {
        eng::Resources::addGenerator<eng::AudioClip>(path, [path = path, synth = synth]() {
            assets::Pcm pcm = synth();
            return eng::AudioClip::createFromInt16(path.substr(path.find_last_of('/') + 1), pcm.samples, pcm.sampleRate,
                                                   pcm.channels);
        });
    }

    // Returning false means no bounds are available, and `out` is then left untouched. The
    // provider loads the mesh to measure it, so asking for bounds can be what triggers its
    // generator.
    eng::MeshRenderer::setBoundsProvider([](const std::string& path, eng::Bounds& out) {
        if (!eng::Resources::has(path)) return false;
        const auto* mesh = eng::Resources::load<assets::Mesh>(path);
        // An empty mesh has no smallest or largest corner to report.
        if (!mesh || mesh->vertices.empty()) return false;
        assets::Bounds b = assets::computeBounds(*mesh);
        out = eng::Bounds::fromMinMax({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z});
        return true;
    });
}

// Start-up registration: generators are cheap closures, nothing is painted until loaded.
const bool kRegistered = (registerAll(), true);
}  // namespace

std::string meshes::paddle(int kind) {
    // Kinds outside 1 to 6 fall back to 1, so 0 and 7 give the same path as 1.
    if (kind < 1 || kind > 6) kind = 1;
    return std::string("Meshes/Paddle_") + paddleName(static_cast<assets::PaddleKind>(kind));
}

std::string meshes::legendFigure(int index) {
    char buf[40];
    // The double modulo wraps any index into range, negative ones included. For a count of n,
    // index -1 becomes n - 1 and is named n, while index n becomes 0 and is named 01.
    std::snprintf(buf, sizeof(buf), "Meshes/Opponent_Legend_%02d", (index % assets::kLegendCount + assets::kLegendCount) % assets::kLegendCount + 1);
    return buf;
}

void registerAssetResources() {
    (void)kRegistered;
    // Registers the same paths again, so a caller need not depend on when the static initialiser
    // ran.
    registerAll();
}

}  // namespace scenes
