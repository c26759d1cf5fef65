#pragma once
#include <array>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/player/InputControls4StadiumV.h"

/// The start of a lesson, and of the standard match: a banner slides to the centre and out,
/// a 3-2-1 countdown of 1 s steps (real time) follows, and then `BallLaunchEmptyAI` is
/// activated. In "Stadium_V C7 B" it starts by itself and plays no countdown sound.
///
/// In a lesson the countdown is followed by the coach tutorial of lessons 1 and 2 (real-time
/// waits) and then the start-of-drill step: the pause button, the instructions, the practice
/// clock and the paddle come alive; lessons 3 to 9 also show their tips button.
class Empty_Start_Prac_Manager : public eng::Behaviour {
public:
    /// The start banner and its marker positions (set-up); `BannerStartPos` is not used.
    eng::Ref<eng::GameObject> pracStartCanvasImage;
    eng::Ref<eng::GameObject> BannerStartPos;
    eng::Ref<eng::GameObject> BannerEndPos;
    eng::Ref<eng::GameObject> CenterPos;
    /// The banner and countdown are running.
    bool canAnimateCanvas = false;
    /// Banner sliding in / sliding out / countdown about to start.
    bool phaseOne = true;
    bool phaseTwo = false;
    bool phaseThree = false;
    /// Step flags of the countdown, set and cleared within one step.
    bool phaseFour = false;
    bool phaseFive = false;
    /// The countdown digits (set-up).
    eng::Ref<eng::GameObject> _Three;
    eng::Ref<eng::GameObject> _Two;
    eng::Ref<eng::GameObject> _One;
    /// Activated when the countdown ends (set-up; inactive until then).
    eng::Ref<eng::GameObject> BallLaunchEmptyAI;
    /// The paddle holder and its input, found on start.
    eng::Ref<eng::GameObject> BatMeHolder;
    eng::Ref<InputControls4StadiumV> _InputControlsScript;
    /// Lesson scenes only, found on start: the results background's animator, the pause button
    /// (made non-interactable until the drill starts) and the countdown sound.
    eng::Ref<eng::Animator> ResultsImageAnimator;
    eng::Ref<eng::Button> _PauseBttn;
    eng::Ref<eng::AudioSource> AS321;
    /// The lesson-1 tutorial objects (set-up).
    std::array<eng::Ref<eng::GameObject>, 7> tutorial23;

    /// Seconds from `getStart` to the banner.
    static constexpr float kStartDelay = 0.2f;
    /// Banner speed: interpolation factor per second of game time.
    static constexpr float kBannerRate = 12.0f;
    /// Screen distances (pixels) at which the banner has reached the centre / the end.
    static constexpr float kCentreReached = 0.01f;
    static constexpr float kEndReached = 0.05f;
    /// Real seconds each digit of the countdown shows.
    static constexpr float kDigitSeconds = 1.0f;

    Empty_Start_Prac_Manager();
    void awake() override;
    void start() override;
    void update() override;

    /// The banner and countdown begin 0.2 s later.
    void getStart();
    /// Delayed call: sets `canAnimateCanvas`.
    void turnOnCanAnimateCanvas();
    /// Plays the countdown sound, except in "Stadium_V C7 B".
    void Play321Sounds();

private:
    eng::Routine ShiftCanvas();
    /// Moves the banner one step towards `marker`; true once within `reach`.
    bool slideBanner(eng::GameObject* marker, float reach);
    void afterCountdown();
    /// Pause button, instructions, practice clock, paddle input.
    void startOfDrill();
    eng::Routine forehandTutorial();
    eng::Routine backhandCoach();
    /// The forehand twin of the coach sequence; the lesson flow does not start it.
    eng::Routine legacyP1Tutorial();
    eng::Routine coachSequence(const char* ball, const char* paddle, const char* hand, const char* handChild);
    static bool inStandardMatch();
};
