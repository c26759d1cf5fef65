#pragma once
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/Total_Score_Check.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/practice/BallLaunchEmptyMeC.h"

/// The match manager on "PlayOutManager": reads the total of the two point counts every frame
/// and derives the whole match from it, in five steps:
///  1. a change of the total makes a serve pending (and is stored under "Legendstotalscore");
///  2. interstitials at a total of 7 and at 7-7;
///  3. regular play while neither side has more than 10: the opponent serves the first two
///     points of a game, then the serve changes every two points (10-10 is the opponent's);
///  4. deuce from 10-10: the serve changes every point and a lead of two wins the game;
///  5. 11 against 9 or less wins the game.
/// Best of three games; between games the scores stay 3 s, then reset, and the ready prompt
/// returns. The scene enables it when the start-up camera has arrived.
class Play_Out_Manager : public eng::Behaviour {
public:
    /// The opponent's serve launchers A and B; their "Readying" serves (set-up).
    eng::Ref<eng::Behaviour> _BallLaunchEmptyA_Script;
    eng::Ref<eng::Behaviour> _BallLaunchEmptyB_Script;
    /// The player's serve launcher, armed through `detect` and `launchable` (set-up).
    eng::Ref<BallLaunchEmptyMeC> _BallLaunchEmptyMeC_Script;
    /// Held by the set-up, not used.
    eng::Ref<eng::Behaviour> _BallLaunchEmptyMeA_Script;
    eng::Ref<eng::Behaviour> _BallLaunchEmptyMeB_Script;
    /// The paddle input: its `_autoControls` is read; disabled once the match is decided (set-up).
    eng::Ref<InputControls4StadiumV> _InputControls4StadiumV;
    /// The total checker on "Total_Score_Checker", found on creation.
    eng::Ref<Total_Score_Check> _Total_Score_Check;
    /// This frame's total, and last frame's.
    int _Total_Score_shown = 0;
    int _Total_Score_shown_record = 0;
    /// The player's ("MyScoreText") and the opponent's ("AIScoreText") score displays; found by
    /// tag on creation when the set-up leaves them empty.
    eng::Ref<eng::GameObject> _Left_Score_Text;
    eng::Ref<eng::GameObject> _Right_Score_Text;
    /// The service line; the text on "Service_Talk" when the set-up leaves it empty.
    eng::Ref<eng::Text> _Service_Talk;

    /// A serve is pending for the current total. True at creation, so the first game's prompt
    /// runs without a change of the total.
    bool can_serve = true;
    /// Who holds the serve.
    bool AIserving = false;
    bool MeServing = false;
    /// The current server has made the first of its two serves.
    bool can_run = false;
    /// The player has pressed the ready button (`Readied`).
    bool ready = false;

    /// The serve indicator's two anchors (over the player's and the opponent's score panel) and
    /// the indicator itself; UI objects whose world positions are screen pixels (set-up).
    eng::Ref<eng::GameObject> Image_Ball_Left;
    eng::Ref<eng::GameObject> Image_Ball_Right;
    eng::Ref<eng::GameObject> Image_Ball_Movable;
    /// Indicator state: gliding, where it was found, whether to look.
    bool panning = false;
    bool Image_Ball_At_Left = false;
    bool Image_Ball_At_Right = false;
    bool check_location = false;
    /// The glide sound (set-up), played once per glide.
    eng::Ref<eng::AudioSource> AS;
    bool can_play_sound = false;

    /// Colour of a won game's ball; `_greyBall` is held, not used.
    eng::Color _whiteBall = eng::Color::white();
    eng::Color _greyBall{0.5f, 0.5f, 0.5f, 1.0f};
    /// Games won.
    int AI_match_score = 0;
    int My_match_score = 0;
    /// False from a game's end until the points are reset.
    bool can_update_match_score = true;
    /// Game balls: 0..2 the opponent's first to third game won, 3..5 the player's (set-up).
    std::array<eng::Ref<eng::Image>, 6> Image_balls_match_score;
    /// Clear the service text when a game ends (set-up).
    bool each_game_win_text_allows = true;

