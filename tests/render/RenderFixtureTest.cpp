// A small scene drawn through the real window and GL renderer under a private Xvfb: the
// table, the ball (with its shadow), the paddle, a UI fill and a score text must show where
// the camera and the layout put them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "Pixels.h"
#include "XvfbSuite.h"
#include "assets/Image.h"
#include "assets/Mesh.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/AssetResources.h"

namespace {

using namespace eng;

constexpr int kWidth = 800, kHeight = 450;

using tt_test::pixel;
using tt_test::Rgb;

class RenderFixture : public tt_test::XvfbSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        XvfbSuite::SetUp();
        if (!displayReady()) return;
        engine_ = std::make_unique<Engine>();
        scenes::registerAssetResources();
        engine_->resetScene("RenderFixture");
        DesktopRunConfig cfg;
        cfg.window.width = kWidth;
        cfg.window.height = kHeight;
        cfg.window.resizable = false;
        cfg.maxFps = 0;
        cfg.audio = false;
        ASSERT_TRUE(desktop_.start(*engine_, cfg)) << "no OpenGL 3.3 window under Xvfb";
    }
    void TearDown() override {
        desktop_.stop();
        engine_.reset();
    }

    GameObject* object(const char* name, const Vec3& pos, Transform* parent = nullptr) {
        GameObject* go = engine_->scene().createGameObject(name, parent);
        go->transform().setPosition(pos);
        return go;
    }
    MeshRenderer* mesh(const char* name, const std::string& path, const Vec3& pos) {
        auto* r = object(name, pos)->addComponent<MeshRenderer>();
        r->setMesh(path);
        return r;
    }

    Camera* buildScene() {
        GameObject* cam = object("Main Camera", {0.0f, 1.55f, -2.4f});
        cam->setTag("MainCamera");
        cam->transform().lookAt(Vec3{0.0f, 0.85f, 0.4f});
        auto* camera = cam->addComponent<Camera>();
        camera->setBackgroundColor(Color{0.10f, 0.12f, 0.30f, 1.0f});
        camera->setCullingMask(~(1u << 5));
        mesh("Table", scenes::meshes::kTable, {0, 0, 0});
        mesh("Net", scenes::meshes::kNet, {0, 0, 0});
        mesh("Ball", scenes::meshes::kBall, kBall);
        MeshRenderer* paddle = mesh("Paddle", scenes::meshes::paddle(1), kPaddle);
        // Forehand (red) face towards the camera at -z.
        paddle->transform().setRotation(Quat::euler(0, 180, 0));
        // Layer 5 is not in the camera's mask: this big ball must not show.
        MeshRenderer* hidden = mesh("Hidden", scenes::meshes::kBall, kHidden);
        hidden->transform().setLocalScale({8, 8, 8});
        hidden->gameObject().setLayer(5);

        GameObject* canvasGo = object("Canvas", {0, 0, 0});
        canvasGo->addComponent<Canvas>();
        GameObject* scoreGo = engine_->scene().createGameObject("Score", &canvasGo->transform());
        score_ = scoreGo->addComponent<Text>();
        score_->text = "7 - 4";
        score_->fontSize = 90;
        score_->alignment = TextAnchor::MiddleCenter;
        score_->color = Color::white();
        RectTransform* rt = scoreGo->getComponent<RectTransform>();
        rt->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rt->setSizeDelta({420, 130});
        rt->setAnchoredPosition({0, -90});

        GameObject* barGo = engine_->scene().createGameObject("Bar", &canvasGo->transform());
        bar_ = barGo->addComponent<eng::Image>();
        bar_->color = Color{1.0f, 0.1f, 0.1f, 1.0f};
        bar_->type = ImageType::Filled;
        bar_->fillMethod = FillMethod::Horizontal;
        bar_->setFillAmount(0.5f);
        RectTransform* brt = barGo->getComponent<RectTransform>();
        brt->setAnchors({0, 0}, {0, 0});
        brt->setPivot({0, 0});
        brt->setSizeDelta({400, 60});
        brt->setAnchoredPosition({20, 20});
        return camera;
    }

    assets::Image renderFrames(int frames) {
        for (int i = 0; i < frames; ++i) desktop_.frameUnpaced(true);
        desktop_.frameUnpaced(false);
        assets::Image img;
        EXPECT_TRUE(desktop_.renderer().readPixels(img));
        // TT_RENDER_SHOTS=DIR keeps the pictures for a person to look at.
        if (const char* dir = std::getenv("TT_RENDER_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            PngWriter::write(std::string(dir) + "/" + info->name() + ".png", img);
        }
        return img;
    }

    static constexpr Vec3 kBall{0.2f, 1.02f, -0.45f};
    static constexpr Vec3 kPaddle{-0.4f, 1.0f, -1.0f};
    static constexpr Vec3 kHidden{0.45f, 1.35f, 0.9f};
    std::unique_ptr<Engine> engine_;
    DesktopRuntime desktop_;
    Text* score_ = nullptr;
    eng::Image* bar_ = nullptr;
};

