// The nine practice lessons: one builder and the table of what differs between them.
//
// Recipe: the stadium court and camera (audio listener, the match camera's follower off until
// time-up); the scene-kind marker (practice); the depth markers and the rally managers; aim
// points; the opponent (its return plane off: a lesson ball is never returned); the player's
// paddle turned practice paddle; the lesson's drill launcher on "BallLaunchEmpty"; the
// lesson's target; the practice and lesson markers; the HUD with the practice clock; the entry
// canvas, fade, start banner and countdown; the lesson-1 tutorial or the lesson-2 coach; the
// time-up screen and the results panel; the stroke detector; one event system.
#include <memory>

#include "assets/Mesh.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/Scored.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/practice/BallLaunchEmpty_BH_E.h"
#include "game/practice/BallLaunchEmpty_BH_Mid_FH.h"
#include "game/practice/BallLaunchEmpty_Block.h"
#include "game/practice/BallLaunchEmpty_FH_BH.h"
#include "game/practice/BallLaunchEmpty_FH_E.h"
#include "game/practice/BallLaunchEmpty_Random.h"
#include "game/practice/CashRewardCalculation.h"
#include "game/practice/CookiesRewardCalculation.h"
#include "game/practice/DoubleCash.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/practice/GradingPrac.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Level.h"
#include "game/practice/LoadDelayPractice.h"
#include "game/practice/PracticeResultsScore.h"
#include "game/practice/Scene2.h"
#include "game/practice/Showfire.h"
#include "game/practice/Showvideo.h"
#include "game/practice/StrokeCountUp.h"
#include "game/practice/Target_Colour_Change.h"
#include "game/practice/ZoomDown.h"
#include "game/practice/ZoomDownAnimation.h"
#include "game/practice/greenTargetSound.h"
#include "game/practice/practice_manager.h"
#include "game/services/playRewardAdonClick.h"
#include "game/ui/ModifyStaticScriptVariable.h"
#include "game/ui/SceneChange.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/PracticePieces.h"
#include "scenes/pieces/PracticeUi.h"
#include "scenes/pieces/RallyPieces.h"
#include "scenes/pieces/StrokePieces.h"
#include "scenes/templates/BallTemplate.h"

