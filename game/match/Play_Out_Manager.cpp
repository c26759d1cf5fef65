/*
 * Drives serves, game wins and the match result by polling the point total and both scores every
 * frame. updateTotal() has to run first: it raises can_serve when the total changes, and the
 * branch that handles the serve lowers it, so a point starts one serve although the branches run
 * every frame. regularPlay() and deuce() pick the server; ready, set from outside by a button
 * press, releases the player's serve and the start of a game. gameWon() runs for as long as a
 * winning score stands and uses can_update_match_score to count it once.
 */
#include "game/match/Play_Out_Manager.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/core/RunReport.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"
#include "game/services/AdBreaks.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "game/match/ServiceGuideTexts.h"
#include "game/profile/PrefKeys.h"

namespace {
constexpr const char* kBlank = " ";
constexpr const char* kCleared = "";
/// The indicator counts as at an anchor within this share of the screen width.
constexpr float kAnchorReach = 0.2f;
/// Pixels from its target at which a glide has arrived.
constexpr float kGlideArrived = 0.05f;
/// Glide speed: interpolation factor per second of game time.
constexpr float kGlideRate = 7.0f;
// 10 + 10; 11-9 gives the same total, so update() checks both scores before 20 is taken as
// ten-all.
constexpr int kTenAll = 20;
constexpr float kBetweenGamesSeconds = 3.0f;
constexpr float kResultWordsDelay = 2.0f;
}  // namespace

Play_Out_Manager::Play_Out_Manager() {
    TT_OP(Play_Out_Manager, OpponentToServe);
    TT_OP(Play_Out_Manager, Readying_A);
    TT_OP(Play_Out_Manager, Readying_B);
    TT_OP(Play_Out_Manager, Check_Location);
    TT_OP(Play_Out_Manager, match_score_updating);
}

void Play_Out_Manager::awake() {
    if (eng::GameObject* checker = eng::GameObject::findWithTag(tags::kTotalScoreChecker))
        _Total_Score_Check = checker->getComponent<Total_Score_Check>();
    if (!_Left_Score_Text) _Left_Score_Text = eng::GameObject::findWithTag(tags::kMyScoreText);
    if (!_Right_Score_Text) _Right_Score_Text = eng::GameObject::findWithTag(tags::kAIScoreText);
    if (!_Service_Talk)
        if (eng::GameObject* talk = eng::GameObject::findWithTag(tags::kServiceTalk))
            _Service_Talk = talk->getComponent<eng::Text>();
    _BatMeholder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    _Cameraholder = eng::GameObject::findWithTag(tags::kCameraHolder);
    // A legend scene's main camera waits inactive behind its entry card, so the set-up's
    // references are kept.
    if (!_MainCam) _MainCam = eng::GameObject::findWithTag(tags::kMainCamera);
    if (_MainCam && !_MainCamAnim) _MainCamAnim = _MainCam->getComponent<eng::Animator>();
    readyButton();
    chooseTexts();
}

void Play_Out_Manager::chooseTexts() {
    const ServiceGuideTexts& t = ServiceGuideTexts::forLanguage(eng::Localization::currentLanguage());
    serviceGuideOne = t.serviceGuideOne;
    serviceGuideTwo = t.serviceGuideTwo;
    timeOut = t.timeOut;
}

int Play_Out_Manager::myScore() const {
    if (!_Left_Score_Text) return 0;
    const Scoring* s = _Left_Score_Text->getComponent<Scoring>();
    return s ? s->myscore : 0;
}

int Play_Out_Manager::aiScore() const {
    if (!_Right_Score_Text) return 0;
    const ScoringAI* s = _Right_Score_Text->getComponent<ScoringAI>();
    return s ? s->_AIscore : 0;
}

void Play_Out_Manager::update() {
    updateTotal();
    playInGameInterstitials();
    const int my = myScore();
    const int ai = aiScore();
    const int total = _Total_Score_shown;
    // At 10-10 the total is 20, so regularPlay() handles it; at 11-10 one score is past 10 and the
    // total is 21, so deuce() takes over.
    if (my <= 10 && ai <= 10) regularPlay(total);
    if (my >= 10 && ai >= 10 && total > kTenAll) deuce(my, ai, total);
    // 11-9 ends the game here, while 12-10 is left to deuce() because neither test holds.
    if ((my == 11 && ai <= 9) || (my <= 9 && ai == 11)) {
        can_serve = false;
        gameWon(my == 11);
    }
}

