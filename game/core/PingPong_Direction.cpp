#include "game/core/PingPong_Direction.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/core/slowMoMod.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/HitCountDisplay.h"

namespace {
/// A return taken at or behind this z is taken behind the end of the table.
constexpr float kBehindEndZ = -1.67f;
/// A ball coming to the player is slowed down past this z.
constexpr float kSlowMotionZ = -1.0f;
constexpr float kSlowMotionScale = 0.5f;
/// An anticipated landing point of the opponent's paddle nearer the net than this is a short ball.
constexpr float kDropShotAnticipatedZ = 0.8f;
constexpr float kReturnVolumeOverTable = 0.005f;
constexpr float kReturnVolumeBehindEnd = 0.05f;
constexpr float kTopSpinPitch = 0.2f;

/// The tips button keeps its own colour state, so it is the one to decide: it shows the
/// reminder when its `Color` is 1. No tips button, no reminder.
void remindIfTipsOn() {
    if (eng::GameObject* tips = eng::GameObject::findWithTag(tags::kButtonTips))
        tips->sendMessage(messages::kRemindIfTipsOn);
}
}  // namespace

void PingPong_Direction::awake() {
    _ball_rb = getComponent<eng::Rigidbody>();
    _what_Scene = eng::GameObject::findWithTag(tags::kWhatScene);
    What_Scene = _what_Scene;
    _What_Scene_Is_This = _what_Scene ? _what_Scene->getComponent<What_Scene_Is_This>() : nullptr;
    _planeAI = eng::GameObject::findWithTag(tags::kPlaneAI);
    _HitCounterScriptHolder = eng::GameObject::findWithTag(tags::kHitCountDisplay);
    _BatMeHolder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    if (ballrules::anyModeFlag(_What_Scene_Is_This.get()))
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector))
            _PlayerBehaviourDetector = go->getComponent<PlayerBehaviourDetector>();
    if (eng::Time::timeScale() > kSlowMotionScale) timeScaling = eng::Time::timeScale();
}

void PingPong_Direction::update() {
    eng::Rigidbody* rb = _ball_rb.get();
    if (!rb) return;
    const float vz = rb->velocity().z;
    if (vz > 0.0f) _towards_AI = true;
    else if (vz < 0.0f) _towards_AI = false;

    updateReminder(vz);

    if (_towards_Me) {
        _towards_Me_Record = true;
        if (transform().position().z < kSlowMotionZ && slowMoMod::slowMotion == 1) applyTimeScale(kSlowMotionScale);
        return;
    }
    if (_towards_AI && _towards_Me_Record) onPlayerReturn();
    applyTimeScale(timeScaling);
}

void PingPong_Direction::updateReminder(float vz) {
    if (vz < 0.0f) {
        _towards_Me = true;
        const std::string& scene = eng::SceneManager::activeSceneName();
        if (eng::Input::getTouchCount() == 0) {
            if (scene != scenes::kP1 && scene != scenes::kPBH) remindIfTipsOn();
        } else {
            ballrules::setTouchReminder(false);
        }
    } else if (vz > 0.0f) {
        _towards_Me = false;
        // In the standard match the reminder stays until the screen is touched.
        if (eng::SceneManager::activeSceneName() != scenes::kStandardMatch) ballrules::setTouchReminder(false);
    }
}

void PingPong_Direction::onPlayerReturn() {
    _towards_Me_Record = false;
    classifyStroke(transform().position().z);
    eng::AudioSource* source = _audioSource.get();
    if (source && !_audioClips.empty() && _audioClips[0]) source->playOneShot(_audioClips[0].get());
    if (HitCountDisplay* counter = ballrules::hitCounterOn(_HitCounterScriptHolder.get())) ++counter->HitCounts;
    RNG_for_changing_tag();
}

void PingPong_Direction::classifyStroke(float ballZ) {
    if (!ballrules::anyModeFlag(_What_Scene_Is_This.get())) return;
    eng::AudioSource* source = _audioSource.get();
    bool topSpin = false, blockOnBounce = false;
    PlayerBehaviourDetector* detector = _PlayerBehaviourDetector.get();
    if (ballZ > kBehindEndZ) {
        if (detector && detector->_BatFollowsBall && detector->_BatFollowsBall->AnticipatedPos.z < kDropShotAnticipatedZ)
            detector->DropShot = true;
        if (source) {
            source->setPitch(1.0f);
            source->setVolume(kReturnVolumeOverTable);
        }
        return;
    }
    if (detector) {
        detector->_BallCollisionPos = transform().position();
        detector->TopspinCheck();
        detector->StepArdFHCheck();
        detector->BlockOnBounceCheck();
        topSpin = detector->TopSpin;
        blockOnBounce = detector->BlockOnBounce;
    }
    if (source) {
        // A block on the bounce sounds like a plain return even when it also counted as topspin.
        source->setPitch(topSpin && !blockOnBounce ? kTopSpinPitch : 1.0f);
        source->setVolume(kReturnVolumeBehindEnd);
    }
}

void PingPong_Direction::RNG_for_changing_tag() {
    const What_Scene_Is_This* marker = _What_Scene_Is_This.get();
    if (!ballrules::isMatchScene(marker)) return;
    HitCountDisplay* counter = ballrules::hitCounterOn(_HitCounterScriptHolder.get());
    if (!counter) return;
    const int n = counter->HitCounts;
    const bool easy = marker->Legends_Scene_Easy;
    if (n > 1) {
        RNG_Change_Ball_Tag = eng::Random::range(0, 6);
        if (easy) RNG_Change_Ball_Tag = eng::Random::range(0, 4);
    }
    if (n > 2) {
        RNG_Change_Ball_Tag = eng::Random::range(0, 5);
        if (easy) RNG_Change_Ball_Tag = eng::Random::range(0, 3);
    }
    if (n > 3) {
        RNG_Change_Ball_Tag = eng::Random::range(0, 4);
        if (easy) RNG_Change_Ball_Tag = eng::Random::range(0, 2);
    }
    if (RNG_Change_Ball_Tag != 1) return;
    gameObject().setTag(tags::kPingPongBypass);
    if (eng::GameObject* plane = _planeAI.get()) plane->sendMessage(messages::kOffPlaneAICol);
}

void PingPong_Direction::applyTimeScale(float scale) {
    // A paused game (time scale 0) stays paused until its own menu resumes it.
    if (eng::Time::timeScale() == 0.0f) return;
    eng::Time::setTimeScale(scale);
}