TEST_F(RenderFixture, SceneObjectsShowWhereTheCameraProjectsThem) {
    Camera* cam = buildScene();
    assets::Image img = renderFrames(2);
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    auto at = [&](const Vec3& w) {
        Vec3 s = cam->worldToScreenPoint(w);
        EXPECT_GT(s.z, 0.0f);
        return pixel(img, s.x, s.y);
    };

    struct Case {
        const char* what;
        Vec3 world;
        bool (*looksRight)(const Rgb&);
    };
    const Case cases[] = {
        // The table top's blue-green, lit: blue and green well above red.
        {"table top", {0.38f, 0.88f, -0.6f}, [](const Rgb& c) { return c.g > c.r + 0.05f && c.b > c.r + 0.05f && c.luma() > 0.08f; }},
        {"far half of the table", {-0.35f, 0.88f, 0.9f}, [](const Rgb& c) { return c.g > c.r + 0.04f && c.b > c.r + 0.04f; }},
        {"ball", kBall, [](const Rgb& c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; }},
        {"paddle's red rubber", kPaddle, [](const Rgb& c) { return c.r > 0.35f && c.r > 2.0f * c.g && c.r > 2.0f * c.b; }},
        // The background colour where nothing stands, and where a culled-out object would be.
        {"sky above the table", {0.0f, 3.2f, 3.0f}, [](const Rgb& c) { return std::fabs(c.r - 0.10f) < 0.03f && std::fabs(c.b - 0.30f) < 0.03f; }},
        {"object outside the culling mask", kHidden, [](const Rgb& c) { return std::fabs(c.r - 0.10f) < 0.03f && std::fabs(c.b - 0.30f) < 0.03f; }},
    };
    for (const Case& c : cases) {
        Rgb p = at(c.world);
        EXPECT_TRUE(c.looksRight(p)) << c.what << ": got " << p.r << ", " << p.g << ", " << p.b;
    }

    // The ball's blob shadow darkens the table right under it, not a hand's width away.
    Rgb under = at({kBall.x, 0.88f, kBall.z});
    Rgb aside = at({kBall.x + 0.16f, 0.88f, kBall.z});
    EXPECT_LT(under.luma(), 0.8f * aside.luma()) << "no shadow under the ball";
}

TEST_F(RenderFixture, UiTextAndFillDrawInTheirRectangles) {
    buildScene();
    assets::Image img = renderFrames(2);
    auto countBright = [&](const Rect& r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                Rgb p = pixel(img, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                n += p.r > 0.85f && p.g > 0.85f && p.b > 0.85f;
            }
        return n;
    };
    Rect text = score_->rectTransform().screenRect();
    ASSERT_GT(text.width, 100.0f);
    EXPECT_GT(countBright(text), 200) << "score text not drawn in its rectangle";
    // The same rectangle moved down into the sky holds no white.
    Rect empty = text;
    empty.y -= text.height;
    EXPECT_EQ(countBright(empty), 0);

    // Half filled from the left: red on the left quarter, background on the right quarter.
    Rect bar = bar_->rectTransform().screenRect();
    Rgb left = pixel(img, bar.x + bar.width * 0.25f, bar.y + bar.height * 0.5f);
    Rgb right = pixel(img, bar.x + bar.width * 0.75f, bar.y + bar.height * 0.5f);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.2f);
    EXPECT_LT(right.r, 0.5f) << "fill amount ignored";

    // A new score re-rasterises; the old picture must not stay.
    score_->text = "8 - 4";
    score_->color = Color{1.0f, 1.0f, 0.0f, 1.0f};
    assets::Image again = renderFrames(1);
    int yellow = 0;
    for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); ++y)
        for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); ++x) {
            Rgb p = pixel(again, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            yellow += p.r > 0.85f && p.g > 0.85f && p.b < 0.2f;
        }
    EXPECT_GT(yellow, 200) << "tint change not drawn";
}