void Play_Out_Manager::updateTotal() {
    if (!_Total_Score_Check) {
        if (!warnedNoChecker_) eng::Log::error("Play_Out_Manager: no Total_Score_Check on \"", tags::kTotalScoreChecker, "\"; the match cannot run");
        warnedNoChecker_ = true;
        return;
    }
    const int total = _Total_Score_Check->_Total_Score;
    _Total_Score_shown = total;
    // A drop counts as a change too: a reset from 20 to 0 makes the next game's opening serve
    // pending.
    if (total != _Total_Score_shown_record) {
        can_serve = true;
        if (_InputControls4StadiumV && _InputControls4StadiumV->_autoControls && _Cameraholder)
            if (AutoCam* cam = _Cameraholder->getComponent<AutoCam>()) cam->_AnticipatedMSPos = eng::Vec3{0.0f, 0.0f, 0.0f};
        eng::Prefs::setInt(prefkeys::kLegendsTotalScore, total);
        eng::Prefs::save();
    }
    _Total_Score_shown_record = total;
}

void Play_Out_Manager::playInGameInterstitials() {
    const int total = _Total_Score_shown;
    // The total stays at 7 for many frames, so playedAd limits it to one request; totals 8 to 13
    // arm it again for the next game.
    if (total == 7 && !playedAd) {
        requestMediationInterstitial();
        playedAd = true;
    }
    if (total >= 8 && total <= 13) playedAd = false;
    // With both scores at 7 or less, 14 can only be 7-7; 8-6 is passed over.
    if (total == 14 && myScore() <= 7 && aiScore() <= 7 && !playedAd2) {
        requestMediationInterstitial();
        playedAd2 = true;
    }
    if (total > 14) playedAd2 = false;
}

void Play_Out_Manager::requestMediationInterstitial() { adbreaks::requestMediationInterstitial(); }

// The opponent opens with totals 0 and 1, the player has 2 and 3, the opponent 4 and 5, up to the
// player's 18 and 19. Odd totals are therefore the second serve of a pair and keep the server,
// while even ones change it.
void Play_Out_Manager::regularPlay(int total) {
    if (total == 0)
        gameStart();
    else if (total % 2 == 1)
        secondServeOfPair();
    else if (total == kTenAll)
        tenAll();
    else
        serveChangesHands();
}

void Play_Out_Manager::gameStart() {
    if (Image_Ball_Movable && Image_Ball_Right)
        Image_Ball_Movable->transform().setPosition(Image_Ball_Right->transform().position());
    // While the prompt waits this block repeats every frame with can_serve still true; only the
    // ready press below ends it.
    if (can_serve) {
        enableCameraAnimator();
        trigger(_MainCamAnim, animparams::kE7ZoomOut);
        AIserving = true;
        MeServing = false;
        trigger(ReadyImage, animparams::kReadyTrig);
        trigger(readyText, animparams::kReadyTextTrig);
        setReadyButton(true);
        if (gamesDecided() > 0 && timeOutOnce) {
            setServiceText(timeOut);
            timeOutOnce = false;
        }
        if (ready) {
            setServiceText(kBlank);
            setReadyButton(false);
            if (_BGSoundSwitchScript) _BGSoundSwitchScript->callOp(messages::kEnteredGame);
            trigger(ReadyImage, animparams::kUnreadyTrig, animparams::kReadyTrig);
            trigger(readyText, animparams::kUnreadyTextTrig, animparams::kReadyTextTrig);
            trigger(_MainCamAnim, animparams::kE7Zoom, animparams::kE7ZoomOut);
            startedZoomIn = true;
            // Called directly and not through scheduleOpponentServe(), so the launcher is called 2
            // s after the press instead of 1 + 2 s.
            drawOpponentServe();
            can_serve = false;
            ready = false;
            // Armed again so the break after this game shows the time-out text.
            timeOutOnce = true;
        }
    }
    // Outside the can_serve block because the press has already cleared can_serve by the time the
    // zoom ends.
    if (startedZoomIn && _MainCam) {
        const eng::Camera* cam = _MainCam->getComponent<eng::Camera>();
        // The zoom clip ends on 47; a hair of tolerance so float keys cannot strand the swipe bar.
        if (cam && std::fabs(cam->fieldOfView() - kZoomedInFieldOfView) < 1e-3f) {
            if (eng::GameObject* bar = eng::GameObject::findWithTag(tags::kManeuverCanvas))
                if (eng::Canvas* canvas = bar->getComponent<eng::Canvas>()) canvas->setEnabled(true);
            startedZoomIn = false;
        }
    }
}

