/*
 * Checks that a renderer reports becoming visible or invisible only when the combined answer of
 * the cameras changes, and that its world bounds follow its transform. Each ball carries a counter
 * behaviour beside its renderer, which tallies the two messages. Visibility is worked out while a
 * frame runs, so a test moves objects or changes cameras first, calls engine.frame(), and then
 * reads the counters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilitySystem.h"

namespace eng::test {

namespace {
struct VisibilityCounter : Behaviour {
    int visible = 0, invisible = 0;
    void onBecameVisible() override { ++visible; }
    void onBecameInvisible() override { ++invisible; }
};

class Visibility : public ::testing::Test {
protected:
    Visibility() { Log::setEcho(false); engine.resetScene("Visibility"); }
    Camera* camera(const Vec3& pos) {
        GameObject* go = createGameObject("Cam");
        go->transform().setPosition(pos);
        return go->addComponent<Camera>();
    }
    GameObject* ball(const Vec3& pos, int layer = 0) {
        GameObject* go = createGameObject("Ball");
        go->setLayer(layer);
        go->transform().setPosition(pos);
        auto* r = go->addComponent<MeshRenderer>();
        r->setMesh("Meshes/Ball");
        r->setLocalBounds({{0, 0, 0}, {0.02f, 0.02f, 0.02f}});
        go->addComponent<VisibilityCounter>();
        return go;
    }
    static VisibilityCounter& counter(GameObject* go) { return *go->getComponent<VisibilityCounter>(); }
    Engine engine;
};
}  // namespace

TEST_F(Visibility, BallLeavingTheViewSendsInvisibleExactlyOnce) {
    camera({0, 0, -5});
    GameObject* b = ball({0, 0, 0});
    engine.frame();
    EXPECT_EQ(counter(b).visible, 1);
    EXPECT_TRUE(b->getComponent<Renderer>()->isVisible());
    // Fly off to the right, 1 m per frame, well past the edge of the view.
    for (int i = 0; i < 40; ++i) {
        // At 5 m the view reaches about 5.1 m to the side, so the ball is still seen at i = 5 and
        // is gone at i = 6. The 33 frames after that must not repeat the message.
        b->transform().setPosition({static_cast<float>(i), 0, 0});
        engine.frame();
    }
    EXPECT_EQ(counter(b).invisible, 1);
    EXPECT_EQ(counter(b).visible, 1);
    EXPECT_FALSE(b->getComponent<Renderer>()->isVisible());
    b->transform().setPosition({0, 0, 0});
    engine.frame();
    EXPECT_EQ(counter(b).visible, 2);
}

TEST_F(Visibility, NeverSeenSendsNothingAndMasksAndCamerasCount) {
    Camera* left = camera({0, 0, -5});
    // Layer n is bit n of the mask, so this clears layer 8 and keeps the rest.
    left->setCullingMask(~(1u << 8));
    Camera* right = camera({20, 0, -5});
    GameObject* hidden = ball({0, 0, 0}, 8);   // only the left camera points at it, and it skips layer 8
    GameObject* shared = ball({20, 0, 0}, 0);  // seen by the right camera
    GameObject* away = ball({0, 0, -50}, 0);   // behind both
    for (int i = 0; i < 3; ++i) engine.frame();
    EXPECT_EQ(counter(hidden).visible, 0);
    // A renderer starts out as not visible, so one that is never seen has no change to report, not
    // even an invisible message.
    EXPECT_EQ(counter(away).visible + counter(away).invisible, 0);
    EXPECT_EQ(counter(shared).visible, 1);

    right->setCullingMask(0);
    // Both changes fall between the same two frames. The ball is seen by one camera before and by
    // the other after, so the combined answer stays the same.
    left->transform().setPosition({20, 0, -5});  // the other camera takes over: no change
    engine.frame();
    EXPECT_EQ(counter(shared).invisible, 0);
    left->setEnabled(false);  // no camera left
    engine.frame();
    EXPECT_EQ(counter(shared).invisible, 1);
    // Renderers that were never seen are counted too.
    EXPECT_EQ(engine.module<VisibilitySystem>().rendererCount(), 3);
}

TEST_F(Visibility, WorldBoundsFollowTheTransform) {
    GameObject* b = ball({1, 2, 3});
    b->transform().setLocalScale({10, 10, 10});
    Bounds w = b->getComponent<Renderer>()->bounds();
    EXPECT_NEAR(w.center.x, 1.0f, 1e-5f);
    // The local extent of 0.02 times the scale of 10 gives 0.2. The centre does not move, because
    // the local bounds are centred on the object's origin.
    EXPECT_NEAR(w.extents.y, 0.2f, 1e-5f);
}

}  // namespace eng::test