// Static renderers are lit once and drawn from a merged batch: they must look as they do when
// drawn one by one, keep receiving the ball's shadow, and follow a change of what is static.
TEST_F(RenderFixture, StaticObjectsLookTheSameAndFollowChanges) {
    Camera* cam = buildScene();
    MeshRenderer* table = engine_->scene().find("Table")->getComponent<MeshRenderer>();
    auto at = [&](const assets::Image& img, const Vec3& w) {
        Vec3 s = cam->worldToScreenPoint(w);
        return pixel(img, s.x, s.y);
    };
    const Vec3 top{0.38f, 0.88f, -0.6f}, underBall{kBall.x, 0.88f, kBall.z}, besideBall{kBall.x + 0.16f, 0.88f, kBall.z};
    const Rgb moving = at(renderFrames(2), top);
    table->isStatic = true;
    assets::Image img = renderFrames(2);
    const Rgb baked = at(img, top);
    EXPECT_NEAR(baked.r, moving.r, 0.02f);
    EXPECT_NEAR(baked.g, moving.g, 0.02f);
    EXPECT_NEAR(baked.b, moving.b, 0.02f);
    EXPECT_LT(at(img, underBall).luma(), 0.8f * at(img, besideBall).luma()) << "no shadow on the static table";

    // Switched off, the table is gone from the batch: the background shows where its top was.
    table->gameObject().setActive(false);
    img = renderFrames(1);
    const Rgb gone = at(img, top);
    EXPECT_NEAR(gone.r, 0.10f, 0.03f);
    EXPECT_NEAR(gone.b, 0.30f, 0.03f);

    // Back on with a red tint: baked again with the new look.
    table->gameObject().setActive(true);
    table->material().setColor(Color{1.0f, 0.2f, 0.2f, 1.0f});
    const Rgb red = at(renderFrames(1), top);
    EXPECT_GT(red.r, red.g + 0.02f) << "the static table kept its old look";
    EXPECT_LT(red.g, 0.8f * baked.g);
}

// Pixels (of 0..255 channels) that differ by more than `tolerance` in any channel.
int differingPixels(const assets::Image& a, const assets::Image& b, int tolerance) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
                ++n;
                break;
            }
    return n;
}

