// The paddle's small companions: touch switches, the collider re-enable, the holder reset, the
// paddle's looks from the profile and preferences, the clickable hint and the touch-zone hints.
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/BatBaseSelection.h"
#include "game/player/BatChoiceFromSaving.h"
#include "game/player/BatMeHolderGoBack.h"
#include "game/player/DetectTouchPos.h"
#include "game/player/DetectTouchPos2.h"
#include "game/player/DisableTouchMethods.h"
#include "game/player/EnableRayCast.h"
#include "game/player/RacketTextureSwap.h"
#include "game/player/ReenableTouchMethods.h"
#include "game/player/RemoteEnableRayCast.h"
#include "game/player/onBatMeCol.h"
#include "game/profile/Player.h"
#include "game/profile/PrefKeys.h"
#include "tests/game/player/PaddleTestScene.h"

namespace {

using paddle_test::PaddleScene;

// Adds object helpers to the paddle scene that SetUp builds for a standard match before a test
// body runs. A test needing other surroundings calls build again, which replaces the scene and
// points holder, input and batBox at new objects, so pointers taken earlier must not be used after
// it. The tests wire a component by hand, trigger it by message, direct call, physics overlap,
// touch or scene start, and then read the objects it should have changed.
class PaddleCompanions : public PaddleScene {
protected:
    // The profile goes into the current scene, so call this after build and fill in the returned
    // fields before the next frame, when the components under test act on them.
    Player* addProfile() {
        eng::GameObject* go = engine->scene().createGameObject("Saving");
        go->setTag(tags::kSaving);
        return go->addComponent<Player>();
    }
    /// An object with an image and a text child, tagged `tag` when given.
    eng::GameObject* imageWithText(const char* name, const char* tag = nullptr) {
        eng::Scene& s = engine->scene();
        eng::GameObject* go = s.createGameObject(name);
        if (tag) go->setTag(tag);
        go->addComponent<eng::Image>();
        s.createGameObject("Text", &go->transform())->addComponent<eng::Text>();
        return go;
    }
};

TEST_F(PaddleCompanions, TouchSwitchesByScene) {
    for (const char* sceneName : {scenes::kStandardMatch, scenes::kP1}) {
        SCOPED_TRACE(sceneName);
        build(sceneName);
        eng::GameObject* launcher = engine->scene().createGameObject("BallLaunchEmpty");
        // Neither switch receives this object through a field, so the tag is what ties it to them
        // here.
        eng::GameObject* tips = imageWithText("Tips", tags::kButtonTips);
        eng::GameObject* switches = engine->scene().createGameObject("Switches");
        auto* off = switches->addComponent<DisableTouchMethods>();
        auto* on = switches->addComponent<ReenableTouchMethods>();
        off->_InputControls4StadiumV = on->_InputControls4StadiumV = input;
        off->BallLaunchEmpty = on->BallLaunchEmpty = launcher;
        // Converting to std::string compares the text of the names instead of their addresses. The
        // flag is false for the standard match and true for kP1, where the launcher is expected to
        // go off.
        const bool lesson = std::string(sceneName) != scenes::kStandardMatch;

        switches->sendMessage("disableTouchMethods");
        EXPECT_FALSE(input->enabled());
        EXPECT_EQ(launcher->activeSelf(), !lesson) << "the match keeps its launcher";
        EXPECT_FALSE(tips->getComponent<eng::Image>()->enabled());
        EXPECT_FALSE(tips->getComponentInChildren<eng::Text>()->enabled());

        switches->sendMessage("reenableTouchMethods");
        EXPECT_TRUE(input->enabled());
        // In the match the launcher stayed on throughout, so this proves a real switch back only
        // in the kP1 round.
        EXPECT_TRUE(launcher->activeSelf());
        EXPECT_TRUE(tips->getComponent<eng::Image>()->enabled());
        EXPECT_TRUE(tips->getComponentInChildren<eng::Text>()->enabled());
        EXPECT_TRUE(eng::Log::contains("ButtonTips text enabled: true"));
    }
}

TEST_F(PaddleCompanions, BallOrCallSwitchesThePaddleColliderBackOn) {
    eng::Scene& s = engine->scene();
    eng::GameObject* zone = s.createGameObject("BatOnZone");
    zone->transform().setPosition({0, 1.0f, -2.0f});
    auto* box = zone->addComponent<eng::BoxCollider>();
    // Centred on the zone, the box reaches from -2.5 to -1.5 in z. The paddle waits at z = -5
    // under its holder, well clear of it, so the ball is what enters.
    box->setSize({1, 1, 1});
    box->setIsTrigger(true);
    auto* behaviour = zone->addComponent<onBatMeCol>();

    batBox->setEnabled(false);
    zone->sendMessage(onBatMeCol::kOp);
    EXPECT_TRUE(batBox->enabled());

    // A ball tagged otherwise passes unnoticed; the live ball switches it on.
    for (const char* tag : {tags::kPingPongBallP, tags::kPingPongBall}) {
        // The message above, or an earlier round, may have left the collider on; without this
        // reset the ignored tag would seem to work.
        batBox->setEnabled(false);
        eng::GameObject* ball = s.createGameObject("Ball");
        ball->setTag(tag);
        ball->transform().setPosition({0, 1.0f, -2.0f});
        ball->addComponent<eng::SphereCollider>()->setRadius(0.02f);
        // Without gravity the ball rests in the middle of the zone, so the overlap lasts through
        // the three frames.
        ball->addComponent<eng::Rigidbody>()->setUseGravity(false);
        frames(3);
        EXPECT_EQ(batBox->enabled(), std::string(tag) == tags::kPingPongBall) << tag;
        eng::destroy(ball);
        frame();
    }
    EXPECT_NE(behaviour, nullptr);
}

TEST_F(PaddleCompanions, HolderGoesBackOutOfPlay) {
    // Start from a spot in play, away from kStart, so that the final position has to come from the
    // call.
    holder->transform().setPosition({0.3f, 1.156f, -2.2f});
    auto* goBack = engine->scene().createGameObject("GoBack")->addComponent<BatMeHolderGoBack>();
    // No frame runs between this call and the check, so the input and location components on the
    // holder get no update in which to move it.
    goBack->batMeHolderGoBack();
    EXPECT_EQ(holder->transform().position(), BatMeHolderGoBack::kParked);
}

TEST_F(PaddleCompanions, PaddleModelTextureAndBaseFromTheSavedChoice) {
    // Paddle 1 shows BasicBat, 2 shows Vozivude and 3 to 7 show LotusPink, while 0 leaves all
    // three on. The texture index does not follow the paddle number: 3 takes entry 2, 4 takes 1, 5
    // takes 8 and 6 takes 12. Paddle 7 still shows LotusPink but has no entry of its own.
    const struct {
        int paddle;
        bool basic, vozivude, lotus;  // which model is shown; all true = untouched
        const char* texture;          // empty = set-up texture kept
    } cases[] = {
        {1, true, false, false, ""},  {2, false, true, false, ""},   {3, false, false, true, "T2"},
        {4, false, false, true, "T1"}, {5, false, false, true, "T8"}, {6, false, false, true, "T12"},
        {0, true, true, true, ""},    {7, false, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paddle);
        // A new scene per row, because a model hidden for one paddle would otherwise stay hidden
        // for the next.
        build(scenes::kStandardMatch);
        eng::Scene& s = engine->scene();
        Player* profile = addProfile();
        profile->Paddle = c.paddle;
        // The build bracket lets the model fields and texture list be filled in after addComponent
        // and before the components act on them.
        s.beginBuild();
        eng::GameObject* basic = s.createGameObject("BasicBat");
        eng::GameObject* vozivude = s.createGameObject("Vozivude");
        eng::GameObject* lotus = s.createGameObject("LotusPink");
        auto* choice = s.createGameObject("Choice")->addComponent<BatChoiceFromSaving>();
        choice->BasicBat = basic;
        choice->Vozivude = vozivude;
        choice->LotusPink = lotus;
        auto* renderer = lotus->addComponent<eng::MeshRenderer>();
        renderer->material().setMainTexture("SetUp");
        auto* swap = lotus->addComponent<RacketTextureSwap>();
        // Thirteen names, T0 to T12, so that entry 12, the highest index in the table, exists. A
        // name equals its index, which makes a wrong pick readable in the failure.
        for (int i = 0; i <= 12; ++i) swap->batTextures.push_back("T" + std::to_string(i));
        s.endBuild();
        frame();
        EXPECT_EQ(basic->activeSelf(), c.basic);
        EXPECT_EQ(vozivude->activeSelf(), c.vozivude);
        EXPECT_EQ(lotus->activeSelf(), c.lotus);
        EXPECT_EQ(renderer->material().mainTexture(), *c.texture ? c.texture : "SetUp");
    }

    // A texture list too short for the paddle is logged and keeps the set-up texture.
    build(scenes::kStandardMatch);
    // Paddle 6 wants entry 12, but the list below ends at entry 2, so the lookup must be refused
    // instead of reading past the end.
    addProfile()->Paddle = 6;
    eng::Scene& s = engine->scene();
    s.beginBuild();
    eng::GameObject* model = s.createGameObject("Model");
    auto* renderer = model->addComponent<eng::MeshRenderer>();
    renderer->material().setMainTexture("SetUp");
    model->addComponent<RacketTextureSwap>()->batTextures = {"T0", "T1", "T2"};
    s.endBuild();
    frame();
    EXPECT_EQ(renderer->material().mainTexture(), "SetUp");
    EXPECT_TRUE(eng::Log::contains("no batTextures entry 12"));

    // Base 1 hides the second object and base 2 hides the first. The values 0 and 3 select
    // neither, and both objects stay on.
    for (int base : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "BatBase " << base);
        eng::Prefs::setInt(prefkeys::kBatBase, base);
        // This scene holds no camera or paddle, and the fixture's own pointers still refer to the
        // scene before it, so they must not be used from here on.
        eng::Scene& sc = engine->resetScene("Fixture");
        sc.beginBuild();
        eng::GameObject* first = sc.createGameObject("Base1");
        eng::GameObject* second = sc.createGameObject("Base2");
        sc.createGameObject("Bases")->addComponent<BatBaseSelection>()->BaseBat = {first, second};
        sc.endBuild();
        // Checked straight after endBuild with no frame in between, so the base has to be chosen
        // by the time the build closes. The preference must therefore be written before that.
        EXPECT_EQ(first->activeSelf(), base != 2);
        EXPECT_EQ(second->activeSelf(), base != 1);
    }
}