namespace {

using namespace scenes::pieces;
namespace sui = scenes::pieces::ui;

enum class Drill { ForehandArc, BackhandArc, ForehandBackhand, BackhandMidForehand, Block, Random };

/// What one lesson scene has of its own. The target sits where the lesson's returns are aimed
/// (the aim table of the player's return by lesson group), so a clean stroke finds it.
struct LessonSetUp {
    int number;
    Drill drill;
    float launchAngle;    ///< degrees, the forehand and backhand arcs only
    eng::Vec2 target;     ///< (x, z) on the opponent's half
};

constexpr eng::Vec2 kForehandGroupTarget{-0.375f, 1.06f};
constexpr eng::Vec2 kBackhandGroupTarget{0.375f, 1.06f};

const LessonSetUp kLessonSetUps[] = {
    {1, Drill::ForehandArc, 35.0f, kForehandGroupTarget},
    {2, Drill::BackhandArc, 35.0f, kBackhandGroupTarget},
    {3, Drill::ForehandArc, 40.0f, kForehandGroupTarget},
    {4, Drill::BackhandArc, 40.0f, kBackhandGroupTarget},
    {5, Drill::ForehandBackhand, 0.0f, {0.38f, 1.16f}},
    {6, Drill::BackhandMidForehand, 0.0f, {-0.38f, 1.16f}},
    // Step-around: balls to the backhand corner, returned with the forehand.
    {7, Drill::BackhandArc, 38.0f, kForehandGroupTarget},
    {8, Drill::Block, 0.0f, {0.0f, 1.01f}},
    {9, Drill::Random, 0.0f, {0.38f, 1.16f}},
};

const LessonSetUp& setUpOf(int number) { return kLessonSetUps[number - 1]; }

/// The practice target's disc, lying on the table.
const char* const kTargetMesh = "Meshes/PracticeTarget";
void registerTargetMesh() {
    if (eng::Resources::has(kTargetMesh)) return;
    eng::Resources::addGenerator<assets::Mesh>(kTargetMesh, [] {
        // Two rings lying flat (the disc faces +z; turned to face up), a hair above the table.
        const assets::Affine flat = assets::Affine::translation({0, 0.002f, 0}) * assets::Affine::rotationX(-1.5707963f);
        auto mesh = std::make_shared<assets::Mesh>(assets::transformed(assets::makeDisc(0.17f, 40, assets::Colour{0.2f, 0.85f, 0.95f, 1.0f}), flat));
        const assets::Affine inner = assets::Affine::translation({0, 0.004f, 0}) * assets::Affine::rotationX(-1.5707963f);
        assets::appendTransformed(*mesh, assets::makeDisc(0.07f, 32, assets::Colour{1.0f, 1.0f, 1.0f, 1.0f}), inner);
        return mesh;
    });
}

eng::GameObject* createLauncher(eng::Scene& scene, const LessonSetUp& s) {
    const eng::Prefab ball = scenes::makeBallPrefab();
    eng::GameObject* go = scene.createGameObject(objects::kBallLaunchEmpty);
    AngledDrillLauncher* angled = nullptr;
    switch (s.drill) {
        case Drill::ForehandArc: {
            auto* l = go->addComponent<BallLaunchEmpty_FH_E>();
            l->LaunchAngle = s.launchAngle;
            angled = l;
            break;
        }
        case Drill::BackhandArc: {
            auto* l = go->addComponent<BallLaunchEmpty_BH_E>();
            l->LaunchAngle = s.launchAngle;
            angled = l;
            break;
        }
        case Drill::ForehandBackhand: angled = go->addComponent<BallLaunchEmpty_FH_BH>(); break;
        case Drill::BackhandMidForehand: angled = go->addComponent<BallLaunchEmpty_BH_Mid_FH>(); break;
        case Drill::Block: angled = go->addComponent<BallLaunchEmpty_Block>(); break;
        case Drill::Random: angled = go->addComponent<BallLaunchEmpty_Random>(); break;
    }
    angled->PingPongPrefab = ball;
    go->setActive(false);  // the lesson manager starts the drill
    return go;
}

void createTarget(eng::Scene& scene, const LessonSetUp& s) {
    registerTargetMesh();
    // Named "Plane_Target" in every lesson: returns of the target-plane rule go to its side.
    eng::GameObject* target = scene.createGameObject(objects::kPlaneTarget);
    target->transform().setPosition({s.target.x, 0.88f, s.target.y});
    target->addComponent<eng::MeshRenderer>()->setMesh(kTargetMesh);
    // A flat volume over the disc: the returned ball passes through it as it lands.
    auto* box = target->addComponent<eng::BoxCollider>();
    box->setCenter({0, 0.04f, 0});
    box->setSize({0.4f, 0.16f, 0.4f});
    box->setIsTrigger(true);
    target->addComponent<Scored>();
    target->addComponent<Target_Colour_Change>();
    sui::sound(*target, "Sounds/ScoreChime");
    target->addComponent<greenTargetSound>();
}

/// The clock's canvas: time, score, flying label, fire, touch hints.
eng::GameObject* createHud(eng::Scene& scene) {
    eng::Canvas* c = sui::canvas(objects::kCanvasEffects, 20);
    eng::GameObject& hud = c->gameObject();
    hud.setTag(tags::kCanvasEffects);
    eng::Transform& t = hud.transform();
    const eng::Color panelBlue = eng::Color::rgb8(20, 40, 80, 200);
    sui::fill(t, "ClockPanel", {0, 470}, {300, 110}, panelBlue);
    eng::Text* clock = sui::text(t, "Text", {0, 470}, {300, 110}, 72, "00:30");
    sui::sound(clock->gameObject(), "Sounds/ClockTick", true);
    eng::Image* alarm = sui::image(t, "Clock", {-190, 470}, {64, 64}, "Sprites/Icon_Star");
    sui::sound(alarm->gameObject(), "Sounds/FiveSecondsAlarm");
    sui::fill(t, "ScorePanel", {760, 470}, {240, 110}, panelBlue);
    sui::text(t, "ScoreCaption", {760, 395}, {300, 40}, 26, "TARGETS");
    sui::text(t, "Score", {760, 470}, {240, 110}, 72, "0");
    sui::text(t, objects::kScorePivot, {0, 160}, {10, 10}, 10, "");
    eng::Text* label = sui::text(t, "P1", {0, 160}, {200, 100}, 70, "+1", eng::Color::rgb8(120, 255, 140));
    label->setEnabled(false);
    sui::text(t, "Fakefire", {760, 470}, {10, 10}, 10, "");
    eng::Image* fireImage = sui::image(t, "Fire", {620, 470}, {90, 110}, "Sprites/Image_Fire_ Loop_00000");
    auto* fire = fireImage->gameObject().addComponent<Showfire>();
    fire->Video1 = fireImage;
    eng::GameObject* theFire = &sui::image(t, "FireBadge", {760, 330}, {120, 150}, "Sprites/Image_Fire_ Loop_00000")->gameObject();
    theFire->setActive(false);
    auto* clockScript = hud.addComponent<Scene2>();
    clockScript->showfireScript = fire;
    clockScript->TheFire = theFire;
    for (const char* tag : {tags::kTouchBase, tags::kSwungOut}) {
        eng::GameObject* hint = &sui::text(t, tag, {0, -440}, {10, 10}, 10, "")->gameObject();
        hint->setTag(tag);
    }
    createTouchReminder(t);
    // The cheer texts the target triggers.
    sui::text(t, "CheerLeft", {-500, 250}, {500, 80}, 48, "")->gameObject().setTag(tags::kTextCheerLeft);
    sui::text(t, "CheerRight", {500, 250}, {500, 80}, 48, "")->gameObject().setTag(tags::kTextCheerRight);
    return &hud;
}

std::shared_ptr<eng::AnimatorController> popController(const char* name, float fromScale, float seconds) {
    auto c = std::make_shared<eng::AnimatorController>(name);
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->addScaleCurve("", {{0.0f, {fromScale, fromScale, 1}}, {seconds, {1, 1, 1}}});
    c->addState("Pop", clip);
    c->setEntryState("Pop");
    return c;
}

/// The results panel rises in, then brings in the two counts.
std::shared_ptr<eng::AnimatorController> resultsRiseController() {
    auto c = std::make_shared<eng::AnimatorController>("ResultsUp");
    auto clip = std::make_shared<eng::AnimationClip>("ResultsUp");
    clip->addScaleCurve("", {{0.0f, {0.85f, 0.85f, 1}}, {0.3f, {1, 1, 1}}});
    clip->addActiveCurve("TargetsScore", {{0.0f, false}, {0.35f, true}});
    clip->addActiveCurve("SpecialScore", {{0.0f, false}, {0.35f, true}});
    c->addState("Up", clip);
    c->setEntryState("Up");
    return c;
}

/// The entry card's animation: starts the motion picture.
std::shared_ptr<eng::AnimatorController> videoStartController() {
    auto c = std::make_shared<eng::AnimatorController>("EntryCard");
    auto clip = std::make_shared<eng::AnimationClip>("EntryCard");
    clip->addEvent(0.3f, "showvideo");
    clip->addActiveCurve("", {{0.0f, true}, {0.5f, true}});
    c->addState("Card", clip);
    c->setEntryState("Card");
    return c;
}

/// Entry canvas, fade, banner and countdown; returns the lesson manager.
Empty_Start_Prac_Manager* createLessonStart(eng::Scene& scene, const LessonEntry& lesson, eng::GameObject& launcher) {
    eng::Animator* fade = sui::blackBlink();

    eng::GameObject* sounds = scene.createGameObject("Sounds");
    eng::AudioSource* music = sui::sound(*sounds, "Sounds/Music_Practice", true);
    music->setPlayOnAwake(true);
    music->setMute(true);
    // The full stands murmur under the drill, at the level the match's crowd settles to.
    eng::AudioSource* crowd = sui::sound(*sounds, "Sounds/CrowdAmbience", true);
    crowd->setPlayOnAwake(true);
    crowd->setVolume(0.5f);

    eng::Canvas* banners = sui::canvas("BannerCanvas", 40);
    eng::Transform& b = banners->gameObject().transform();
    // The plain banner: the sponsor's board has lettering of its own under the number.
    eng::Image* banner = sui::image(b, "StartBanner", {-1500, 120}, {1000, 180}, "Sprites/Banner_Start");
    sui::text(banner->transform(), "Text", {}, {1000, 180}, 80, lesson.numberLabel);
    auto* manager = scene.createGameObject("PracManager")->addComponent<Empty_Start_Prac_Manager>();
    manager->pracStartCanvasImage = &banner->gameObject();
    manager->CenterPos = &sui::text(b, "BannerCentre", {0, 120}, {10, 10}, 10, "")->gameObject();
    manager->BannerEndPos = &sui::text(b, "BannerEnd", {1500, 120}, {10, 10}, 10, "")->gameObject();
    const char* digits[3] = {"3", "2", "1"};
    eng::GameObject* shown[3];
    for (int i = 0; i < 3; ++i) {
        shown[i] = &sui::text(b, digits[i], {0, 120}, {300, 300}, 220, digits[i])->gameObject();
        shown[i]->setActive(false);
    }
    manager->_Three = shown[0];
    manager->_Two = shown[1];
    manager->_One = shown[2];
    manager->BallLaunchEmptyAI = &launcher;

    // The entry canvas: the lesson's card; a tap anywhere starts.
    eng::Canvas* entry = sui::canvas(objects::kEntryCanvas, 80);
    eng::GameObject& e = entry->gameObject();
    // The countdown's one sound: it beeps on each digit and goes as the drill starts.
    sui::sound(e, "Sounds/Countdown321");
    eng::Transform& et = e.transform();
    eng::Button* start = sui::button(et, "Button", {}, {1920, 1080}, "", nullptr);
    start->gameObject().getComponent<eng::Image>()->color = eng::Color::rgb8(10, 20, 40, 215);
    sui::text(et, "Number", {0, 300}, {1200, 80}, 48, lesson.numberLabel, eng::Color::rgb8(120, 220, 255))->raycastTarget = false;
    sui::text(et, "Title", {0, 200}, {1400, 130}, 100, lesson.panelTitle)->raycastTarget = false;
    sui::text(et, "Description", {0, 0}, {1300, 260}, 38, lesson.description)->raycastTarget = false;
    sui::text(et, "Prompt", {0, -300}, {1200, 90}, 52, "Tap to start", eng::Color::rgb8(255, 220, 90))->raycastTarget = false;
    // The stroke's motion picture plays on the card, started by the card's own animation.
    eng::Image* video = sui::image(et, "Video", {700, -300}, {240, 240}, "Sprites/MotionVector_01__00000");
    video->raycastTarget = false;
    video->gameObject().setTag(tags::kVideo1);
    video->setEnabled(false);
    video->gameObject().addComponent<Showvideo>();
    auto* cardAnim = video->gameObject().addComponent<eng::Animator>();
    cardAnim->setController(videoStartController());
    auto* delay = e.addComponent<LoadDelayPractice>();
    delay->ThisCanvas = &e;
    delay->FadeAnimator = fade;
    delay->_ASfromSounds = music;
    delay->_empty_start_prac_managerScript = manager;
    start->onClick.addCall(delay, "thisCanvasOff");
    return manager;
}

void createForehandTutorial(Empty_Start_Prac_Manager& manager, eng::Transform& ui) {
    const eng::Color hint = eng::Color::rgb8(255, 220, 90);
    eng::GameObject* parts[7] = {};
    // The hints lie over the bright barrier and the opponent: each on a dark plate of its own.
    auto hintOnPlate = [&](const char* name, float y, float width, const char* words) {
        eng::Image* plate = sui::fill(ui, name, {0, y}, {width, 86}, eng::Color::rgb8(10, 20, 40, 215));
        plate->raycastTarget = false;
        sui::text(plate->transform(), "Text", {}, {width - 40, 80}, 50, words, hint)->raycastTarget = false;
        return &plate->gameObject();
    };
    parts[0] = hintOnPlate("TutorReady", 250, 1000, "Hold the paddle on the forehand side");
    parts[1] = hintOnPlate("TutorSwipe", 150, 720, "Swipe up through the ball");
    eng::Image* ripple = sui::image(ui, "TutorRipple", {300, -150}, {160, 160}, "Sprites/TouchRipple");
    parts[2] = &ripple->gameObject();
    eng::Text* title = sui::text(ui, "TutorTitle", {0, 360}, {1400, 110}, 84, "FOREHAND LOOPS");
    parts[4] = &title->gameObject();
    parts[5] = &sui::image(ui, "TutorPaddle", {300, -150}, {150, 150}, "Sprites/Paddle_Base")->gameObject();
    parts[6] = &sui::image(ui, "TutorArrow", {300, 0}, {110, 110}, "Sprites/Icon_Back")->gameObject();
    parts[6]->transform().setLocalEulerAngles({0, 0, -90});
    parts[0]->setActive(false);
    parts[1]->setActive(false);
    ripple->setEnabled(false);
    title->setEnabled(false);
    for (size_t i = 0; i < manager.tutorial23.size(); ++i) manager.tutorial23[i] = parts[i];
}

void createBackhandCoach(eng::Transform& ui) {
    auto tagged = [](eng::Graphic* g, const char* tag) {
        g->gameObject().setTag(tag);
        g->setEnabled(false);
        return &g->gameObject();
    };
    tagged(sui::image(ui, "CoachHead", {-650, 150}, {220, 220}, "Sprites/Legend_01"), tags::kCoachHead);
    tagged(sui::text(ui, "TutorTitle", {0, 360}, {1400, 110}, 84, "BACKHAND LOOPS"), tags::kTutorTitle);
    eng::GameObject* ball = eng::ui::createElement("TutorBall", ui, {-250, 0}, {80, 80});
    ball->setTag(tags::kTutorBallBH);
    sui::image(ball->transform(), "Mesh", {}, {80, 80}, "Sprites/GameBall_Filled")->setEnabled(false);
    auto* ballAnim = ball->addComponent<eng::Animator>();
    ballAnim->setController(popController("TutorBallPulse", 0.7f, 0.5f));
    ballAnim->setEnabled(false);
    tagged(sui::image(ui, "TutorPaddle", {-250, -180}, {150, 150}, "Sprites/Paddle_Base"), tags::kTutorPaddleBH);
    eng::GameObject* hand = eng::ui::createElement("TutorHand", ui, {-250, -300}, {120, 120});
    hand->setTag(tags::kTutorHandBH);
    auto* handAnim = hand->addComponent<eng::Animator>();
    handAnim->setController(popController("TutorHandPulse", 0.8f, 0.4f));
    handAnim->setEnabled(false);
    tagged(sui::image(hand->transform(), "Ripple", {}, {120, 120}, "Sprites/TouchRipple"), tags::kTutorHandBHChild);
    eng::GameObject* arrow = tagged(sui::image(ui, "SwipeArrow", {-250, -60}, {110, 110}, "Sprites/Icon_Back"), tags::kSwipeArrow);
    arrow->transform().setLocalEulerAngles({0, 0, -90});  // the back arrow turned to point up
    tagged(sui::fill(ui, "Bubble", {-100, 200}, {860, 170}, eng::Color::rgb8(250, 250, 245, 235)), tags::kBubbleCoachTalk);
    tagged(sui::text(ui, "Speech", {-100, 200}, {840, 160}, 40, "Draw the paddle in front of your chest,\nthen swipe up and out.",
                     eng::Color::rgb8(20, 30, 50)),
           tags::kCoachSpeech);
}

void createTimesUpAndResults(const LessonEntry& lesson) {
    eng::Canvas* timesUp = sui::canvas("TimesUpCanvas", 60, false);
    timesUp->gameObject().setTag(tags::kTimesUp);
    eng::Transform& tu = timesUp->gameObject().transform();
    sui::fill(tu, "Shade", {}, {1920, 1080}, eng::Color::rgb8(0, 0, 0, 140))->raycastTarget = false;
    sui::text(tu, "TimesUpText", {0, 80}, {1400, 200}, 160, "TIME'S UP!", eng::Color::rgb8(255, 220, 90));
    sui::text(tu, "TapText", {0, -120}, {1200, 80}, 50, "Tap to see your results");

    eng::Canvas* results = sui::canvas(objects::kCanvasResults, 70, false);
    eng::Transform& rt = results->gameObject().transform();
    eng::Image* bg = sui::fill(rt, "Image_Results_BG", {}, {1920, 1080}, eng::Color::rgb8(14, 30, 60, 240));
    auto* rise = bg->gameObject().addComponent<eng::Animator>();
    rise->setController(resultsRiseController());
    rise->setEnabled(false);
    eng::Transform& p = bg->transform();
    sui::text(p, "Title", {0, 400}, {1400, 110}, 84, lesson.panelTitle);
    sui::text(p, "TargetsCaption", {-420, 230}, {600, 70}, 44, "Targets hit");
    eng::Text* targets = sui::text(p, "TargetsScore", {-420, 140}, {300, 110}, 90, "0");
    auto* first = targets->gameObject().addComponent<PracticeResultsScore>();
    sui::text(p, "SpecialCaption", {-420, 20}, {600, 70}, 44, "Special strokes");
    eng::Text* special = sui::text(p, "SpecialScore", {-420, -70}, {300, 110}, 90, "0");
    auto* second = special->gameObject().addComponent<PracticeSpecScore>();
    second->scriptPracticeResultScoore = first;
    // The counts start when the panel's rise brings them in.
    targets->gameObject().setActive(false);
    special->gameObject().setActive(false);
    sui::text(p, "GradeCaption", {380, 230}, {500, 70}, 44, "Grade");
    eng::Text* grade = sui::text(p, "GradeLetter", {380, 60}, {300, 200}, 170, "", eng::Color::rgb8(255, 220, 90));
    eng::GameObject& g = grade->gameObject();
    g.addComponent<GradingPrac>();
    auto* zoomAnim = g.addComponent<eng::Animator>();
    zoomAnim->setController(popController("GradeZoom", 3.0f, 0.6f));
    zoomAnim->setEnabled(false);
    auto* zoom = g.addComponent<ZoomDownAnimation>();
    zoom->scriptSpecScoreCount = second;
    grade->setEnabled(false);
    // The lesson reward, counted up once the grade is in; it also switches the buttons below.
    sui::image(p, "IconCash", {130, -170}, {70, 70}, "Sprites/Icon_Cash");
    sui::image(p, "IconCookies", {440, -170}, {70, 70}, "Sprites/Icon_Cookie");
    // Left-aligned beside their icons, so a doubled "350(2x)" grows away from the icon.
    eng::Text* cashLabel = sui::text(p, "TextCash", {280, -170}, {200, 70}, 48, "", eng::Color::rgb8(120, 255, 140));
    cashLabel->alignment = eng::TextAnchor::MiddleLeft;
    eng::GameObject& cashText = cashLabel->gameObject();
    cashText.setTag(tags::kTextCash);
    auto* cash = cashText.addComponent<CashRewardCalculation>();
    cash->scriptGradingPrac = g.getComponent<GradingPrac>();
    cash->scriptZoomDownAnim = zoom;
    cashText.addComponent<DoubleCash>();
    eng::Text* cookiesLabel = sui::text(p, "TextCookies", {580, -170}, {200, 70}, 48, "", eng::Color::rgb8(255, 200, 120));
    cookiesLabel->alignment = eng::TextAnchor::MiddleLeft;
    eng::GameObject& cookiesText = cookiesLabel->gameObject();
    cookiesText.setTag(tags::kTextCookies);
    cookiesText.addComponent<CookiesRewardCalculation>()->scriptCashRewardCalc = cash;
    cookiesText.addComponent<DoubleCookies>();
    // Doubling the reward through a rewarded advertisement: off until the reward is counted.
    const struct {
        const char* name;
        const char* tag;
        float x;
        int choice;
    } doubles[] = {{"Button Double Cash", tags::kButtonDoubleCash, 230, 1}, {"Button Double Cookies", tags::kButtonDoubleCookies, 530, 2}};
    for (const auto& d : doubles) {
        eng::Button* b = sui::button(p, d.name, {d.x, -250}, {260, 80}, "x2", "Sprites/Button_Purple", 36);
        b->gameObject().setTag(d.tag);
        b->setInteractable(false);
        // A lesson has no ads manager: the button keeps its own choice, 1 cash or 2 cookies.
        auto* offer = b->gameObject().addComponent<playRewardAdonClick>();
        offer->CashOrCookies = d.choice;
        b->onClick.addCall(offer, "PlayRewardAdOnClick");
    }

    // Retry reloads this lesson, Return goes home, Next goes on to the next lesson.
    struct Btn {
        const char* name;
        float x;
        const char* caption;
        const char* sprite;
        std::string scene;
    } buttons[] = {{"Button Retry", -500, "Retry", "Sprites/Button_Blue", lesson.scene},
                   {"Button Return", 0, "Return", "Sprites/Button_Grey", scenes::kStartMenu},
                   {"Button Next", 500, "Next", "Sprites/Button_Green",
                    lesson.number < LessonCatalogue::kCount ? LessonCatalogue::byNumber(lesson.number + 1)->scene : scenes::kStartMenu}};
    for (const Btn& b : buttons) {
        eng::Button* btn = sui::button(p, b.name, {b.x, -380}, {420, 130}, b.caption, b.sprite);
        auto* change = btn->gameObject().addComponent<SceneChange>();
        change->screenName = b.scene;
        btn->onClick.addCall(change, "LoadScene");
        if (std::string_view(b.caption) == "Next") btn->gameObject().setTag(tags::kButtonNext);
    }
}

/// The panels and buttons a lesson finds by path, which belong to other screens.
void createLessonFrame() {
    eng::Canvas* gameTexts = sui::canvas("GameTextCanvas", 15, false);
    gameTexts->gameObject().setTag(tags::kGameTextCanvas);
    eng::Text* instructions = sui::text(gameTexts->gameObject().transform(), "Instructions", {0, -470}, {1400, 70}, 40,
                                        "Swipe up through the ball onto the target");
    instructions->gameObject().setTag(tags::kInstructions);

    eng::Canvas* tips = sui::canvas("CanvasTipsButton", 31, false);
    tips->gameObject().setTag(tags::kCanvasTipsButton);
    createTipsButton(tips->gameObject().transform(), 1)->gameObject().getComponentInChildren<eng::Text>()->setEnabled(false);

    sui::canvas(objects::kManeuverCanvasObject, 12);
    // The settings canvas stays hidden in a lesson; the lesson presses its lesson button.
    eng::Canvas* settings = sui::canvas(objects::kSettingsCanvas, 50, false);
    eng::GameObject* panel4 = eng::ui::createElement("Panel4", settings->gameObject().transform(), {}, {800, 600});
    sui::button(panel4->transform(), "Button4", {}, {400, 120}, "Practice", "Sprites/Button_Grey");
}

void buildLesson(eng::Scene& scene, int number) {
    const LessonEntry& lesson = *LessonCatalogue::byNumber(number);
    const LessonSetUp& s = setUpOf(number);
    createCourt(scene);
    createMatchCamera(scene);
    createSceneKindMarker(scene)->Practice_Scene = true;
    createDepthMarkers(scene);
    createRallyManagers(scene);
    createAimPointsAndServeCubes(scene);
    createOpponent(scene);  // before the paddle, whose hit triggers hold the return plane
    eng::GameObject* holder = createPlayerPaddle(scene);
    makePracticePaddle(scene, *holder);
    holder->getComponent<InputControls4StadiumV>()->setEnabled(false);  // live from the drill's start
    // A lesson ball flies past the opponent: the return plane's wall stays off.
    scene.findWithTag(tags::kPlaneAI)->getComponent<eng::BoxCollider>()->setEnabled(false);
    createPracticeCamera(scene, false);

    createTagged(scene, "Practice_Manager", tags::kPracticeManager, {})->addComponent<practice_manager>();
    scene.createGameObject("StaticScriptMarker")->addComponent<ModifyStaticScriptVariable>();  // home from a lesson
    createTagged(scene, "Level", tags::kLevel, {})->addComponent<Level>()->level = number;
    eng::GameObject* launcher = createLauncher(scene, s);
    createTarget(scene, s);

    createLessonFrame();
    createPracticePause(scene, {-860, 470}, true);
    eng::GameObject* hud = createHud(scene);
    createStrokeDetector(scene, hud->transform(), eng::Color::rgb8(255, 220, 90));
    Empty_Start_Prac_Manager* manager = createLessonStart(scene, lesson, *launcher);
    eng::Canvas* tutorial = sui::canvas("TutorialCanvas", 35);
    if (lesson.scene == std::string_view(scenes::kP1)) createForehandTutorial(*manager, tutorial->gameObject().transform());
    if (lesson.scene == std::string_view(scenes::kPBH)) createBackhandCoach(tutorial->gameObject().transform());
    createTimesUpAndResults(lesson);
    eng::ui::createEventSystem();
}

template <int N> void buildLessonN(eng::Scene& scene) { buildLesson(scene, N); }

}  // namespace

TT_SCENE(scenes::kP1, buildLessonN<1>);
TT_SCENE(scenes::kPBH, buildLessonN<2>);
TT_SCENE(scenes::kP1II, buildLessonN<3>);
TT_SCENE(scenes::kPBHII, buildLessonN<4>);
TT_SCENE(scenes::kPFHBH, buildLessonN<5>);
TT_SCENE(scenes::kPBHMidFH, buildLessonN<6>);
TT_SCENE(scenes::kPStepAroundFH, buildLessonN<7>);
TT_SCENE(scenes::kPBlock, buildLessonN<8>);
TT_SCENE(scenes::kPRandom, buildLessonN<9>);
