/*
 * Runs a timed practice round: the clock, the score and the hand-over to the results. starttimer
 * sets countdowni to 1, update counts secondi down against game time, and after zero
 * WaitForSeconds clears the play objects and ShowTimesUp follows half a second later. A touch
 * after kResultsAfter then leads to WaitForSecondsResults. Separately, p1move starts the label
 * flight that goes with a new point. awake must run first, as it fills the references and
 * BlockScene.
 */
#include "game/practice/Scene2.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/services/AdMediation.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Showfire.h"

namespace {
eng::Canvas* canvasOf(eng::GameObject* go) { return go ? go->getComponent<eng::Canvas>() : nullptr; }
void enableCanvasTagged(const char* tag, bool on) {
    if (eng::Canvas* c = canvasOf(eng::GameObject::findWithTag(tag))) c->setEnabled(on);
}
}  // namespace

Scene2::Scene2() {
    TT_OP(Scene2, starttimer);
    TT_OP(Scene2, p1move);
    TT_OP(Scene2, AddScoreAfterSplitSec);
    TT_OP(Scene2, WaitForSeconds);
    TT_OP(Scene2, ShowTimesUp);
    TT_OP(Scene2, WaitForSecondsResults);
    TT_OP(Scene2, goback);
}

Scene2* Scene2::find() {
    eng::GameObject* go = eng::GameObject::find(objects::kCanvasEffects);
    return go ? go->getComponent<Scene2>() : nullptr;
}

void Scene2::awake() {
    auto textAt = [](const char* path) -> eng::Text* {
        eng::GameObject* go = eng::GameObject::find(path);
        return go ? go->getComponent<eng::Text>() : nullptr;
    };
    // References assigned in set-up win; only those still empty are looked up by name.
    if (!timer) timer = textAt(objects::kClockText);
    if (!Score) Score = textAt(objects::kClockScore);
    if (!P1) P1 = eng::GameObject::find(objects::kClockLabel);
    if (!fire) fire = eng::GameObject::find(objects::kClockFire);
    if (!AS) {
        if (eng::GameObject* clock = eng::GameObject::find(objects::kClockAlarm)) AS = clock->getComponent<eng::AudioSource>();
    }
    if (!AS59To5) {
        if (eng::GameObject* t = eng::GameObject::find(objects::kClockText)) AS59To5 = t->getComponent<eng::AudioSource>();
    }
    if (!ResultsImageAnimator) {
        if (eng::GameObject* bg = eng::GameObject::find(objects::kResultsImageBG)) ResultsImageAnimator = bg->getComponent<eng::Animator>();
    }
    if (Showfire* f = showfireScript.get()) f->showfire();
    BlockScene = eng::SceneManager::activeSceneName() == scenes::kPBlock;
    countdowni = 0;
}

void Scene2::starttimer() {
    // A start during a running round is ignored, as it would reset the clock; after zero
    // countdowni is 0 again and a new start works.
    if (countdowni != 0) return;
    countdowni = 1;
    timeloop = 1;
    secondi = countdownsecond;
    currenttime = eng::Time::time();
    Shooting = true;
}

// Pads a single digit, so 7 shows as 00:07. There is no minutes part: 75 would show as 00:75.
void Scene2::showSeconds() {
    if (eng::Text* t = timer.get()) t->text = (secondi < 10 ? "00:0" : "00:") + std::to_string(secondi);
}

void Scene2::update() {
    const float now = eng::Time::time();
    if (countdowni == 1) {
        bool tick = true;
        if (eng::Input::getKeyDown(eng::Key::S)) {
            // The S key shortens the round: the clock goes on from 2 and reaches zero after two
            // more ticks.
            secondi = 2;
        } else if (secondi < 1) {
            if (eng::Text* t = timer.get()) t->text = "00:00";
            countdowni = 0;
            onzerotime = now;
            if (Shooting) invoke("WaitForSeconds", 0.2f);
            tick = false;
        }
        // timeloop numbers the next tick, due at currenttime + 1, + 2 and so on, so small frame
        // delays do not add up. After a long frame, each update makes up one tick.
        if (tick && now - currenttime >= static_cast<float>(timeloop)) {
            secondi -= 1;
            showSeconds();
            timeloop += 1;
            // A true playedOnce means the sound is still to be played; clearing it keeps later
            // ticks from restarting AS59To5.
            if (secondi >= 6 && playedOnce) {
                if (AS59To5) AS59To5->play();
                playedOnce = false;
            }
            if (secondi == 5 && AS) AS->play();
        }
    }
    // The wait since onzerotime keeps a touch left over from play from opening the results at
    // once.
    if (countdowni == 0 && now - onzerotime > kResultsAfter && Shooting &&
        (eng::Input::getTouchCount() > 0 || eng::Input::getKeyDown(eng::Key::Space))) {
        if (playAdOnce) {
            eng::AdMediation& ads = eng::AdMediation::get();
            if (ads.isInterstitialReady(placements::kMediationInterstitial)) ads.showInterstitial(placements::kMediationInterstitial);
            // Cleared even when no advert was ready, so there is only one try.
            playAdOnce = false;
        }
        invoke("WaitForSecondsResults", 0.2f);
    }
    if (p1movei == 1) flyLabel();
    if (eng::Text* s = Score.get()) s->text = std::to_string(score);
}

