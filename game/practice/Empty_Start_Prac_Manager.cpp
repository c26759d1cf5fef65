/*
 * Runs the opening of a lesson or stadium match as a chain of timed steps. getStart sets
 * canAnimateCanvas after a short delay, and update then starts ShiftCanvas every frame. The phase
 * flags are shared by those routines and decide which of them slides the banner and which single
 * one runs the countdown. afterCountdown then chooses by scene between a tutorial and an immediate
 * ball launch, and in lessons startOfDrill hands control to the player.
 */
#include "game/practice/Empty_Start_Prac_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Scene2.h"
#include "game/practice/ShowMesh.h"

namespace {
using practice::showMesh;
void show(const char* tag, bool on) { showMesh(eng::GameObject::findWithTag(tag), on); }
/// "The mesh among its children": the first child's.
void showFirstChildMesh(eng::GameObject* go, bool on) {
    if (go && go->transform().childCount() > 0) showMesh(&go->transform().child(0)->gameObject(), on);
}
void enableAnimator(eng::GameObject* go, bool on) {
    if (go)
        if (auto* a = go->getComponent<eng::Animator>()) a->setEnabled(on);
}
void enableText(eng::GameObject* go, bool on) {
    if (go)
        if (auto* t = go->getComponentInChildren<eng::Text>(true)) t->setEnabled(on);
}
void enableCanvasTagged(const char* tag) {
    if (eng::GameObject* go = eng::GameObject::findWithTag(tag))
        if (auto* c = go->getComponent<eng::Canvas>()) c->setEnabled(true);
}
}  // namespace

Empty_Start_Prac_Manager::Empty_Start_Prac_Manager() {
    // Two of these, turnOnCanAnimateCanvas and Play321Sounds, are called below through invoke by
    // name, so the strings there must follow a rename.
    TT_OP(Empty_Start_Prac_Manager, getStart);
    TT_OP(Empty_Start_Prac_Manager, turnOnCanAnimateCanvas);
    TT_OP(Empty_Start_Prac_Manager, Play321Sounds);
}

// The legend matches are stadium matches too (their set-up turns the banner off): no lesson here.
bool Empty_Start_Prac_Manager::inStandardMatch() {
    const std::string& scene = eng::SceneManager::activeSceneName();
    return scene == scenes::kStandardMatch || legends::rungOfScene(scene);
}

void Empty_Start_Prac_Manager::awake() {
    if (inStandardMatch()) return;
    if (eng::GameObject* go = eng::GameObject::find(objects::kSettingsLessonButton))
        if (auto* b = go->getComponent<eng::Button>()) b->press();
}

void Empty_Start_Prac_Manager::start() {
    BatMeHolder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    if (BatMeHolder) _InputControlsScript = BatMeHolder->getComponent<InputControls4StadiumV>();
    // A match starts its own banner here and skips the lesson lookups; in a lesson, start does not
    // call getStart.
    if (inStandardMatch()) {
        getStart();
        return;
    }
    if (eng::GameObject* bg = eng::GameObject::find(objects::kResultsImageBG)) ResultsImageAnimator = bg->getComponent<eng::Animator>();
    if (eng::GameObject* pause = eng::GameObject::findWithTag(tags::kPauseCanvas)) {
        _PauseBttn = pause->getComponentInChildren<eng::Button>(true);
        if (_PauseBttn) _PauseBttn->setInteractable(false);
    }
    if (eng::GameObject* entry = eng::GameObject::find(objects::kEntryCanvas)) AS321 = entry->getComponent<eng::AudioSource>();
}

void Empty_Start_Prac_Manager::update() {
    // A fresh routine each frame gives the banner its next slide step; once the countdown has
    // begun, the extra routines return without effect.
    if (canAnimateCanvas) startRoutine(ShiftCanvas());
}

void Empty_Start_Prac_Manager::getStart() { invoke("turnOnCanAnimateCanvas", kStartDelay); }

void Empty_Start_Prac_Manager::turnOnCanAnimateCanvas() { canAnimateCanvas = true; }

void Empty_Start_Prac_Manager::Play321Sounds() {
    if (inStandardMatch()) return;
    if (AS321) AS321->play();
}