void Play_Out_Manager::secondServeOfPair() {
    // These four prepare the next even total, where can_run lets the player hand the serve back
    // and the others start and sound the indicator's glide.
    can_run = true;
    check_location = true;
    panning = true;
    can_play_sound = true;
    if (!can_serve) return;
    setServiceText(kBlank);
    enableCameraAnimator();
    setReadyButton(true);
    if (AIserving) {
        setReadyButton(false);
        can_serve = false;
        scheduleOpponentServe(kOpponentServeDelay);
    }
    if (MeServing) {
        // Leaves can_serve set, so the branch repeats each frame until ready turns true.
        if (!ready) {
            setServiceText(serviceGuideOne);
        } else {
            setServiceText(serviceGuideTwo);
            setReadyButton(false);
            armPlayerServe();
            can_serve = false;
            ready = false;
        }
    }
}

void Play_Out_Manager::serveChangesHands() {
    // Ahead of the can_serve test, since the glide takes many frames and must go on after the
    // serve has been handled.
    if (panning) glide();
    if (!can_serve) return;
    setServiceText(kBlank);
    enableCameraAnimator();
    setReadyButton(true);
    if (AIserving) {
        if (!ready) {
            setServiceText(serviceGuideOne);
        } else {
            setServiceText(serviceGuideTwo);
            AIserving = false;
            MeServing = true;
            setReadyButton(false);
            armPlayerServe();
            can_serve = false;
            // The test for MeServing below runs in the same pass; with can_run still true from the
            // odd total it would hand the serve straight back to the opponent.
            can_run = false;
            ready = false;
        }
    }
    if (MeServing && can_run) {
        AIserving = true;
        MeServing = false;
        setReadyButton(false);
        scheduleOpponentServe(kOpponentServeDelay);
        can_serve = false;
        ready = false;
    }
}

// The player held totals 18 and 19, so the serve passes to the opponent without waiting for ready.
// AIserving is left as it is: deuce() goes by the parity of the total instead.
void Play_Out_Manager::tenAll() {
    if (panning) glide();
    if (!can_serve) return;
    setServiceText(kBlank);
    scheduleOpponentServe(kOpponentServeDelay);
    can_serve = false;
    ready = false;
}

void Play_Out_Manager::deuce(int my, int ai, int total) {
    const int lead = std::abs(my - ai);
    // Even totals such as 11-11 (22) are the opponent's serve and odd ones such as 11-10 (21) the
    // player's, with the indicator sent to the matching side each frame.
    if (lead <= 1 && total % 2 == 0) {
        startPan(true);
        if (can_serve) {
            setServiceText(kBlank);
            scheduleOpponentServe(kOpponentServeDelay);
            can_serve = false;
            ready = false;
        }
    } else if (lead <= 1) {
        startPan(false);
        // Only while the serve waits for it: up for the whole rally, the full-screen button
        // would take a tap in play as the next game's ready press.
        if (can_serve) setReadyButton(true);
        if (ready && can_serve) {
            setServiceText(kBlank);
            setReadyButton(false);
            armPlayerServe();
            can_serve = false;
            ready = false;
        }
    } else {
        // A lead of two ends it; a larger one (scores set from outside) must not stall the match.
        gameWon(my > ai);
        can_serve = false;
    }
}

void Play_Out_Manager::gameWon(bool byPlayer) {
    if (each_game_win_text_allows) setServiceText(kCleared);
    // A press counts for the next game only once this one has ended.
    ready = false;
    // The winning score stands for many frames; this lets only the first call count the game,
    // until reset_for_another_game() opens it again.
    if (can_update_match_score) {
        int& games = byPlayer ? My_match_score : AI_match_score;
        ++games;
        eng::RunReport::append("gameScoresPlayer", myScore());
        eng::RunReport::append("gameScoresOpponent", aiScore());
        match_score_updating();
        // A win that makes it 1-1 also comes here, since games is the winner's own count and not
        // the number of games played.
        if (games <= 1) startRoutine(reset_for_another_game());
        if (games == 2) {
            eng::RunReport::set("gamesPlayer", My_match_score);
            eng::RunReport::set("gamesOpponent", AI_match_score);
            eng::RunReport::setText("winner", byPlayer ? "player" : "opponent");
            eng::RunReport::markDone("match decided");
            setServiceText(kCleared);
            startRoutine(byPlayer ? TurnOnVictoryPanel() : TurnOnLostPanel());
            if (_InputControls4StadiumV) _InputControls4StadiumV->setEnabled(false);
            each_game_win_text_allows = false;
        }
    }
    // After a decided match no routine sets it back, so the final score is not counted again.
    can_update_match_score = false;
}