void Scene2::flyLabel() {
    eng::GameObject* label = P1.get();
    eng::GameObject* pivot = eng::GameObject::find(objects::kScorePivot);
    if (p1moveloop < 1.0f) {
        if (label && pivot && fire) {
            const eng::Vec3 s = pivot->transform().position(), f = fire->transform().position();
            // Linear path from pivot to fire: at p1moveloop 0.5 the label is halfway.
            label->transform().setPosition(s + (f - s) * p1moveloop);
        }
        p1moveloop += kLabelStep;
        // Each step ending above 0.97 adds a point, so the points per flight depend on kLabelStep:
        // steps of 0.3 end at 0.9 and 1.2 and give one, steps of 0.33 end at 0.99 and 1.32 and
        // give two.
        if (p1moveloop > 0.97f && !BlockScene) score += 1;
        if (score > 10 && TheFire) TheFire->setActive(true);
        return;
    }
    if (label) {
        if (auto* t = label->getComponent<eng::Text>()) t->setEnabled(false);
        if (pivot) label->transform().setPosition(pivot->transform().position());
    }
    p1movei = 0;
}

// A call while the label is flying starts the flight over from the pivot.
void Scene2::p1move() {
    p1movei = 1;
    p1moveloop = 0;
    if (eng::GameObject* label = P1.get()) {
        if (eng::GameObject* pivot = eng::GameObject::find(objects::kScorePivot)) label->transform().setPosition(pivot->transform().position());
        if (auto* t = label->getComponent<eng::Text>()) t->setEnabled(true);
    }
    // In the block lesson the point comes from this delayed call, because flyLabel adds none
    // there.
    if (BlockScene) invoke("AddScoreAfterSplitSec", 0.9f);
}

void Scene2::AddScoreAfterSplitSec() { score += 1; }

// Each object is looked up and checked on its own, so a lesson lacking one still has the others
// switched off.
void Scene2::WaitForSeconds() {
    BallLaunchEmptyAI = eng::GameObject::find(objects::kBallLaunchEmpty);
    if (BallLaunchEmptyAI) BallLaunchEmptyAI->setActive(false);
    if (eng::GameObject* pause = eng::GameObject::find(objects::kPauseButton)) pause->setActive(false);
    const std::string& scene = eng::SceneManager::activeSceneName();
    if (scene != scenes::kP1 && scene != scenes::kPBH) enableCanvasTagged(tags::kCanvasTipsButton, false);
    if (eng::GameObject* holder = eng::GameObject::findWithTag(tags::kCameraHolder)) {
        if (auto* cam = holder->getComponent<AutoCam>()) {
            cam->setEnabled(true);
            cam->_AnticipatedMSPos.x = 0;
        }
    }
    if (eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat)) bat->setActive(false);
    if (eng::Canvas* c = canvasOf(eng::GameObject::find(objects::kManeuverCanvasObject))) c->setEnabled(false);
    for (const char* tag : {tags::kTouchBase, tags::kSwungOut})
        if (eng::GameObject* go = eng::GameObject::findWithTag(tag)) go->setActive(false);
    invoke("ShowTimesUp", 0.5f);
    pauseTicks();
}

void Scene2::pauseTicks() {
    if (AS59To5) AS59To5->pause();
}

void Scene2::ShowTimesUp() { enableCanvasTagged(tags::kTimesUp, true); }

void Scene2::WaitForSecondsResults() {
    enableCanvasTagged(tags::kTimesUp, false);
    // With this component disabled update stops, so later touches cannot queue the results again.
    setEnabled(false);
    if (eng::Canvas* c = canvasOf(eng::GameObject::find(objects::kCanvasResults))) c->setEnabled(true);
    if (ResultsImageAnimator) ResultsImageAnimator->setEnabled(true);
}

void Scene2::goback() { eng::SceneManager::loadScene("1"); }
