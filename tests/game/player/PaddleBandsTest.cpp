// Where the paddle stands (location and depth bands at their boundaries) and whether it can be
// seen and hit (the visibility manager with and without a finger, zoomed in and out).
#include "engine/physics/Physics.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/player/BatInvisibleManager.h"
#include "game/rally/NetBand.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"
#include "tests/game/player/PaddleTestScene.h"

namespace {

using paddle_test::PaddleScene;

// Moves the paddle holder to a position, runs one frame and reads the band flags that the location
// component has worked out. The first test uses the component that comes with the paddle scene;
// the depth test replaces it with one that can find markers.
class PaddleBands : public PaddleScene {
protected:
    /// Depth markers on the centre line: fore-front 0.5, front 1.0 and back 1.5 m from the centre.
    void addMarkers() {
        eng::Scene& s = engine->scene();
        const struct {
            const char* tag;
            eng::Vec3 at;
        } markers[] = {{tags::kEmptyCentre, {0.0f, 1.156f, -1.0f}},
                       {tags::kEmptyForeFront, {0.0f, 1.156f, -1.5f}},
                       {tags::kEmptyFront, {0.1f, 1.156f, -2.0f}},
                       {tags::kEmptyBack, {0.0f, 1.156f, -2.5f}}};
        s.beginBuild();
        // Each marker gets its tag and place before the location component is added, because that
        // component looks for them as it is created.
        for (const auto& m : markers) {
            eng::GameObject* go = s.createGameObject(m.tag);
            go->setTag(m.tag);
            go->transform().setPosition(m.at);
        }
        location = holder->addComponent<BatMeLocation>();  // finds the markers on creation
        s.endBuild();
    }
    // The height equals that of the markers, so distances to them depend on x and z alone. The
    // frame is what makes the component work out its flags again.
    void at(float x, float z) {
        holder->transform().setPosition({x, 1.156f, z});
        frame();
    }
};

TEST_F(PaddleBands, LocationBandsAreStrictAtTheirBoundaries) {
    // Depth and side are judged separately, so a row may have one without the other. The rows put
    // front at z above -1.8 and medium from there down to just above -2.1. In x, right runs from
    // 0.25 to just below 0.95, left mirrors it, and middle fills the gap between them.
    const struct {
        float x, z;
        bool front, med, left, mid, right;
    } cases[] = {
        {0.0f, -1.79f, true, false, false, true, false},
        {0.0f, -1.8f, false, true, false, true, false},   // front edge belongs to medium
        {0.0f, -2.09f, false, true, false, true, false},
        {0.0f, -2.1f, false, false, false, true, false},  // behind medium: neither
        {0.25f, -2.0f, false, true, false, false, true},  // right starts at 0.25
        {0.249f, -2.0f, false, true, false, true, false},
        {0.95f, -2.0f, false, true, false, false, false}, // past the right band
        {0.94f, -2.0f, false, true, false, false, true},
        {-0.25f, -2.0f, false, true, true, false, false}, // left ends at -0.25
        {-0.249f, -2.0f, false, true, false, true, false},
        {-0.95f, -2.0f, false, true, false, false, false},
        {-0.94f, -2.0f, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        at(c.x, c.z);
        EXPECT_EQ(location->batMeAtFront, c.front);
        EXPECT_EQ(location->batMeAtMed, c.med);
        EXPECT_EQ(location->batMeAtLeft, c.left);
        EXPECT_EQ(location->batMeAtMid, c.mid);
        EXPECT_EQ(location->batMeAtRight, c.right);
    }
}

TEST_F(PaddleBands, DepthBandsFromTheFourMarkersAndTheAxisFlags) {
    // Done before addMarkers, while the holder still has a single location component, so the
    // look-up cannot pick the new one. Afterwards location points at the new component and the old
    // one stays idle.
    holder->getComponent<BatMeLocation>()->setEnabled(false);
    addMarkers();
    // Bands compare the paddle's distance from the centre marker with those of the other markers:
    // 0.5, about 1.005 and 1.5. At (0.2, -2.25) it is the root of 0.04 + 1.5625, about 1.27, so
    // between; at z -2.8 it is 1.8, so behind. An exact match belongs to no band. The sides are
    // taken from x 0.1, where the front marker stands.
    const struct {
        float x, z;
        bool inFront, between, behind, right, left;
    } cases[] = {
        {0.0f, -1.4f, false, false, false, false, true},  // nearer the centre than the fore-front marker
        {0.0f, -1.75f, true, false, false, false, true},
        {0.1f, -2.0f, false, false, false, false, false}, // on the front marker: no band, no side
        {0.2f, -2.25f, false, true, false, true, false},
        {0.0f, -2.5f, false, false, false, false, true},  // exactly on the back distance
        {0.0f, -2.8f, false, false, true, false, true},
        {0.1f, -2.8f, false, false, true, false, false},  // on the axis: neither side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        at(c.x, c.z);
        EXPECT_EQ(location->_infrontofIBs, c.inFront);
        EXPECT_EQ(location->betweenTwoIBs, c.between);
        EXPECT_EQ(location->behindIbs, c.behind);
        EXPECT_EQ(location->Right_Of_Axis, c.right);
        EXPECT_EQ(location->Left_Of_Axis, c.left);
    }
    // The front marker is 1.0 m away in z and 0.1 m in x, hence the root of 1.01 and not a plain
    // 1.
    EXPECT_FLOAT_EQ(location->_Displacement_Front, std::sqrt(1.0f + 0.01f));
    EXPECT_FLOAT_EQ(location->_Displacement_Back, 1.5f);
}

TEST_F(PaddleBands, MissingMarkersAreReportedOnceAndLeaveTheDepthBands) {
    // Set by hand to a value that must survive: without markers the component may not clear the
    // flag either.
    location->behindIbs = true;
    frames(3);
    EXPECT_TRUE(location->behindIbs);
    // Three frames ran, so a count of one shows that the report is not repeated every frame.
    EXPECT_EQ(eng::Log::count("depth marker"), 1);
}

// Adds the visibility manager and what it works with to the paddle scene: a marker for the kind of
// scene and the three collision checkers. Tests change the touches and the camera's field of view,
// then look at the paddle's mesh, the ignored layers and which checker is on.
class PaddleVisibility : public PaddleScene {
protected:
    // kNone matches none of the comparisons in addManager, so the marker is there with all four
    // flags off.
    enum Kind { kNone = -1, kCareer, kPractice, kLegends, kShop };
    void addManager(Kind kind) {
        eng::Scene& s = engine->scene();
        s.beginBuild();
        eng::GameObject* marker = s.createGameObject("What_Scene");
        marker->setTag(tags::kWhatScene);
        auto* m = marker->addComponent<What_Scene_Is_This>();
        m->Career_Scene = kind == kCareer;
        m->Practice_Scene = kind == kPractice;
        m->Legends_Scene = kind == kLegends;
        m->Shop_Scene = kind == kShop;
        eng::GameObject* third = s.createGameObject("Third_Collision_Checker");
        third->setTag(tags::kThirdCollisionChecker);
        checker = third->addComponent<Thrid_Collision_Checker>();
        checkerP = third->addComponent<Thrid_Collision_Checker_P>();
        checkerWL = third->addComponent<Thrid_Collision_Checker_WL>();
        // The manager is created last and within the build block, so the tagged marker and the
        // checkers exist before it wakes.
        s.createGameObject("BatInvisible")->addComponent<BatInvisibleManager>();
        s.endBuild();
    }
    // True only if every hit layer is in the state asked for. A mixture gives false for both
    // arguments, so hitLayersIgnored(false) is stricter than !hitLayersIgnored(true), and a
    // half-finished switch is caught.
    bool hitLayersIgnored(bool ignored) const {
        for (int layer : netband::kHitLayers)
            if (eng::Physics::getIgnoreLayerCollision(netband::kBallLayer, layer) != ignored) return false;
        return true;
    }

    Thrid_Collision_Checker* checker = nullptr;
    Thrid_Collision_Checker_P* checkerP = nullptr;
    Thrid_Collision_Checker_WL* checkerWL = nullptr;
};

TEST_F(PaddleVisibility, NoFingerHidesAndDisarmsTouchingShowsByZoomAndSceneKind) {
    // Practice scenes use the P checker; career, legends and shop scenes use the plain one.
    // Without a known kind the paddle still appears and can be hit, but no checker is turned on.
    const struct {
        Kind kind;
        bool checkerOn, checkerPOn;
    } rows[] = {{kCareer, true, false}, {kPractice, false, true}, {kLegends, true, false}, {kShop, true, false}, {kNone, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        // A fresh scene for each row, because the field of view is changed below and addManager
        // would otherwise leave two markers behind.
        build(scenes::kStandardMatch);
        addManager(row.kind);
        frame();
        EXPECT_FALSE(mesh->enabled()) << "no finger: hidden";
        EXPECT_TRUE(hitLayersIgnored(true));
        EXPECT_FALSE(checker->enabled() || checkerP->enabled() || checkerWL->enabled());

        const eng::Vec2 p = screen(0.6f, 0.5f);
        down(p);
        frame();
        EXPECT_TRUE(mesh->enabled()) << "a finger while zoomed in shows the paddle";
        EXPECT_TRUE(hitLayersIgnored(false));
        EXPECT_EQ(checker->enabled(), row.checkerOn);
        EXPECT_EQ(checkerP->enabled(), row.checkerPOn);
        EXPECT_FALSE(checkerWL->enabled()) << "the switchable-trigger checker is never turned on here";

        up(p);
        frames(2);
        EXPECT_FALSE(mesh->enabled());
        EXPECT_TRUE(hitLayersIgnored(true));

        // Zoomed out: touching again changes nothing until the camera zooms back in.
        camera->setFieldOfView(60.0f);
        // The finger goes down while the view is wide, so the touch alone must not be enough to
        // show or arm the paddle.
        down(p);
        frames(2);
        EXPECT_FALSE(mesh->enabled());
        EXPECT_TRUE(hitLayersIgnored(true));
        EXPECT_FALSE(checker->enabled() || checkerP->enabled());
        // The finger is still down and no new touch is made, so the change of zoom alone has to
        // bring the paddle back. 50 is the edge of the zoomed-in range.
        camera->setFieldOfView(50.0f);
        frame();
        EXPECT_TRUE(mesh->enabled()) << "50 degrees counts as zoomed in";
        EXPECT_TRUE(hitLayersIgnored(false));
        // Lifted again so that the next row starts without a finger.
        up(p);
        frames(2);
    }
}

TEST_F(PaddleVisibility, WithoutAMainCameraAFingerStillShowsThePaddle) {
    addManager(kCareer);
    // Only the tag is taken away, after the manager was built; the camera object stays in the
    // scene but can no longer be found by its tag. With no field of view to judge, the finger
    // alone decides.
    cameraObject->setTag(tags::kUntagged);
    down(screen(0.6f, 0.5f));
    frame();
    EXPECT_TRUE(mesh->enabled());
    EXPECT_TRUE(hitLayersIgnored(false));
}

}  // namespace