    /// Found on creation by the tags "Player_Bat_Holder", "CameraHolder" and "MainCamera".
    eng::Ref<eng::GameObject> _BatMeholder;
    eng::Ref<eng::GameObject> _Cameraholder;
    eng::Ref<eng::GameObject> _MainCam;
    /// The main camera's animator ("E7 Zoom Out", "E7 Zoom"), taken on creation.
    eng::Ref<eng::Animator> _MainCamAnim;
    /// The ready prompt's image and text animators (set-up).
    eng::Ref<eng::Animator> ReadyImage;
    eng::Ref<eng::Animator> readyText;
    /// The background-sound switch; told "enteredGame" at the first ready press of a game.
    eng::Ref<eng::Behaviour> _BGSoundSwitchScript;
    /// Waiting for the camera to finish zooming in (field of view 47).
    bool startedZoomIn = false;
    /// Show the time-out text once per break between games.
    bool timeOutOnce = true;
    /// The localised service lines, chosen on creation.
    std::string serviceGuideOne;
    std::string serviceGuideTwo;
    std::string timeOut;
    /// The two in-game interstitials are spent.
    bool playedAd = false;
    bool playedAd2 = false;
    /// Held by the set-up, not used.
    eng::Ref<eng::GameObject> _Panel_Victory;
    eng::Ref<eng::GameObject> _Panel_Lost;
    eng::Ref<eng::Behaviour> _showvideoscript;

    /// Field of view (degrees) at which the zoom-in has ended and the swipe bar appears.
    static constexpr float kZoomedInFieldOfView = 47.0f;
    /// Seconds from the decision that the opponent serves to the serve request (then 2 s more).
    static constexpr float kOpponentServeDelay = 1.0f;
    static constexpr float kReadyingDelay = 2.0f;

    Play_Out_Manager();
    void awake() override;
    void update() override;

    /// Delayed calls: the opponent's serve, type A or B at random 2 s later.
    void OpponentToServe();
    void Readying_A();
    void Readying_B();
    /// Looks where the indicator is (only while `check_location`).
    void Check_Location();
    /// Colours the game balls of the games won so far.
    void match_score_updating();

    /// The player's and the opponent's points in the current game (0 without a display).
    int myScore() const;
    int aiScore() const;
    /// Games decided so far.
    int gamesDecided() const { return AI_match_score + My_match_score; }

private:
    eng::Routine PanBallLeft();
    eng::Routine PanBallRight();
    eng::Routine reset_for_another_game();
    eng::Routine TurnOnVictoryPanel();
    eng::Routine TurnOnLostPanel();

    void chooseTexts();
    void updateTotal();
    void playInGameInterstitials();
    void regularPlay(int total);
    void gameStart();
    void secondServeOfPair();
    void serveChangesHands();
    void tenAll();
    void deuce(int my, int ai, int total);
    void gameWon(bool byPlayer);

    void glide();
    void startPan(bool towardsRight);
    eng::Routine panTowards(eng::Ref<eng::GameObject> anchor);
    void scheduleOpponentServe(float delay);
    void drawOpponentServe();
    void armPlayerServe();
    void setServiceText(const char* text);
    void setServiceText(const std::string& text);
    void setReadyButton(bool on);
    void enableCameraAnimator();
    void storeGameScores(const char* myKey, const char* aiKey);
    /// Stores the match total and the last game's scores when the match ends; a loss in two
    /// games also zeroes the third game that was never played.
    void storeMatchEnd(bool clearUnplayedThird);
    /// Clears the service line and shows the result words on the object tagged `tag`.
    void showResultWords(const char* tag, const char* words);
    eng::Button* readyButton();
    static void trigger(eng::Animator* animator, const char* set, const char* reset = nullptr);
    static void requestMediationInterstitial();

    eng::Ref<eng::Button> readyButton_;
    bool warnedNoChecker_ = false;
};
