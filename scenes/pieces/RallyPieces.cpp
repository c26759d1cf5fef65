#include "scenes/pieces/RallyPieces.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/match/GameText_II_Chanting.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "game/match/Scoring_Colour_Change.h"
#include "game/match/Scoring_Sound.h"
#include "game/match/Total_Score_Check.h"
#include "game/opponent/AudienceLookAt.h"
#include "game/opponent/BatAI_Sound.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/ManeuverPlaneforAI.h"
#include "game/opponent/OffPlaneAICol.h"
#include "game/opponent/OnPlaneAICol.h"
#include "game/opponent/PlaneAI_Gen_Trig.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/opponent/PlaneAI_Trigger_IV.h"
#include "game/opponent/ServiceCubeAITrig.h"
#include "game/opponent/ServiceCubeAITrigIServ.h"
#include "game/opponent/ServiceCubeMeTrig.h"
#include "game/opponent/ServiceCubeMeTrigIServ.h"
#include "game/player/BatChoiceFromSaving.h"
#include "game/player/BatInvisibleManager.h"
#include "game/player/BatMeLocation.h"
#include "game/player/BatMe_Gen_Trigger.h"
#include "game/player/BatMe_IB_Sound_WL.h"
#include "game/player/BatMe_Sound_WL.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/BatMe_Trigger_IV.h"
#include "game/player/InitiateLobbing.h"
#include "game/player/InitiateRallies.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/ManeuverPlane.h"
#include "game/player/PaddleModelFromSaving.h"
#include "game/player/lastTouchTimeRegister.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyB.h"
#include "game/practice/BallLaunchEmptyMeC.h"
#include "game/practice/HitCountDisplay.h"
#include "game/profile/Player.h"
#include "game/rally/OffColliderAtFront.h"
#include "game/rally/SecondaryCollisionDetection_WL.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"
#include "scenes/AssetResources.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/HandPieces.h"
#include "scenes/pieces/UiElements.h"
#include "scenes/templates/BallTemplate.h"