void Play_Out_Manager::match_score_updating() {
    auto colour = [this](int first, int count) {
        // With My_match_score at 2, slots 3 and 4 are coloured. The limit of 3 keeps a larger
        // count inside the side's own slots.
        for (int i = 0; i < count && i < 3; ++i)
            if (eng::Image* ball = Image_balls_match_score[static_cast<size_t>(first + i)]) ball->color = _whiteBall;
    };
    colour(0, AI_match_score);
    colour(3, My_match_score);
}

eng::Routine Play_Out_Manager::reset_for_another_game() {
    // Read and stored before the wait, while the finished game's points still stand.
    const int games = gamesDecided();
    if (games == 1) storeGameScores(prefkeys::kMatchOneMyScore, prefkeys::kMatchOneAIScore);
    if (games == 2) storeGameScores(prefkeys::kMatchTwoMyScore, prefkeys::kMatchTwoAIScore);
    co_await eng::waitRealtime(kBetweenGamesSeconds);
    if (eng::GameObject* mine = eng::GameObject::findWithTag(tags::kMyScoreText))
        if (Scoring* s = mine->getComponent<Scoring>()) s->setScore(0);
    if (eng::GameObject* theirs = eng::GameObject::findWithTag(tags::kAIScoreText))
        if (ScoringAI* s = theirs->getComponent<ScoringAI>()) s->setScore(0);
    // Set only after both scores are back to 0; before that, the next update() would count the
    // same win again.
    can_update_match_score = true;
}

eng::Routine Play_Out_Manager::TurnOnVictoryPanel() {
    storeMatchEnd(false);
    co_await eng::waitRealtime(kResultWordsDelay);
    showResultWords(tags::kVictory, "victory");
}

eng::Routine Play_Out_Manager::TurnOnLostPanel() {
    storeMatchEnd(true);
    co_await eng::waitRealtime(kResultWordsDelay);
    showResultWords(tags::kLost, "loss");
}

void Play_Out_Manager::storeMatchEnd(bool clearUnplayedThird) {
    const int games = gamesDecided();
    // Two games means a 2-0 result, whose second game never went through reset_for_another_game(),
    // so its points are stored here. The first game's were stored there.
    if (games == 2) {
        eng::Prefs::setInt(prefkeys::kMatchPointsTotal, 2);
        storeGameScores(prefkeys::kMatchTwoMyScore, prefkeys::kMatchTwoAIScore);
        if (clearUnplayedThird) {
            eng::Prefs::setInt(prefkeys::kMatchThreeMyScore, 0);
            eng::Prefs::setInt(prefkeys::kMatchThreeAIScore, 0);
        }
    }
    if (games == 3) {
        eng::Prefs::setInt(prefkeys::kMatchPointsTotal, 3);
        storeGameScores(prefkeys::kMatchThreeMyScore, prefkeys::kMatchThreeAIScore);
    }
    eng::Prefs::save();
}

void Play_Out_Manager::showResultWords(const char* tag, const char* words) {
    setServiceText(kCleared);
    if (eng::GameObject* go = eng::GameObject::findWithTag(tag)) {
        if (eng::Image* image = go->getComponent<eng::Image>()) image->setEnabled(true);
    } else {
        eng::Log::error("Play_Out_Manager: no object tagged \"", tag, "\" to show the ", words, " words");
    }
}

void Play_Out_Manager::storeGameScores(const char* myKey, const char* aiKey) {
    eng::Prefs::setInt(myKey, myScore());
    eng::Prefs::setInt(aiKey, aiScore());
    eng::Prefs::save();
}

void Play_Out_Manager::Check_Location() {
    // Once an anchor is found the search stops, or the indicator nearing the far anchor would
    // count as being there and turn the glide round.
    if (!check_location || !Image_Ball_Movable) return;
    // At a width of 1920 the reach is 384 pixels.
    const float reach = kAnchorReach * static_cast<float>(eng::Screen::width());
    const eng::Vec3 at = Image_Ball_Movable->transform().position();
    if (Image_Ball_Left && eng::Vec3::distance(at, Image_Ball_Left->transform().position()) < reach) {
        Image_Ball_At_Left = true;
        Image_Ball_At_Right = false;
        check_location = false;
    }
    if (Image_Ball_Right && eng::Vec3::distance(at, Image_Ball_Right->transform().position()) < reach) {
        Image_Ball_At_Right = true;
        Image_Ball_At_Left = false;
        check_location = false;
    }
}