// While the camera holds still the static table is copied from its own buffer: the frame must
// be the one drawn directly, moving things must still move over it and hide behind it, and a
// camera that moves must get the table drawn again from where it now is.
TEST_F(RenderFixture, AStillCameraCopiesTheStaticWorldAndLooksAsIfDrawn) {
    Camera* cam = buildScene();
    engine_->scene().find("Table")->getComponent<MeshRenderer>()->isStatic = true;
    Transform& ball = engine_->scene().find("Ball")->transform();
    GlRenderer& renderer = desktop_.renderer();
    auto drawn = [&](bool reuse, int frames) {
        renderer.setStaticViewReuse(reuse);
        return renderFrames(frames);
    };
    const int budget = kWidth * kHeight / 500;  // a few edge pixels may round the other way

    const assets::Image direct = drawn(false, 2);
    EXPECT_FALSE(renderer.lastStats().staticViewCopied);
    const assets::Image copied = drawn(true, 3);
    EXPECT_TRUE(renderer.lastStats().staticViewCopied);
    EXPECT_TRUE(renderer.lastStats().overlaysCopied) << "the net and the UI held still, yet were drawn whole";
    EXPECT_LE(differingPixels(direct, copied, 6), budget);
    // Upright: the table's near edge low on the screen, the score high.
    const Vec3 nearEdge{0.0f, 0.77f, -1.36f};
    const Vec3 s = cam->worldToScreenPoint(nearEdge);
    EXPECT_NEAR(pixel(copied, s.x, s.y + 6).g, pixel(direct, s.x, s.y + 6).g, 0.03f);

    // The ball moves over the copied table, and under it the table hides it.
    ball.setPosition({-0.3f, 1.02f, -0.2f});
    const assets::Image moved = drawn(true, 1);
    EXPECT_TRUE(renderer.lastStats().staticViewCopied);
    EXPECT_LE(differingPixels(drawn(false, 1), moved, 6), budget);
    auto shows = [&](const assets::Image& img, const Vec3& w) {
        const Vec3 p = cam->worldToScreenPoint(w);
        return pixel(img, p.x, p.y).luma() > 0.8f;  // the white ball
    };
    EXPECT_TRUE(shows(moved, {-0.3f, 1.02f, -0.2f}));
    ball.setPosition({-0.3f, 0.5f, -0.2f});
    EXPECT_FALSE(shows(drawn(true, 1), {-0.3f, 0.5f, -0.2f})) << "the ball under the copied table showed through it";
    // Near the camera, then farther along the same line of sight: the nearer ball's depth
    // must not be left behind to hide the farther one.
    const Vec3 eye = cam->transform().position(), sight = Vec3{-0.3f, 0.77f, -0.2f} - eye;
    ball.setPosition(eye + sight * 0.35f);
    drawn(true, 1);
    ball.setPosition(eye + sight * 0.8f);
    EXPECT_TRUE(shows(drawn(true, 0), eye + sight * 0.8f)) << "the last frame's depth hid the ball";
    EXPECT_TRUE(renderer.lastStats().staticViewCopied);

    // A camera moved by a few pixels: drawn again (directly first), and then copied from there.
    cam->transform().setPosition(cam->transform().position() + Vec3{0.03f, 0, 0});
    const assets::Image turned = drawn(true, 0);
    EXPECT_FALSE(renderer.lastStats().staticViewCopied);
    EXPECT_GT(differingPixels(turned, moved, 6), budget) << "the old view was copied after the camera moved";
    const assets::Image again = drawn(true, 2);
    EXPECT_TRUE(renderer.lastStats().staticViewCopied);
    EXPECT_LE(differingPixels(turned, again, 6), budget);

    // A camera settling, a tenth of a pixel a frame: every frame copied, refilled from where
    // the camera is once it leaves its copy's half pixel, and that frame as if drawn.
    const float tenthPixel = 0.1f * 2.0f * std::tan(cam->fieldOfView() * 0.5f * kDeg2Rad) / kHeight;
    int refills = 0;
    for (int step = 1; step <= 8; ++step) {
        cam->transform().setRotation(Quat::angleAxis(tenthPixel * kRad2Deg, Vec3::up()) * cam->transform().rotation());
        drawn(true, 0);
        EXPECT_TRUE(renderer.lastStats().staticViewCopied) << "drawn directly at step " << step;
        refills += renderer.lastStats().staticViewRefilled;
    }
    // Eight tenths of a pixel: the copy had to follow the camera, at least twice.
    EXPECT_GE(refills, 2) << "the old copy was kept while the camera moved on";
    const assets::Image settled = drawn(true, 0);
    EXPECT_LE(differingPixels(drawn(false, 0), settled, 6), budget);
}

// With the camera still, the net and the UI are copied with the static world and drawn again
// only around what moves: a text, a fill or the net that changes must show in that very frame,
// and the ball moving across the net and the score must be drawn under both as before.
TEST_F(RenderFixture, AStillCameraCopiesTheUiAndTheNetYetShowsTheirChangesAtOnce) {
    buildScene();
    engine_->scene().find("Table")->getComponent<MeshRenderer>()->isStatic = true;
    Transform& ball = engine_->scene().find("Ball")->transform();
    MeshRenderer* net = engine_->scene().find("Net")->getComponent<MeshRenderer>();
    GlRenderer& renderer = desktop_.renderer();
    // The same bytes but for an edge pixel here and there: a stale digit is hundreds.
    const int budget = 16;
    // Whether the frame copied the overlays; it must look as if drawn directly.
    auto compare = [&](const char* what) {
        const assets::Image copied = renderFrames(0);
        EXPECT_TRUE(renderer.lastStats().staticViewCopied) << what;
        const bool overlaid = renderer.lastStats().overlaysCopied;
        renderer.setStaticViewReuse(false);
        const assets::Image direct = renderFrames(0);
        renderer.setStaticViewReuse(true);
        EXPECT_LE(differingPixels(direct, copied, 2), budget) << what;
        return overlaid;
    };
    score_->text = "000";
    renderFrames(3);
    ASSERT_TRUE(renderer.lastStats().overlaysCopied);
    // The same outer glyphs and the same advance: only the text's picture changes, not its quad.
    score_->text = "080";
    compare("a new score");
    bar_->setFillAmount(0.8f);
    compare("a longer bar");
    net->material().setColor(Color{1.0f, 0.2f, 0.2f, 0.6f});
    compare("a red net");
    renderFrames(2);
    EXPECT_TRUE(renderer.lastStats().overlaysCopied);
    // The ball in front of the net and the score, then behind the net.
    for (const Vec3& at : {Vec3{0.0f, 1.1f, -0.3f}, Vec3{0.0f, 0.93f, 0.1f}, Vec3{0.05f, 0.93f, 0.3f}}) {
        ball.setPosition(at);
        EXPECT_TRUE(compare("the ball moved"));
    }
}