namespace scenes::pieces {

namespace {

eng::BoxCollider* triggerBox(eng::GameObject& go, const eng::Vec3& size, const eng::Vec3& center = {}) {
    auto* box = go.addComponent<eng::BoxCollider>();
    box->setCenter(center);
    box->setSize(size);
    box->setIsTrigger(true);
    return box;
}

eng::AudioSource* soundSource(eng::GameObject& go, const char* clipPath) {
    auto* source = go.addComponent<eng::AudioSource>();
    source->setClip(eng::Resources::loadShared<eng::AudioClip>(clipPath));
    source->setPlayOnAwake(false);
    return source;
}

eng::Text* label(eng::GameObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize,
                 const std::string& text) {
    return pieces::text(parent.transform(), name, at, size, fontSize, text);
}

eng::Image* panel(eng::GameObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color color) {
    return image(parent.transform(), name, at, size, "Sprites/Panel", color);
}

}  // namespace

void createRallyManagers(eng::Scene& scene) {
    // A scene whose menu made the profile holder already keeps that one (asked without a
    // lookup, since its absence is the usual case).
    std::vector<eng::GameObject*> holders;
    scene.findGameObjectsWithTag(tags::kSaving, holders);
    if (holders.empty()) createTagged(scene, "Saving", tags::kSaving, {})->addComponent<Player>();
    createTagged(scene, "HitCountDisplay", tags::kHitCountDisplay, {})->addComponent<HitCountDisplay>();
    createTagged(scene, "LastTouchDetect", tags::kLastTouchDetect, {})->addComponent<lastTouchTimeRegister>();
    createTagged(scene, "BallNullManager", tags::kBallNullManager, {})->addComponent<Ball_Checker_If_Null>();
    eng::GameObject* checkers = createTagged(scene, "Third_Collision_Checker", tags::kThirdCollisionChecker, {});
    checkers->addComponent<Thrid_Collision_Checker>();
    checkers->addComponent<Thrid_Collision_Checker_P>()->setEnabled(false);
    checkers->addComponent<Thrid_Collision_Checker_WL>()->setEnabled(false);
}

eng::GameObject* createScoreBoard(eng::Scene& scene) {
    eng::GameObject* canvas = eng::ui::createCanvas("ScoreCanvas", 10);
    const eng::Color playerBlue = eng::Color::rgb8(40, 110, 200, 220), opponentRed = eng::Color::rgb8(200, 60, 60, 220);

    // Top-left: the player's panel; top-right: the opponent's. Layout units are 1920x1080.
    eng::Image* myPanel = panel(*canvas, "MyScorePanel", {-760, 470}, {240, 110}, playerBlue);
    eng::Image* aiPanel = panel(*canvas, "AIScorePanel", {760, 470}, {240, 110}, opponentRed);
    label(*canvas, "MyName", {-760, 395}, {240, 40}, 26, "YOU");
    label(*canvas, "AIName", {760, 395}, {240, 40}, 26, "CPU");

    eng::Text* myText = label(myPanel->gameObject(), "MyScoreText", {}, {240, 110}, 72, "0");
    myText->gameObject().setTag(tags::kMyScoreText);
    myText->gameObject().addComponent<Scoring>()->scoreText = myText;
    eng::Text* aiText = label(aiPanel->gameObject(), "AIScoreText", {}, {240, 110}, 72, "0");
    aiText->gameObject().setTag(tags::kAIScoreText);
    aiText->gameObject().addComponent<ScoringAI>()->_AIscoreText = aiText;
    for (eng::Image* p : {myPanel, aiPanel}) {
        auto* flash = p->gameObject().addComponent<Scoring_Colour_Change>();
        flash->_Image = p;
        flash->_Color_1 = p->color;  // the panel returns to its own colour after the flash
        p->gameObject().addComponent<Scoring_Sound>()->AS = soundSource(p->gameObject(), "Sounds/ScoreChime");
    }

    eng::GameObject* total = createTagged(scene, "Total_Score_Checker", tags::kTotalScoreChecker, {});
    auto* check = total->addComponent<Total_Score_Check>();
    check->LeftScore = &myText->gameObject();
    check->RightScore = &aiText->gameObject();

    // The rally hit counter under the player's panel.
    eng::Text* hits = label(*canvas, "HitCountText", {0, 470}, {300, 80}, 44, "0");
    if (eng::GameObject* counter = scene.findWithTag(tags::kHitCountDisplay))
        counter->getComponent<HitCountDisplay>()->_HitCounterText = hits;
    return canvas;
}

void createAimPointsAndServeCubes(eng::Scene& scene) {
    createTagged(scene, "TargetAIS", tags::kTargetAIS, {0, 0.9f, 1.0f});
    createTagged(scene, "TargetMS", tags::kTargetMS, {0, 0.926f, -1.0f});
    createTagged(scene, "ServeTargetAISExt", tags::kServeTargetAISExt, {0, 0.7f, 3.4f});
    createTagged(scene, "ServeTargetMSExt", tags::kServeTargetMSExt, {0, 0.5f, -3.8f});
    // The serve cubes are the serve aim points too: their volume moves with the last serve aim,
    // so it is where the serve lands. They are also the launchers' landing spots (see
    // createServeLaunchers), so the launcher's throw lands in them as well. A shallow box over
    // the table catches the falling ball just before it bounces.
    eng::GameObject* ais = createTagged(scene, "ServeTargetAIS", tags::kServeTargetAIS, {0.29f, 0.9f, 1.0f});
    triggerBox(*ais, {0.5f, 0.12f, 0.5f});
    ais->addComponent<ServiceCubeAITrig>();
    ais->addComponent<ServiceCubeAITrigIServ>();
    eng::GameObject* ms = createTagged(scene, "ServeTargetMS", tags::kServeTargetMS, {0, 0.9f, -0.9f});
    triggerBox(*ms, {0.5f, 0.12f, 0.5f});
    ms->addComponent<ServiceCubeMeTrig>();
    ms->addComponent<ServiceCubeMeTrigIServ>();
}

eng::GameObject* createPlayerPaddle(eng::Scene& scene) {
    // The maneuver plane the finger's ray meets; its rally pose puts the paddle on y = 1.156.
    // Its near edge is the front line of the rally trigger (z = -1.5): the paddle cannot be
    // pulled closer to the table than it may hit.
    eng::GameObject* planeMe = ManeuverPlane::create(scene);
    planeMe->getComponent<ManeuverPlane>()->maneuverPlaneRA();
    if (auto* surface = planeMe->getComponent<eng::BoxCollider>()) {
        const float front = OffColliderAtFront::kFrontLine - ManeuverPlane::kRallyPose.position.z;  // 0.93 ahead
        const float depth = ManeuverPlane::kColliderSize.z;
        surface->setCenter({0, surface->center().y, front - 0.5f * depth});
    }

    eng::GameObject* holder = createTagged(scene, "Player_Bat_Holder", tags::kPlayerBatHolder, {0.1f, 1.156f, -2.2f});
    auto* input = holder->addComponent<InputControls4StadiumV>();
    input->layer = 1u << layers::kManeuverPlane;
    input->_autoControls = true;
    auto* location = holder->addComponent<BatMeLocation>();
    location->_Empty_Centre = scene.findWithTag(tags::kEmptyCentre);
    location->_Empty_Front = scene.findWithTag(tags::kEmptyFront);
    location->_Empty_Back = scene.findWithTag(tags::kEmptyBack);

    // The paddle: a generous hit volume around the blade (the ball is small and fast); it does
    // not bounce the ball, its triggers return it.
    eng::GameObject* bat = createTagged(scene, "Player_Bat", tags::kPlayerBat, {0.1f, 1.156f, -2.2f});
    bat->transform().setParent(&holder->transform(), true);
    bat->setLayer(rallylayers::kPaddle);
    bat->addComponent<eng::MeshRenderer>()->setMesh(meshes::paddle(1));
    // Drawn as the equipped paddle (the shop's try-out shows others).
    auto* model = bat->addComponent<PaddleModelFromSaving>();
    for (int id = 1; id <= 6; ++id) model->paddleMeshes[static_cast<size_t>(id - 1)] = meshes::paddle(id);
    createHoldingHand(scene, *bat);
    eng::BoxCollider* batBox = triggerBox(*bat, {0.34f, 0.42f, 0.22f});
    eng::GameObject* planeAI = scene.findWithTag(tags::kPlaneAI);
    // The rally member the swipe bar's switches arm; it takes the returns.
    auto* rally = bat->addComponent<BatMe_Trigger_III_WL>();
    rally->BatMe = bat;
    rally->PlaneAI = planeAI;
    // The base rally member that the lost-ball rescue, the third-collision executor and the
    // front line address. Its contact path fires only while layers 10 and 21 ignore each other,
    // which (the paddle being on 21) also drops its contacts: it never doubles a return.
    auto* base = bat->addComponent<BatMe_Trigger_III>();
    base->BatMe = bat;
    base->PlaneAI = planeAI;
    bat->addComponent<OffColliderAtFront>()->BatMeTransform = &bat->transform();
    auto* lob = bat->addComponent<BatMe_Trigger_IV>();
    lob->isAllowedToTrigger = false;
    bat->addComponent<BatMe_Gen_Trigger>();
    soundSource(*bat, "Sounds/PaddleHit");
    bat->addComponent<BatMe_Sound_WL>()->_BatMeLocation = location;
    holder->addComponent<BatInvisibleManager>();
    holder->addComponent<BatChoiceFromSaving>();

    // Five invisible blocks travel with the paddle and take the ball when the paddle swept past
    // it or stands just beside it: right, left, right-front, left-front, fore-front.
    struct Block {
        const char* name;
        eng::Vec3 offset;
        int layer;
    } blocks[] = {{"IB_Right", {0.36f, 0, 0}, rallylayers::kBlockRight},
                  {"IB_Left", {-0.36f, 0, 0}, rallylayers::kBlockLeft},
                  {"IB_RightFront", {0.3f, 0, 0.26f}, rallylayers::kBlockRightFront},
                  {"IB_LeftFront", {-0.3f, 0, 0.26f}, rallylayers::kBlockLeftFront},
                  {"IB_ForeFront", {0, 0, 0.4f}, rallylayers::kBlockForeFront}};
    auto* swept = bat->addComponent<SecondaryCollisionDetection_WL>();
    swept->batsCollider = batBox;
    uint32_t* masks[] = {&swept->layermaskRight, &swept->layermaskLeft, &swept->layermaskRightFront,
                         &swept->layermaskLeftFront, &swept->layermaskFF};
    for (size_t i = 0; i < std::size(blocks); ++i) {
        eng::GameObject* b = createTagged(scene, blocks[i].name, tags::kIbs, {});
        b->transform().setParent(&holder->transform(), false);
        b->transform().setLocalPosition(blocks[i].offset);
        b->setLayer(blocks[i].layer);
        rally->invisibleBlocks.emplace_back(triggerBox(*b, {0.3f, 0.42f, 0.2f}));
        auto* trigger = b->addComponent<BatMe_Trigger_III_WL>();
        trigger->BatMe = bat;
        trigger->PlaneAI = planeAI;
        trigger->isAllowedToTrigger = false;  // armed by the swept test only
        auto* blockBase = b->addComponent<BatMe_Trigger_III>();
        blockBase->BatMe = bat;
        blockBase->PlaneAI = planeAI;
        blockBase->isAllowedToTrigger = false;
        soundSource(*b, "Sounds/PaddleHit");
        b->addComponent<BatMe_IB_Sound_WL>();
        swept->invisibleBlocks[i] = b;
        *masks[i] = 1u << blocks[i].layer;
    }
    // A return from any volume switches all blocks off for a moment.
    base->invisibleBlocks = rally->invisibleBlocks;
    for (auto& b : swept->invisibleBlocks) {
        b->getComponent<BatMe_Trigger_III_WL>()->invisibleBlocks = rally->invisibleBlocks;
        b->getComponent<BatMe_Trigger_III>()->invisibleBlocks = rally->invisibleBlocks;
    }

    // Court modes: the swipe bar calls these; front court (rallies) at the start.
    eng::GameObject* modes = scene.createGameObject("CourtModes");
    modes->addComponent<InitiateRallies>()->BatMe = bat;
    modes->addComponent<InitiateLobbing>()->BatMe = bat;
    return holder;
}

void createOpponent(eng::Scene& scene) {
    eng::GameObject* figure = scene.createGameObject("Opponent");
    figure->transform().setPosition({0, 0, 2.75f});
    figure->setLayer(rallylayers::kOpponent);
    figure->addComponent<eng::MeshRenderer>()->setMesh(meshes::kOpponent);

    eng::GameObject* bat = createTagged(scene, "BatAI", tags::kBatAI, {0, 1.2f, 2.29f});
    bat->setLayer(rallylayers::kOpponent);
    bat->addComponent<eng::MeshRenderer>()->setMesh(meshes::paddle(2));
    bat->addComponent<BatFollowsBall>();
    soundSource(*bat, "Sounds/OpponentHit");
    bat->addComponent<BatAI_Sound>();

    // The rally return plane in front of the opponent: the ball that reaches it is sent back.
    eng::GameObject* plane = createTagged(scene, "PlaneAI", tags::kPlaneAI, {-0.08f, 1.4f, 2.47f});
    plane->setLayer(rallylayers::kReturnPlane);
    // A solid wall: the return happens on the collision, before the ball could bounce off it.
    auto* wall = plane->addComponent<eng::BoxCollider>();
    wall->setSize({3.0f, 0.02f, 2.0f});
    // In its rally pose from the start, not only after the first return.
    plane->addComponent<ManeuverPlaneforAI>()->maneuverPlaneAIRA();
    plane->addComponent<PlaneAI_Trigger_III>();
    plane->addComponent<PlaneAI_Trigger_IV>();
    plane->addComponent<OnPlaneAICol>();
    plane->addComponent<OffPlaneAICol>();
    plane->addComponent<PlaneAI_Gen_Trig>();

    eng::GameObject* audience = scene.createGameObject("Audience");
    audience->addComponent<AudienceLookAt>();
}

void createServeLaunchers(eng::Scene& scene) {
    const eng::Prefab ball = makeBallPrefab();
    eng::GameObject* batAIRef = scene.createGameObject("BatAIpos");
    batAIRef->transform().setPosition({0.2f, 1.25f, 2.2f});
    // The landing spots are the serve cubes themselves: moved to the landing point before the
    // throw, the cube is where the ball comes down.
    eng::GameObject* aiLanding = scene.findWithTag(tags::kServeTargetAIS);
    eng::GameObject* opponent = scene.createGameObject(objects::kBallLaunchEmpty);
    opponent->transform().setPosition({0.2f, 1.25f, 2.2f});
    auto* a = opponent->addComponent<BallLaunchEmptyA>();
    auto* b = opponent->addComponent<BallLaunchEmptyB>();
    for (OpponentServeLauncherBase* l : {static_cast<OpponentServeLauncherBase*>(a), static_cast<OpponentServeLauncherBase*>(b)}) {
        l->PingPongPrefab = ball;
        l->LandingSpot = aiLanding;
        l->BatAIpos = batAIRef;
    }
    // One serve type at a time answers the double tap (the serve-type switches flip them); the
    // match manager calls either by name.
    b->setEnabled(false);

    eng::GameObject* meLanding = scene.findWithTag(tags::kServeTargetMS);
    eng::GameObject* player = scene.createGameObject(objects::kBallLaunchEmptyMe);
    player->transform().setPosition(BallLaunchEmptyMeC::kRightSide);
    // The flat throw is measured from the reference: riding on the launcher (which moves to
    // the serving side first), the throw's height and distance are the ball's own.
    eng::GameObject* batMeRef = scene.createGameObject("BatMePos");
    batMeRef->transform().setParent(&player->transform(), false);
    auto* me = player->addComponent<BallLaunchEmptyMeC>();
    me->PingPongPrefab = ball;
    me->LandingSpot = meLanding;
    me->BatMePos = batMeRef;
    me->BatMe = scene.findWithTag(tags::kPlayerBatHolder);
    if (me->BatMe) {
        me->controlsScript = me->BatMe->getComponent<InputControls4StadiumV>();
        me->_BatInvisibleManagerScript = me->BatMe->getComponent<BatInvisibleManager>();
    }
}

}  // namespace scenes::pieces