TEST_F(PaddleCompanions, ClickableHintForReturningPlayersOrOnRequest) {
    // With firstTime 0 the text stays hidden and the delay stays 3; with 1 the text shows after
    // one frame and the delay drops to 0.
    for (int launches : {0, 1}) {
        SCOPED_TRACE(launches);
        build(scenes::kStartMenu);
        eng::Scene& s = engine->scene();
        addProfile()->firstTime = launches;
        s.beginBuild();
        auto* text = s.createGameObject("Hint")->addComponent<eng::Text>();
        text->setEnabled(false);
        auto* hint = s.createGameObject("EnableRayCast")->addComponent<EnableRayCast>();
        hint->_text = text;
        hint->DelayClickableTime = 3;
        auto* remote = s.createGameObject("Remote")->addComponent<RemoteEnableRayCast>();
        remote->_enableRayCastScript = hint;
        s.endBuild();
        frame();
        EXPECT_EQ(text->enabled(), launches > 0);
        EXPECT_EQ(hint->DelayClickableTime, launches > 0 ? 0.0f : 3.0f);
        // In the first round this call is what reveals the text. In the second it is already
        // visible, so the check there shows that the call does not toggle it off.
        remote->remoteEnableRayCast();
        EXPECT_TRUE(text->enabled());
    }
}