// Under a plain opaque picture over the whole screen (a fade's black) the world is not drawn;
// anything that lets a pixel of it through draws it, and it comes back as it was.
TEST_F(RenderFixture, AScreenCoveringPictureHidesTheWorldWithoutDrawingIt) {
    Camera* cam = buildScene();
    GlRenderer& renderer = desktop_.renderer();
    const assets::Image before = renderFrames(2);
    EXPECT_FALSE(renderer.lastStats().worldHidden);

    GameObject* coverGo = engine_->scene().createGameObject("Cover", &engine_->scene().find("Canvas")->transform());
    auto* cover = coverGo->addComponent<eng::Image>();
    cover->color = Color{0.2f, 0.6f, 0.3f, 1.0f};
    RectTransform* rt = coverGo->getComponent<RectTransform>();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    score_->transform().setAsLastSibling();  // the score stays over the cover

    const assets::Image covered = renderFrames(1);
    EXPECT_TRUE(renderer.lastStats().worldHidden);
    EXPECT_EQ(renderer.lastStats().meshesDrawn, 0);
    EXPECT_EQ(renderer.lastStats().uiQuads, 1) << "the bar under the cover was drawn (or the score was not)";
    // The cover is a clear, in the very bytes its quad would have drawn.
    const Vec3 table = cam->worldToScreenPoint({0.38f, 0.88f, -0.6f});
    const Rgb seen = pixel(covered, table.x, table.y);
    EXPECT_EQ(std::lround(seen.r * 255.0f), 51);
    EXPECT_EQ(std::lround(seen.g * 255.0f), 153);
    EXPECT_EQ(std::lround(seen.b * 255.0f), 77);
    const Rect text = score_->rectTransform().screenRect();
    int white = 0;
    for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); ++y)
        for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); ++x)
            white += pixel(covered, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f).luma() > 0.85f;
    EXPECT_GT(white, 200) << "the UI over the cover was not drawn";

    struct Case {
        const char* what;
        void (*apply)(eng::Image&, RectTransform&, const Sprite*);
    };
    const auto picture = Resources::loadShared<Sprite>("Sprites/Loading_1");
    const Case seeThrough[] = {
        {"nearly opaque", [](eng::Image& i, RectTransform&, const Sprite*) { i.color.a = 0.99f; }},
        {"a pixel short at the top and the bottom",
         [](eng::Image&, RectTransform& r, const Sprite*) {
             r.setSizeDelta({0, -2});
         }},
        {"filled to nine tenths",
         [](eng::Image& i, RectTransform&, const Sprite*) {
             i.type = ImageType::Filled;
             i.setFillAmount(0.9f);
         }},
        {"a picture, which may have holes", [](eng::Image& i, RectTransform&, const Sprite* p) { i.sprite = p; }},
    };
    for (const Case& c : seeThrough) {
        cover->color.a = 1.0f;
        cover->type = ImageType::Simple;
        cover->sprite = nullptr;
        rt->setSizeDelta({0, 0});
        c.apply(*cover, *rt, picture.get());
        renderFrames(0);
        EXPECT_FALSE(renderer.lastStats().worldHidden) << c.what;
        EXPECT_GT(renderer.lastStats().meshesDrawn, 0) << c.what;
    }

    coverGo->setActive(false);
    EXPECT_LE(differingPixels(before, renderFrames(1), 6), kWidth * kHeight / 500) << "the world came back changed";
}

