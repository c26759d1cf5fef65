#include "game/practice/Empty_Start_Prac_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

Empty_Start_Prac_Manager::Empty_Start_Prac_Manager() {
    TT_OP(Empty_Start_Prac_Manager, getStart);
    TT_OP(Empty_Start_Prac_Manager, turnOnCanAnimateCanvas);
    TT_OP(Empty_Start_Prac_Manager, Play321Sounds);
}

bool Empty_Start_Prac_Manager::inStandardMatch() { return eng::SceneManager::activeSceneName() == scenes::kStandardMatch; }

void Empty_Start_Prac_Manager::start() {
    BatMeHolder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    if (BatMeHolder) _InputControlsScript = BatMeHolder->getComponent<InputControls4StadiumV>();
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
    const eng::Vec2 next = eng::Vec2::lerp({at.x, at.y}, {goal.x, goal.y}, eng::Time::deltaTime() * kBannerRate);
    t.setPosition({next.x, next.y, 0.0f});
    return eng::Vec2::distance(next, {goal.x, goal.y}) < reach;
}

eng::Routine Empty_Start_Prac_Manager::ShiftCanvas() {
    if (phaseOne && slideBanner(CenterPos.get(), kCentreReached)) {
        phaseOne = false;
        phaseTwo = true;
    }
    if (phaseTwo && slideBanner(BannerEndPos.get(), kEndReached)) {
        phaseTwo = false;
        if (pracStartCanvasImage) pracStartCanvasImage->setActive(false);
        if (_Three) _Three->setActive(true);
        invoke("Play321Sounds", 0.0f);
        phaseThree = true;
    }
    if (!phaseThree) co_return;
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
    canAnimateCanvas = false;
    afterCountdown();
}

void Empty_Start_Prac_Manager::afterCountdown() {
    const std::string& scene = eng::SceneManager::activeSceneName();
    if (scene == scenes::kP1 || scene == scenes::kPBH) {
        eng::Log::warning("Empty_Start_Prac_Manager: the tutorial of \"", scene, "\" is part of the lesson flow, not built here");
        return;
    }
    if (BallLaunchEmptyAI)
        BallLaunchEmptyAI->setActive(true);
    else
        eng::Log::error("Empty_Start_Prac_Manager: no BallLaunchEmptyAI to start");
    if (!inStandardMatch())
        eng::Log::warning("Empty_Start_Prac_Manager: the start-of-drill step of \"", scene, "\" is part of the lesson flow, not built here");
}
