/*
 * Checks what runs once a match is over by building small scenes, advancing the engine by frames
 * or seconds, and reading back objects, prefs, the log and the count of ads shown. The fixture
 * installs a local ad service that is ready at once, so an interstitial request made by the words
 * can be counted straight away. Cases inside a loop reset the scene first, so no object passes
 * from one case to the next. Components are wired inside a build block, or on an inactive object,
 * where their references must be filled in before they start work.
 */
#include <string>

#include "../profile/ProfileTestEngine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/EndScore.h"
#include "game/match/OpeningDelay.h"
#include "game/match/TouchLostWords.h"
#include "game/match/TouchVictoryWords.h"
#include "game/match/WaitThreeSeconds.h"
#include "game/match/gameText.h"
#include "game/profile/PrefKeys.h"

/// Stands in for the tips button: records the colour written to it by name.
class TipsColourProbe : public eng::Behaviour {
public:
    // Binds the setter to the message name, so a sender that knows only the name and the tagged
    // object reaches it.
    TipsColourProbe() { op(messages::kSetTipsColor, &TipsColourProbe::setColor); }
    void setColor(int c) { Color = c; }
    // Starts at a value other than the 1 the test expects, so a message that never arrives cannot
    // pass as a success.
    int Color = 3;
};

class ResultScreenTest : public ProfileTestEngine {
protected:
    void SetUp() override {
        ProfileTestEngine::SetUp();
        auto sdk = std::make_unique<eng::LocalAdMediation>();
        // The raw pointer is taken before the move, because install() takes over the unique_ptr.
        // The fixture keeps it only to read the counter and does not own the service.
        ads = sdk.get();
        ads->setReadiness(eng::AdReadiness::always());
        // Zero show time means an ad never holds up the frames that the timing checks count on.
        ads->setShowSeconds(0.0f);
        eng::AdMediation::install(std::move(sdk));
    }
    // Press and release get a frame each, so code that polls input once per frame sees both. A
    // touch therefore also moves the clock by two frames, which the time margins in the tests have
    // to absorb.
    void touch() {
        engine->input().pointerDown(0, {640.0f, 360.0f});
        engine->frame();
        engine->input().pointerUp(0, {640.0f, 360.0f});
        engine->frame();
    }
    eng::LocalAdMediation* ads = nullptr;
};

// The words appear (after being off); 1.2 s later one interstitial is requested and a touch
// swaps the words for the panel. Both word behaviours follow the same rule.
TEST_F(ResultScreenTest, ResultWordsOpenTheirPanelOnATouchAfterTheirMoment) {
    for (bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "loss");
        engine->resetScene("Fixture");
        scene().beginBuild();
        eng::GameObject* panel = scene().createGameObject("Panel");
        panel->setActive(false);
        eng::GameObject* words = scene().createGameObject("Words");
        eng::Image* image = words->addComponent<eng::Image>();
        // The words are switched by the image, not by the object, so the word behaviour stays
        // active and can notice when they appear.
        image->setEnabled(false);
        if (victory)
            words->addComponent<TouchVictoryWords>()->panelVictory = panel;
        else
            words->addComponent<TouchLostWords>()->panelLost = panel;
        scene().endBuild();
        engine->runFrames(3);
        touch();
        EXPECT_FALSE(panel->activeSelf()) << "no panel while the words are off";

        // The checks are relative to this count, because both passes of the loop use the same ad
        // service and the second starts with the first one's ad already counted.
        const int shown = ads->interstitialsShown();
        image->setEnabled(true);
        // One second plus the two frames of the touch is still short of 1.2 s. The further 0.4 s
        // brings the total past 1.4 s, so the two checks lie on either side of the moment.
        engine->runSeconds(1.0);
        touch();
        EXPECT_FALSE(panel->activeSelf()) << "too early";
        EXPECT_EQ(ads->interstitialsShown(), shown);
        engine->runSeconds(0.4);
        EXPECT_EQ(ads->interstitialsShown(), shown + 1);
        touch();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_FALSE(image->enabled());
        // Showing the words again and waiting well over 1.2 s would earn a second ad and a second
        // swap if the behaviour started over.
        image->setEnabled(true);
        engine->runSeconds(2.0);
        touch();
        EXPECT_EQ(ads->interstitialsShown(), shown + 1) << "one interstitial only";
        EXPECT_TRUE(image->enabled()) << "the words act once";
    }
}

TEST_F(ResultScreenTest, EndScoreReadsTheStoredGameScores) {
    struct Case {
        int total;
        int scores[6];
        const char* line;
        int storedThird[2];
    };
    // With a total of 2 the third game was not played, so its left-over 7 - 7 must show as 0 - 0
    // and be cleared in the prefs too. With a total of 3 the stored 13 - 11 is shown and kept.
    const Case cases[] = {
        {2, {11, 4, 12, 10, 7, 7}, "Score: 11 - 4 , 12 - 10 , 0 - 0", {0, 0}},
        {3, {9, 11, 11, 2, 13, 11}, "Score: 9 - 11 , 11 - 2 , 13 - 11", {13, 11}},
        {0, {0, 0, 0, 0, 0, 0}, "Score: 0 - 0 , 0 - 0 , 0 - 0", {0, 0}},
    };
    // The order has to match Case::scores: the player's and then the opponent's score, game by
    // game.
    const char* keys[6] = {prefkeys::kMatchOneMyScore, prefkeys::kMatchOneAIScore, prefkeys::kMatchTwoMyScore,
                           prefkeys::kMatchTwoAIScore, prefkeys::kMatchThreeMyScore, prefkeys::kMatchThreeAIScore};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine->resetScene("Fixture");
        eng::Prefs::setInt(prefkeys::kMatchPointsTotal, c.total);
        for (int i = 0; i < 6; ++i) eng::Prefs::setInt(keys[i], c.scores[i]);
        eng::GameObject* go = scene().createGameObject("Line");
        // The object stays off until the text is assigned and the prefs are written, since the
        // line is checked right after activation with no frame in between.
        go->setActive(false);
        eng::Text* text = go->addComponent<eng::Text>();
        EndScore* end = go->addComponent<EndScore>();
        end->endScoreText = text;
        go->setActive(true);
        EXPECT_EQ(text->text, c.line);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchThreeMyScore), c.storedThird[0]);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchThreeAIScore), c.storedThird[1]);
    }
}