// A picture drawn cut out: opaque where its alpha is, and where it is transparent the table
// behind shows as if the card were not there (no colour, no depth), baked or not.
TEST_F(RenderFixture, ACutOutPictureHidesOnlyWhereItIsOpaque) {
    Camera* cam = buildScene();
    // The left half (seen from the camera) green, the right half see-through.
    Resources::addGenerator<assets::Image>("Images/Textures/TestCutout", [] {
        auto img = std::make_shared<assets::Image>(assets::makeImage(16, 16));
        assets::fillRect(*img, 0, 0, 8, 16, assets::rgb(0x20D040));
        return img;
    });
    // Facing the camera (-z), corners bottom-right, bottom-left, top-left, top-right as seen from it.
    Resources::addGenerator<assets::Mesh>("Meshes/TestCard", [] {
        auto m = std::make_shared<assets::Mesh>();
        assets::addQuad(*m, {0.3f, 0.98f, -0.9f}, {-0.3f, 0.98f, -0.9f}, {-0.3f, 1.3f, -0.9f}, {0.3f, 1.3f, -0.9f}, assets::palette::kWhite);
        const float uv[4][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        for (int k = 0; k < 4; ++k) m->vertices[static_cast<size_t>(k)].u = uv[k][0], m->vertices[static_cast<size_t>(k)].v = uv[k][1];
        return m;
    });
    auto at = [&](const assets::Image& img, const Vec3& w) {
        Vec3 s = cam->worldToScreenPoint(w);
        return pixel(img, s.x, s.y);
    };
    const Vec3 left{-0.15f, 1.1f, -0.9f}, right{0.15f, 1.1f, -0.9f};
    const assets::Image without = renderFrames(2);
    MeshRenderer* card = mesh("Card", "Meshes/TestCard", {0, 0, 0});
    card->material().setShader(ShaderKind::Unlit);
    card->material().setMainTexture("Textures/TestCutout");
    card->material().setFloat(Material::kAlphaCutoff, 0.5f);
    for (bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        card->isStatic = isStatic;
        const assets::Image img = renderFrames(2);
        const Rgb green = at(img, left);
        EXPECT_GT(green.g, green.r + 0.3f);
        EXPECT_GT(green.g, green.b + 0.2f);
        const Rgb behind = at(img, right), before = at(without, right);
        EXPECT_NEAR(behind.r, before.r, 0.02f);
        EXPECT_NEAR(behind.g, before.g, 0.02f);
        EXPECT_NEAR(behind.b, before.b, 0.02f);
    }
}

}  // namespace

// Start-up pays only for what the first frame needs: the web library comes with the first
// transfer, the mixer with the audio device.
TEST_F(RenderFixture, TheFirstFrameLoadsNeitherTheWebNorTheMixerLibrary) {
    buildScene();
    renderFrames(1);
    for (const char* lib : {"libcurl.so.4", "libcurl-gnutls.so.4", "libSDL2_mixer-2.0.so.0"})
        EXPECT_EQ(dlopen(lib, RTLD_NOW | RTLD_NOLOAD), nullptr) << lib << " was loaded before it was needed";
}

namespace {

// The game caps llvmpipe's threads on larger machines, and never overrides a count the player set.
TEST(SoftwareRaster, ThreadsAreCappedOnlyWhenNotSetAlready) {
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::string saved = before ? before : "";
    setenv("LP_NUM_THREADS", "3", 1);
    DesktopWindow::limitSoftwareRasterThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");

    unsetenv("LP_NUM_THREADS");
    DesktopWindow::limitSoftwareRasterThreads();
    const char* now = std::getenv("LP_NUM_THREADS");
    if (std::thread::hardware_concurrency() > static_cast<unsigned>(DesktopWindow::kSoftwareRasterThreads)) {
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(std::atoi(now), DesktopWindow::kSoftwareRasterThreads);
    } else {
        EXPECT_EQ(now, nullptr) << "a small machine keeps llvmpipe's own count (one per core)";
    }
    if (before) setenv("LP_NUM_THREADS", saved.c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
}

}  // namespace
