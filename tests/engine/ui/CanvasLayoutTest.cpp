// Canvas scaling from the 1920x1080 design and rect transform layout in screen pixels.
#include "TestEngine.h"
#include "engine/ui/Ui.h"

#include <utility>

using namespace eng;

namespace {

// Checks layout in two stages: first the scale factor as plain arithmetic on a given size, then
// the screen rects that come out of it. The rect tests set the size through Screen, which all
// canvases share, then read rects straight after with no frame in between, so layout has to be
// current on demand. The last test leaves layout aside and covers the fill, sprite choice and
// native size of an Image.
class CanvasLayout : public EngineTest {};

TEST_F(CanvasLayout, ScaleFactorByMatchMode) {
    GameObject* go = ui::createCanvas("Canvas");
    Canvas* c = go->getComponent<Canvas>();
    struct Case { float w, h, expand, shrink, blend; };
    // With width ratio w/1920 and height ratio h/1080, expand is the smaller, shrink the larger
    // and blend their geometric mean. For 1200x400 the ratios are 0.625 and 0.37037, and
    // sqrt(0.625 * 0.37037) gives 0.48112.
    const Case cases[] = {
        {1920, 1080, 1.0f, 1.0f, 1.0f},
        {1280, 720, 2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f},
        {3840, 2160, 2.0f, 2.0f, 2.0f},
        {1920, 540, 0.5f, 1.0f, 0.70710678f},        // half height: sqrt(1 * 0.5)
        {2400, 1080, 1.0f, 1.25f, 1.11803399f},      // wider phone: sqrt(1.25)
        {1024, 768, 0.53333333f, 0.71111111f, 0.61584028f},  // 4:3 follows the width
        {1200, 400, 0.37037037f, 0.625f, 0.48112522f},       // very wide follows the height
        {600, 700, 0.3125f, 0.64814815f, 0.45005144f},       // portrait follows the width
    };
    for (const Case& k : cases) {
        c->screenMatchMode = CanvasScreenMatchMode::Expand;
        EXPECT_NEAR(c->scaleFactorFor(k.w, k.h), k.expand, 1e-5f) << "expand " << k.w << "x" << k.h;
        c->screenMatchMode = CanvasScreenMatchMode::Shrink;
        EXPECT_NEAR(c->scaleFactorFor(k.w, k.h), k.shrink, 1e-5f) << "shrink " << k.w << "x" << k.h;
        c->screenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
        EXPECT_NEAR(c->scaleFactorFor(k.w, k.h), k.blend, 1e-5f) << "blend " << k.w << "x" << k.h;
        // Both ratios are 0 here, and a factor of 0 would collapse every element. The check runs
        // in the blend mode set just above.
        EXPECT_FLOAT_EQ(c->scaleFactorFor(0, 0), 1.0f) << "a degenerate screen falls back to 1";
    }
    // The loop leaves the canvas in blend mode, so a match of 1 counts the height alone: 540/1080
    // = 0.5, although the width ratio is 1.
    c->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(c->scaleFactorFor(1920, 540), 0.5f, 1e-6f);
}

TEST_F(CanvasLayout, ByDefaultTheWholeDesignFitsEveryScreen) {
    // A canvas that expands holds the 1920x1080 design at any aspect: its corners stay on screen.
    GameObject* canvas = ui::createCanvas("Canvas");
    // Offsets run from the canvas centre, so the left edge is -860 - 100 = -960 and the top edge
    // 490 + 50 = 540: exactly the design's top left corner.
    GameObject* corner = ui::createElement("Corner", canvas->transform(), {-860, 490}, {200, 100});
    const std::pair<int, int> sizes[] = {{1024, 768}, {1920, 1080}, {2520, 1080}, {1200, 400}, {600, 700}, {720, 1280}};
    for (auto [w, h] : sizes) {
        Screen::setSize(w, h);
        const Rect r = corner->getComponent<RectTransform>()->screenRect();
        // The limiting axis touches the screen edge exactly, so the tolerance only absorbs
        // rounding. At 600x700 the scale is 0.3125 and the left edge is 300 - 960 * 0.3125 = 0.
        EXPECT_GE(r.x, -0.01f) << w << "x" << h;
        EXPECT_LE(r.y + r.height, static_cast<float>(h) + 0.01f) << w << "x" << h;
        EXPECT_GT(r.width, 0.0f);
    }
}

TEST_F(CanvasLayout, ElementsLandInScreenPixelsFromTheBottomLeft) {
    Screen::setSize(1280, 720);
    GameObject* canvas = ui::createCanvas("Canvas");
    GameObject* panel = ui::createElement("Panel", canvas->transform(), {0, 0}, {0, 0});
    auto* prt = panel->getComponent<RectTransform>();
    prt->setAnchors({0, 0}, {1, 1});  // stretches over the canvas
    GameObject* corner = ui::createElement("Corner", panel->transform(), {0, 0}, {300, 150});
    auto* rt = corner->getComponent<RectTransform>();
    // Anchor and pivot both sit at the top right, so anchoredPosition is the gap between the two
    // corners, in design units.
    rt->setAnchors({1, 1}, {1, 1});
    rt->setPivot({1, 1});
    rt->setAnchoredPosition({-30, -30});

    const float s = 2.0f / 3.0f;
    Rect r = rt->screenRect();
    // The left edge is 1280 - 330 * 2/3 = 1060 and the bottom edge 720 - 180 * 2/3 = 600.
    EXPECT_NEAR(r.x, 1280 - (30 + 300) * s, 1e-3f);
    EXPECT_NEAR(r.y, 720 - (30 + 150) * s, 1e-3f);
    EXPECT_NEAR(r.width, 300 * s, 1e-3f);
    EXPECT_NEAR(r.height, 150 * s, 1e-3f);
    // position() is the pivot's place on screen, here the element's top right corner, not its
    // middle.
    EXPECT_NEAR(rt->position().x, 1280 - 30 * s, 1e-3f);
    EXPECT_NEAR(corner->transform().position().y, 720 - 30 * s, 1e-3f) << "the Transform agrees";

    // Moving the Transform (as a curve or game code does) moves anchoredPosition with it.
    corner->transform().setLocalPosition(corner->transform().localPosition() + Vec3{-100, 0, 0});
    // Local positions are in design units, before the canvas scale, so -30 - 100 gives -130.
    EXPECT_NEAR(rt->anchoredPosition().x, -130, 1e-3f);

    // A resized screen keeps the anchoring.
    Screen::setSize(1920, 1080);
    // At the design size the scale is 1, so the offsets of 130 and 30 appear unscaled.
    r = rt->screenRect();
    EXPECT_NEAR(r.max().x, 1920 - 130, 1e-3f);
    EXPECT_NEAR(r.max().y, 1080 - 30, 1e-3f);

    // Scale applies around the pivot.
    corner->transform().setLocalScale({0.5f, 0.5f, 1});
    r = rt->screenRect();
    EXPECT_NEAR(r.width, 150, 1e-3f);
    // The pivot lies on the right edge, so halving the width moves only the left edge, from 1490
    // to 1640.
    EXPECT_NEAR(r.max().x, 1920 - 130, 1e-3f);
}

TEST_F(CanvasLayout, ImageFillAmountIsClampedAndBadValuesIgnored) {
    GameObject* canvas = ui::createCanvas("Canvas");
    auto* img = ui::createElement("Bar", canvas->transform())->addComponent<Image>();
    img->setFillAmount(0.25f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    img->setFillAmount(3.0f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    // NaN can't be clamped to a range, so the setter keeps the last good value, the 1 from the
    // call before, and logs it.
    img->setFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    EXPECT_TRUE(Log::contains("non-finite fillAmount"));
    Sprite a = Sprite::create("Sprites/A", 64, 32), b = Sprite::create("Sprites/B", 10, 10);
    EXPECT_EQ(a.name, "A");
    img->sprite = &a;
    img->overrideSprite = &b;
    EXPECT_EQ(img->activeSprite(), &b);
    // Without the override, A is the active sprite again and setNativeSize takes its 64x32.
    img->overrideSprite = nullptr;
    img->setNativeSize();
    EXPECT_EQ(img->rectTransform().sizeDelta(), (Vec2{64, 32}));
}

}  // namespace