bool Empty_Start_Prac_Manager::slideBanner(eng::GameObject* marker, float reach) {
    eng::GameObject* banner = pracStartCanvasImage.get();
    if (!banner || !marker) return true;  // nothing to slide: go straight on
    eng::Transform& t = banner->transform();
    const eng::Vec3 at = t.position();
    const eng::Vec3 goal = marker->transform().position();
    // The step is a share of the remaining distance, so the banner slows as it nears the marker:
    // at 60 frames per second the factor is 12 / 60 = 0.2, and a gap of 1000 pixels shrinks to
    // 800.
    const eng::Vec2 next = eng::Vec2::lerp({at.x, at.y}, {goal.x, goal.y}, eng::Time::deltaTime() * kBannerRate);
    t.setPosition({next.x, next.y, 0.0f});
    return eng::Vec2::distance(next, {goal.x, goal.y}) < reach;
}

eng::Routine Empty_Start_Prac_Manager::ShiftCanvas() {
    if (phaseOne && slideBanner(CenterPos.get(), kCentreReached)) {
        phaseOne = false;
        phaseTwo = true;
    }
    // Tested in the same pass that ends phase one, so the banner moves on from the centre without
    // a pause.
    if (phaseTwo && slideBanner(BannerEndPos.get(), kEndReached)) {
        phaseTwo = false;
        if (pracStartCanvasImage) pracStartCanvasImage->setActive(false);
        if (_Three) _Three->setActive(true);
        invoke("Play321Sounds", 0.0f);
        phaseThree = true;
    }
    if (!phaseThree) co_return;
    // Cleared before the first wait so that the routines update starts in the following frames
    // return at the test above; otherwise each would run a countdown of its own.
    phaseThree = false;
    phaseFour = true;
    co_await eng::waitRealtime(kDigitSeconds);
    phaseFour = false;
    if (_Three) _Three->setActive(false);
    if (_Two) _Two->setActive(true);
    phaseFive = true;
    co_await eng::waitRealtime(kDigitSeconds);
    phaseFive = false;
    if (_Two) _Two->setActive(false);
    if (_One) _One->setActive(true);
    co_await eng::waitRealtime(kDigitSeconds);
    if (_One) _One->setActive(false);
    // Stops update from starting more routines; it stays set through the digits, when the cleared
    // phase flags hold those routines back.
    canAnimateCanvas = false;
    afterCountdown();
}

void Empty_Start_Prac_Manager::afterCountdown() {
    const std::string& scene = eng::SceneManager::activeSceneName();
    // These two scenes return early because their routines activate the ball launcher and call
    // startOfDrill themselves, after the coaching.
    if (scene == scenes::kP1) {
        startRoutine(forehandTutorial());
        return;
    }
    if (scene == scenes::kPBH) {
        startRoutine(backhandCoach());
        return;
    }
    if (BallLaunchEmptyAI)
        BallLaunchEmptyAI->setActive(true);
    else
        eng::Log::error("Empty_Start_Prac_Manager: no BallLaunchEmptyAI to start");
    // The match needs just the launcher; the clock, tips and pause button belong to the lesson.
    if (inStandardMatch()) return;
    startOfDrill();
    enableCanvasTagged(tags::kCanvasTipsButton);
    enableText(eng::GameObject::findWithTag(tags::kButtonTips), true);
}

void Empty_Start_Prac_Manager::startOfDrill() {
    // Lifts the lock that start put on the button, so a lesson cannot be paused from it during the
    // banner, countdown or coaching.
    if (_PauseBttn) _PauseBttn->setInteractable(true);
    enableCanvasTagged(tags::kGameTextCanvas);
    if (Scene2* clock = Scene2::find())
        clock->starttimer();
    else
        eng::Log::error("Empty_Start_Prac_Manager: no practice clock on \"", objects::kCanvasEffects, "\"");
    if (_InputControlsScript) _InputControlsScript->setEnabled(true);
}