TEST_F(PaddleCompanions, TouchZoneHintsColourByZone) {
    // The grey matches neither hint colour, so a touch that changes nothing can be told from one
    // that paints white or green.
    const eng::Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, unset{0.5f, 0.5f, 0.5f, 1};
    eng::GameObject* thumbObject = engine->scene().createGameObject("Thumb");
    thumbObject->setTag(tags::kThumbReturnText);
    auto* thumb = thumbObject->addComponent<eng::Text>();
    eng::GameObject* one = imageWithText("Hint1");
    eng::GameObject* two = imageWithText("Hint2");
    auto* hint1 = one->addComponent<DetectTouchPos>();
    auto* hint2 = two->addComponent<DetectTouchPos2>();
    hint1->_white = hint2->_white = white;
    hint1->_green = hint2->_green = green;
    auto colourOf = [](eng::GameObject* go) { return go->getComponent<eng::Image>()->color; };
    for (eng::GameObject* go : {one, two}) {
        go->getComponent<eng::Image>()->color = unset;
        go->getComponentInChildren<eng::Text>()->color = unset;
    }

    // Row order matters, since colours carry over from one touch to the next. The 0.05 row must
    // come first, while both hints are still grey. Then 0.3 and 0.4 turn the first hint green, and
    // 0.41 swaps the colours and brings the thumb text back. The 0.1 row expects the same state
    // that 0.41 left, and 0.11 swaps again, which pins the bounds at 0.1 and 0.4 of the screen
    // height.
    const struct {
        float fy;
        eng::Color first, second;
        bool thumbShown;
    } cases[] = {{0.05f, unset, unset, true}, {0.3f, green, white, false}, {0.4f, green, white, false},
                 {0.41f, white, green, true}, {0.1f, white, green, true}, {0.11f, green, white, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fy);
        const eng::Vec2 p = screen(0.5f, c.fy);
        down(p);
        frame();
        EXPECT_EQ(colourOf(one), c.first);
        EXPECT_EQ(one->getComponentInChildren<eng::Text>()->color, c.first);
        EXPECT_EQ(colourOf(two), c.second);
        EXPECT_EQ(thumb->enabled(), c.thumbShown);
        // Lift the finger and let two frames pass, so the next row begins as a new touch and not
        // as a move of this one.
        up(p);
        frames(2);
    }
}

}  // namespace
