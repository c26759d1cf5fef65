/*
 * Checks how a camera maps between screen, viewport and world, how the main camera is chosen, what
 * the frustum test lets through, and how materials store properties and are copied per renderer.
 * The fixture owns an engine with an empty scene, and its helper puts a new camera object into
 * that scene. No frames are run: the tests set state and read the result straight back, so poses,
 * tags and enabled switches must take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng::test {

namespace {
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Log::setEcho(false); engine.resetScene("Cameras"); }
    Camera* camera(const Vec3& pos, const Vec3& euler, const std::string& tag = "Untagged") {
        GameObject* go = createGameObject("Cam");
        go->setTag(tag);
        go->transform().setPosition(pos);
        go->transform().setEulerAngles(euler);
        return go->addComponent<Camera>();
    }
    Engine engine;  // 1280 x 720
};

// Uses EXPECT rather than ASSERT, so one failing axis does not hide the other two.
void expectNear(const Vec3& a, const Vec3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct Pose {
    Vec3 position, euler;
};
}  // namespace

TEST_F(CameraTest, DefaultsMatchTheConventionalCamera) {
    Camera* c = camera({}, {});
    EXPECT_EQ(c->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(c->nearClipPlane(), 0.3f);
    EXPECT_EQ(c->farClipPlane(), 1000.0f);
    EXPECT_EQ(c->cullingMask(), 0xffffffffu);
    EXPECT_FLOAT_EQ(c->aspect(), 1280.0f / 720.0f);
    // A negative angle and a near plane of 2000, beyond the far plane at 1000, are refused and
    // leave the earlier values in place.
    c->setFieldOfView(-5);
    c->setNearClipPlane(2000);
    EXPECT_EQ(c->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(c->nearClipPlane(), 0.3f);
}

TEST_F(CameraTest, CentreRayFollowsForwardAndScreenPointsRoundTrip) {
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{0, 1.6f, -2.5f}, {20, 0, 0}}, {{1, 2, 3}, {-10, 135, 5}}};
    for (const Pose& p : poses) {
        Camera* c = camera(p.position, p.euler);
        Vec3 fwd = c->transform().forward();
        Ray r = c->screenPointToRay({640, 360, 0});
        expectNear(r.direction, fwd, 1e-5f, "centre ray along forward");
        // The ray starts 0.3 along forward, the default near distance, not at the camera's own
        // position.
        expectNear(r.origin, p.position + fwd * 0.3f, 1e-4f, "starts on the near plane");
        Ray vr = c->viewportPointToRay({0.5f, 0.5f, 0});
        expectNear(vr.direction, fwd, 1e-5f, "viewport centre");

        // The ray starts at depth 0.3, so 7 units along it is depth 7.3: the z of a screen point
        // is measured from the camera, not from the near plane.
        Vec3 s = c->worldToScreenPoint(r.getPoint(7.0f));
        expectNear(s, {640, 360, 7.3f}, 1e-3f, "centre ray projects to the centre at its depth");
        const Vec3 screens[] = {{0, 0, 1}, {1280, 720, 10}, {100, 600, 3.5f}};
        for (const Vec3& sp : screens) {
            Vec3 w = c->screenToWorldPoint(sp);
            expectNear(c->worldToScreenPoint(w), sp, 2e-3f, "screen -> world -> screen");
            Ray ray = c->screenPointToRay(sp);
            // A point further along the ray must land on the same pixel. Its z is not compared,
            // because 4 units along the ray is a different depth from the one in sp.
            Vec3 onRay = ray.origin + ray.direction * 4.0f;
            Vec3 back = c->worldToScreenPoint(onRay);
            EXPECT_NEAR(back.x, sp.x, 1e-2f);
            EXPECT_NEAR(back.y, sp.y, 1e-2f);
        }
        // Each pass adds a camera to the same scene, so the finished one is switched off before
        // the next pose.
        c->gameObject().setActive(false);
    }
}

TEST_F(CameraTest, ScreenEdgesAndSidesByHand) {
    Camera* c = camera({}, {});
    // Top edge of a 60-degree view at 10 m: y = tan(30°) * 10.
    Vec3 top = c->worldToScreenPoint({0, std::tan(30.0f * kDeg2Rad) * 10.0f, 10});
    // The top edge is y = 720, not 0: screen y grows upwards from the bottom.
    EXPECT_NEAR(top.y, 720.0f, 1e-2f);
    EXPECT_NEAR(top.x, 640.0f, 1e-2f);
    Vec3 right = c->worldToViewportPoint({1, 0, 5});
    EXPECT_GT(right.x, 0.5f) << "+x is right on screen";
    EXPECT_LT(c->worldToScreenPoint({0, 0, -3}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = camera({}, {});
    Camera* a = camera({}, {}, "MainCamera");
    Camera* b = camera({}, {}, "MainCamera");
    // The untagged camera was made first, so creation order counts only among the tagged ones.
    EXPECT_EQ(Camera::main(), a);
    EXPECT_EQ(mainCamera(), a);
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list leaves out both the disabled component a and b, whose object is inactive.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], plain);
}

TEST_F(CameraTest, FrustumTestOfBounds) {
    Camera* c = camera({}, {});
    struct Case {
        Bounds b;
        bool visible;
    } cases[] = {
        {{{0, 0, 10}, {0.5f, 0.5f, 0.5f}}, true},
        {{{0, 0, -10}, {0.5f, 0.5f, 0.5f}}, false},   // behind
        {{{0, 0, 1500}, {1, 1, 1}}, false},           // past the far plane
        {{{30, 0, 10}, {1, 1, 1}}, false},            // far to the right
        {{{0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}}, false},  // before the near plane
        {{{10, 0, 10}, {2, 2, 2}}, true},             // straddles the right edge (x edge at 17.8 - 2)
    };
    // At depth 10 the view reaches tan(30°) * 10 * 1280 / 720, about 10.3, to each side. The box
    // centred on x = 10 therefore crosses the edge and counts as visible, while the one at x = 30
    // lies well outside.
    for (const Case& k : cases) EXPECT_EQ(c->isVisible(k.b), k.visible) << k.b.center.x << "," << k.b.center.z;
}

TEST(MaterialTest, NamedColoursTexturesAndInstanceCopies) {
    Material m(ShaderKind::Unlit, Color::red());
    m.setColor("_EmisColor", Color::blue());
    m.setTexture("_MainTex", "Sprites/Ball");
    EXPECT_EQ(m.color(), Color::red());
    // Written by its text name and read through the constant, so both must mean the same property.
    EXPECT_EQ(m.getColor(Material::kEmissionColor), Color::blue());
    EXPECT_EQ(m.mainTexture(), "Sprites/Ball");
    EXPECT_EQ(m.shader(), ShaderKind::Unlit);
    EXPECT_FALSE(m.hasProperty("_Other"));

    Engine engine;
    engine.resetScene("Materials");
    auto shared = std::make_shared<Material>(ShaderKind::Lit, Color::white());
    auto* r1 = createGameObject("A")->addComponent<MeshRenderer>();
    auto* r2 = createGameObject("B")->addComponent<MeshRenderer>();
    r1->setSharedMaterial(shared);
    r2->setSharedMaterial(shared);
    // material() gives r1 a copy of its own, and the next call must return that same copy, or the
    // green would be lost.
    r1->material().setColor(Color::green());
    EXPECT_EQ(r1->material().color(), Color::green());
    EXPECT_EQ(r2->sharedMaterial()->color(), Color::white()) << "instance copy leaves the shared one alone";
}

}  // namespace eng::test