eng::Routine Empty_Start_Prac_Manager::forehandTutorial() {
    // Both lambdas are locals of the routine and live in its frame, so activate's reference to el
    // stays valid across the waits. The waits add up to 9.8 real seconds before the first ball is
    // released.
    auto el = [this](size_t i) { return tutorial23[i].get(); };
    auto activate = [&](size_t i, bool on) {
        if (eng::GameObject* go = el(i)) go->setActive(on);
    };
    enableText(el(4), true);
    co_await eng::waitRealtime(0.4f);
    activate(0, true);
    co_await eng::waitRealtime(6.0f);
    activate(1, true);
    showMesh(el(2), true);
    co_await eng::waitRealtime(2.0f);
    activate(0, false);
    co_await eng::waitRealtime(0.4f);
    showMesh(el(2), false);
    activate(6, false);
    co_await eng::waitRealtime(0.4f);
    activate(5, false);
    co_await eng::waitRealtime(0.4f);
    enableText(el(4), false);
    activate(1, false);
    co_await eng::waitRealtime(0.2f);
    if (BallLaunchEmptyAI) BallLaunchEmptyAI->setActive(true);
    startOfDrill();
}

// The arguments are bare pointers read again after several waits, so callers must pass strings
// that outlive the routine, such as literals. Objects are shown one after another, held for 3
// seconds with the arrow and speech, then hidden; the whole run takes 7.4 real seconds.
eng::Routine Empty_Start_Prac_Manager::coachSequence(const char* ball, const char* paddle, const char* hand,
                                                     const char* handChild) {
    show(tags::kCoachHead, true);
    co_await eng::waitRealtime(0.2f);
    show(tags::kTutorTitle, true);
    co_await eng::waitRealtime(0.4f);
    // Looked up once and used until the clean-up below, so the object has to stay alive for the
    // whole sequence.
    eng::GameObject* tutorBall = eng::GameObject::findWithTag(ball);
    showFirstChildMesh(tutorBall, true);
    co_await eng::waitRealtime(0.4f);
    show(paddle, true);
    co_await eng::waitRealtime(0.2f);
    enableAnimator(tutorBall, true);
    co_await eng::waitRealtime(1.0f);
    if (tutorBall) tutorBall->sendMessage("setFHBallRippleActive");
    co_await eng::waitRealtime(0.5f);
    show(handChild, true);
    eng::GameObject* tutorHand = eng::GameObject::findWithTag(hand);
    if (tutorHand) tutorHand->sendMessage("setFHBallRippleActive");
    co_await eng::waitRealtime(0.5f);
    show(tags::kSwipeArrow, true);
    enableAnimator(tutorHand, true);
    show(tags::kBubbleCoachTalk, true);
    show(tags::kCoachSpeech, true);
    co_await eng::waitRealtime(3.0f);
    show(tags::kSwipeArrow, false);
    enableAnimator(tutorHand, false);
    show(handChild, false);
    showFirstChildMesh(tutorBall, false);
    enableAnimator(tutorBall, false);
    show(paddle, false);
    // Both objects were sent the ripple message above, so both get the one that ends it; either
    // may be absent.
    for (eng::GameObject* go : {tutorHand, tutorBall})
        if (go) go->sendMessage("setRippleFalse");
    show(tags::kBubbleCoachTalk, false);
    show(tags::kCoachSpeech, false);
    co_await eng::waitRealtime(1.0f);
    show(tags::kCoachHead, false);
    co_await eng::waitRealtime(0.2f);
    show(tags::kTutorTitle, false);
    if (BallLaunchEmptyAI) BallLaunchEmptyAI->setActive(true);
}

eng::Routine Empty_Start_Prac_Manager::backhandCoach() {
    // Waiting for the inner routine keeps the clock, pause button and paddle input off until the
    // coach has gone; the ball launcher is already active by then, as coachSequence switches it on
    // last.
    co_await eng::waitFor(startRoutine(coachSequence(tags::kTutorBallBH, tags::kTutorPaddleBH, tags::kTutorHandBH, tags::kTutorHandBHChild)));
    startOfDrill();
}

eng::Routine Empty_Start_Prac_Manager::legacyP1Tutorial() {
    co_await eng::waitFor(startRoutine(coachSequence("Tutor_Ball_FH", "Tutor_Paddle_FH", "Tutor_Hand_FH", "Tutor_Hand_FH(Child)")));
}
