#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}
class Showfire;

/// The practice clock and lesson score on "CanvasEffects": 30 s of game time from
/// `starttimer()`, ticking, the five-seconds alarm, one flying score label per target hit, and at
/// zero the drill stops, the time-up screen shows and the player's next touch opens the results.
class Scene2 : public eng::Behaviour {
public:
    eng::Ref<eng::Text> timer;
    int countdownsecond = 30;
    int secondi = 0;
    float currenttime = 0;
    int countdowni = 0;
    int timeloop = 1;
    float onzerotime = 0;
    eng::Ref<eng::GameObject> P1;
    eng::Ref<eng::GameObject> fire;
    int p1movei = 0;
    float p1moveloop = 0;
    int score = 0;
    eng::Ref<Showfire> showfireScript;
    /// Shown once the score is above 10 (set-up).
    eng::Ref<eng::GameObject> TheFire;
    eng::Ref<eng::Text> Score;
    bool Shooting = false;
    eng::Ref<eng::GameObject> BallLaunchEmptyAI;
    eng::Ref<eng::Animator> ResultsImageAnimator;
    bool BlockScene = false;
    eng::Ref<eng::AudioSource> AS;
    eng::Ref<eng::AudioSource> AS59To5;
    bool playedOnce = true;
    bool playAdOnce = true;

    /// Seconds after zero before a touch opens the results.
    static constexpr float kResultsAfter = 1.5f;
    /// Progress the flying label makes per frame (25 frames per flight).
    static constexpr float kLabelStep = 0.04f;

    Scene2();
    void awake() override;
    void update() override;

    void starttimer();
    /// One target hit.
    void p1move();
    void AddScoreAfterSplitSec();
    void WaitForSeconds();
    void ShowTimesUp();
    void WaitForSecondsResults();
    /// Loads the scene named "1".
    void goback();

    /// The clock of the loaded scene, or nullptr.
    static Scene2* find();

private:
    void showSeconds();
    void flyLabel();
    void pauseTicks();
};
