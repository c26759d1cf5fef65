/*
 * Casts rays into small scenes and checks what they hit, and reads bounds and attached bodies from
 * colliders. The boxes hit are 1 m cubes, mostly on the z axis, so a ray from the origin meets the
 * front face half a metre before the centre. Queries have to reflect transforms changed by code at
 * once, without a physics step, while a destroyed object is checked after the next frame.
 */
#include "PhysicsFixture.h"

namespace eng::test {

namespace {
using Queries = PhysicsFixture;
}

struct RayCase {
    const char* name;
    uint32_t mask;
    const char* expectName;  // nullptr: no hit
    float distance;
};

class RayMasks : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMasks, ClosestHitRespectsMaskAndSeesTriggers) {
    const RayCase& rc = GetParam();
    box("Trigger", {0, 0, 5}, {1, 1, 1}, true)->setLayer(8);
    box("Solid", {0, 0, 10}, {1, 1, 1})->setLayer(9);
    // The nearest box of the three, placed in front so that a mask which lets it through changes
    // the answer.
    box("Hidden", {0, 0, 2}, {1, 1, 1})->setLayer(LayerMask::kIgnoreRaycastLayer);
    RaycastHit hit;
    bool got = Physics::raycast({{0, 0, 0}, {0, 0, 1}}, hit, Physics::kInfinity, rc.mask);
    // Stops the test on a mismatch, because the lines below use the collider of the hit.
    ASSERT_EQ(got, rc.expectName != nullptr) << rc.name;
    if (!got) return;
    EXPECT_EQ(hit.collider->name(), rc.expectName) << rc.name;
    EXPECT_NEAR(hit.distance, rc.distance, 1e-3f) << rc.name;
    EXPECT_NEAR(hit.point.z, rc.distance, 1e-3f) << rc.name;
    // The normal points back at the ray's origin, against its direction of +z.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << rc.name;
}

// A mask has one bit per layer: 1u << 9 lets through layer 9 alone, so the ray passes the nearer
// boxes and meets "Solid" at 10 - 0.5 = 9.5. The default mask leaves out "Hidden" but keeps the
// trigger, hence 4.5.
INSTANTIATE_TEST_SUITE_P(Masks, RayMasks,
                         ::testing::Values(RayCase{"default", LayerMask::kDefaultRaycastLayers, "Trigger", 4.5f},
                                           RayCase{"everything", LayerMask::kEverything, "Hidden", 1.5f},
                                           RayCase{"solid_only", 1u << 9, "Solid", 9.5f},
                                           RayCase{"nothing", 0u, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, RaycastAllAndDistanceLimit) {
    box("Near", {0, 0, 5}, {1, 1, 1}, true);
    box("Far", {0, 0, 10}, {1, 1, 1});
    auto hits = Physics::raycastAll({{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 2u);
    // Hits are expected in order of distance, with triggers among them.
    EXPECT_EQ(hits[0].collider->name(), "Near");
    EXPECT_EQ(hits[1].collider->name(), "Far");
    // The near box begins at 4.5, just past this limit. A limit of 7 reaches it but not the far
    // one at 9.5.
    EXPECT_FALSE(Physics::raycast({{0, 0, 0}, {0, 0, 1}}, 4.0f));
    EXPECT_EQ(Physics::raycastAll({{0, 0, 0}, {0, 0, 1}}, 7.0f).size(), 1u);
}

TEST_F(Queries, DestroyedAndMovedCollidersFollowTheScene) {
    GameObject* target = box("Target", {0, 0, 5}, {1, 1, 1});
    EXPECT_TRUE(Physics::raycast({{0, 0, 0}, {0, 0, 1}}));
    target->transform().setPosition({3, 0, 5});  // moved by code, no step yet
    // The box now spans x from 2.5 to 3.5, so the old ray misses it.
    EXPECT_FALSE(Physics::raycast({{0, 0, 0}, {0, 0, 1}}));
    EXPECT_TRUE(Physics::raycast({{3, 0, 0}, {0, 0, 1}}));
    int before = engine.module<PhysicsWorld>().objectCount();
    destroy(target);
    // The removal is checked after a frame has run, not straight after destroy().
    engine.frame();
    EXPECT_EQ(engine.module<PhysicsWorld>().objectCount(), before - 1);
    EXPECT_FALSE(Physics::raycast({{3, 0, 0}, {0, 0, 1}}));
}

TEST_F(Queries, ColliderBoundsAndAttachedBody) {
    GameObject* b = ball({1, 2, 3});
    GameObject* child = createGameObject("Child", &b->transform());
    auto* childBox = child->addComponent<BoxCollider>();
    child->transform().setLocalPosition({0, 1, 0});
    child->transform().setLocalScale({2, 2, 2});
    // The child has no body of its own, so its collider belongs to the parent's.
    EXPECT_EQ(childBox->attachedRigidbody(), b->getComponent<Rigidbody>());
    Bounds bb = childBox->bounds();
    // Parent height 2 plus local offset 1. The scale of 2 doubles the box but not its own offset,
    // and gives half extents of 1.
    EXPECT_NEAR(bb.center.y, 3.0f, 1e-4f);
    EXPECT_NEAR(bb.extents.x, 1.0f, 1e-4f);
    Bounds sb = b->getComponent<Collider>()->bounds();
    EXPECT_NEAR(sb.extents.y, kBallRadius, 1e-6f);
    GameObject* wall = box("Wall", {0, 0, 0}, {1, 1, 1});
    // With no body on the object or above it, the result is null.
    EXPECT_EQ(wall->getComponent<Collider>()->attachedRigidbody(), nullptr);
}

}  // namespace eng::test