TEST_F(ResultScreenTest, TimedCompanionsOfTheResultScreen) {
    scene().beginBuild();
    auto* hold = scene().createGameObject("Hold");
    auto* touchText = scene().createGameObject("TouchText");
    touchText->setActive(false);
    auto* anywhere = scene().createGameObject("Anywhere");
    anywhere->setActive(false);
    // The three references are wired by hand: the hold object starts on and the other two off, so
    // each has to change state for the test to pass.
    auto* wait = scene().createGameObject("Wait")->addComponent<WaitThreeSeconds>();
    wait->HoldAnyWhereToGo = hold;
    wait->TouchToGoText = touchText;
    wait->TouchAnywhere = anywhere;
    eng::Image* box = scene().createGameObject("Box")->addComponent<eng::Image>();
    scene().createGameObject("Delay")->addComponent<OpeningDelay>()->YellowBox1_Images = {box};
    scene().endBuild();
    // The first frame starts the timers. The running times after it are about 2.9, 3.1, 4.9 and
    // 5.1 s, which bracket the box at three seconds and the hold text at five.
    engine->frame();
    EXPECT_FALSE(box->enabled());
    engine->runSeconds(2.9);
    EXPECT_FALSE(box->enabled());
    engine->runSeconds(0.2);
    EXPECT_TRUE(box->enabled());
    engine->runSeconds(1.8);
    EXPECT_TRUE(hold->activeSelf()) << "five seconds, not three";
    engine->runSeconds(0.2);
    EXPECT_FALSE(hold->activeSelf());
    EXPECT_TRUE(touchText->activeSelf());
    EXPECT_TRUE(anywhere->activeSelf());
}

TEST_F(ResultScreenTest, InstructionsGoAfterThirtySecondsAndTheWarmUpTextsCome) {
    for (bool warmUp : {true, false}) {
        SCOPED_TRACE(warmUp ? "warm-up" : "match");
        engine->resetScene("Fixture");
        scene().beginBuild();
        auto* marker = scene().createGameObject("Marker");
        marker->setTag(tags::kWhatScene);
        // This flag alone separates the two passes; the rest of the scene is built the same way.
        marker->addComponent<What_Scene_Is_This>()->Zen_Scene = warmUp;
        auto* instructions = scene().createGameObject("Instructions");
        eng::Text* spec = scene().createGameObject("Spec")->addComponent<eng::Text>();
        gameText* g = scene().createGameObject("GameText")->addComponent<gameText>();
        g->instructions = instructions;
        g->Spec_Text[0] = spec;
        scene().endBuild();
        engine->frame();
        // In the warm-up the text is off until the instructions go, while in a match it is on from
        // the start.
        EXPECT_EQ(spec->enabled(), !warmUp);
        // The two waits add up to 30.1 s, one check just before the thirty seconds and one just
        // after.
        engine->runSeconds(29.8);
        EXPECT_TRUE(instructions->activeSelf());
        engine->runSeconds(0.3);
        EXPECT_FALSE(instructions->activeSelf());
        EXPECT_TRUE(spec->enabled());
        // The instructions go in both kinds of scene, but the flag is raised only in the warm-up.
        EXPECT_EQ(g->ThirtySecsPassed, warmUp);
        g->instructionsOn();
        EXPECT_TRUE(instructions->activeSelf());
    }
}

TEST_F(ResultScreenTest, TipsActiveSetsTheTipsButtonColourOrSaysItIsMissing) {
    struct Case {
        const char* label;
        bool buttonObject;
        bool answers;
    };
    const Case cases[] = {
        {"tips button answers", true, true},
        {"object tagged but nothing answers", true, false},
        {"no tips button", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine->resetScene("Fixture");
        // The log outlives a scene reset, so a message from an earlier case would otherwise
        // satisfy the search below.
        eng::Log::clear();
        TipsColourProbe* probe = nullptr;
        if (c.buttonObject) {
            eng::GameObject* tips = scene().createGameObject("Tips");
            tips->setTag(tags::kButtonTips);
            if (c.answers) probe = tips->addComponent<TipsColourProbe>();
        }
        gameText* g = scene().createGameObject("GameText")->addComponent<gameText>();
        g->TipsActive();
        // The probe exists only in the first case; the other two are judged by the log alone.
        if (probe) {
            EXPECT_EQ(probe->Color, 1);
        }
        // A tagged object with no handler counts as missing just like no object at all, so both
        // give the same log line.
        EXPECT_EQ(eng::Log::contains("gameText: no tips button on \"ButtonTips\""), !c.answers);
    }
}