void Play_Out_Manager::glide() {
    Check_Location();
    if (Image_Ball_At_Left) startPan(true);
    if (Image_Ball_At_Right) startPan(false);
}

void Play_Out_Manager::startPan(bool towardsRight) {
    // Called every frame of a glide; the flag limits the sound to one play until
    // secondServeOfPair() sets it again.
    if (can_play_sound) {
        if (AS) AS->play();
        can_play_sound = false;
    }
    startRoutine(towardsRight ? PanBallRight() : PanBallLeft());
}

eng::Routine Play_Out_Manager::PanBallLeft() { return panTowards(Image_Ball_Left); }
eng::Routine Play_Out_Manager::PanBallRight() { return panTowards(Image_Ball_Right); }

eng::Routine Play_Out_Manager::panTowards(eng::Ref<eng::GameObject> anchor) {
    eng::GameObject* target = anchor.get();
    eng::GameObject* movable = Image_Ball_Movable.get();
    if (target && movable) {
        eng::Transform& t = movable->transform();
        const eng::Vec3 goal = target->transform().position();
        // Each routine makes one step, and the callers start a new one per frame. At 60 frames a
        // second the factor is 7 / 60, so about 12 percent of the remaining distance goes per
        // frame and the glide slows towards its goal.
        t.setPosition(eng::Vec3::lerp(t.position(), goal, kGlideRate * eng::Time::deltaTime()));
        // Past 20, deuce() moves the indicator without reading panning, so the flag is left alone.
        if (eng::Vec3::distance(t.position(), goal) < kGlideArrived && _Total_Score_shown <= kTenAll) panning = false;
    }
    co_await eng::nextFrame();
}

void Play_Out_Manager::scheduleOpponentServe(float delay) { invoke("OpponentToServe", delay); }

void Play_Out_Manager::OpponentToServe() {
    drawOpponentServe();
    can_serve = false;
    // Drops a press made during the delay, so it cannot answer the player's next prompt.
    ready = false;
}

void Play_Out_Manager::drawOpponentServe() {
    if (eng::Random::range(0, 2) == 1)
        invoke("Readying_B", kReadyingDelay);
    else
        invoke("Readying_A", kReadyingDelay);
}

void Play_Out_Manager::Readying_A() {
    if (!_BallLaunchEmptyA_Script || !_BallLaunchEmptyA_Script->callOp(messages::kReadying))
        eng::Log::error("Play_Out_Manager: the type-A serve launcher is missing or has no \"", messages::kReadying, "\"");
}

void Play_Out_Manager::Readying_B() {
    if (!_BallLaunchEmptyB_Script || !_BallLaunchEmptyB_Script->callOp(messages::kReadying))
        eng::Log::error("Play_Out_Manager: the type-B serve launcher is missing or has no \"", messages::kReadying, "\"");
}

void Play_Out_Manager::armPlayerServe() {
    if (!_BallLaunchEmptyMeC_Script) {
        eng::Log::error("Play_Out_Manager: no player serve launcher to arm");
        return;
    }
    _BallLaunchEmptyMeC_Script->detect = true;
    _BallLaunchEmptyMeC_Script->launchable = true;
}

void Play_Out_Manager::setServiceText(const char* text) {
    if (_Service_Talk) _Service_Talk->setText(text);
}

void Play_Out_Manager::setServiceText(const std::string& text) {
    if (_Service_Talk) _Service_Talk->setText(text);
}

eng::Button* Play_Out_Manager::readyButton() {
    // Searches by tag only while nothing is cached; the result is null when the button is not
    // found.
    if (!readyButton_)
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kBttnRdy)) readyButton_ = go->getComponent<eng::Button>();
    return readyButton_.get();
}

void Play_Out_Manager::setReadyButton(bool on) {
    if (eng::Button* b = readyButton()) b->setEnabled(on);
}

void Play_Out_Manager::enableCameraAnimator() {
    if (_MainCamAnim) _MainCamAnim->setEnabled(true);
}

void Play_Out_Manager::trigger(eng::Animator* animator, const char* set, const char* reset) {
    if (!animator) return;
    // gameStart() sets the opposite trigger every frame while the prompt waits; withdrawing it
    // first keeps a leftover one from firing after this one.
    if (reset) animator->resetTrigger(reset);
    animator->setTrigger(set);
}
