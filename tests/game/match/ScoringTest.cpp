/*
 * Exercises the score displays of a match together with what hangs on them: the running total, the
 * cheering labels, and the flash and sound of the winner's panel. A point is sent as a message to
 * the tagged display, which counts it, shows it and raises a cheer flag; the flash and sound are
 * then started on the display's parents. The total is read from both displays on every frame.
 * Cheers and flashes are timed in real seconds, so the tests repeat them at slowed and stopped
 * game speed. The fixture's pointers belong to the scene of the latest build().
 */
#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileTestEngine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/GameText_II_Chanting.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "game/match/Scoring_Colour_Change.h"
#include "game/match/Scoring_Sound.h"
#include "game/match/Total_Score_Check.h"

namespace {

/// Resets both counts from a routine, as the match manager does between games.
class GameReset : public eng::Behaviour {
public:
    // Returns at once; the counts change only when the routine resumes, which takes a further
    // engine frame.
    void resetSoon() { startRoutine(ResetNextFrame()); }
    eng::Routine ResetNextFrame() {
        co_await eng::nextFrame();
        // Both displays are looked up by tag at the moment of the reset, so they must exist and
        // carry their tags by then.
        eng::GameObject::findWithTag(tags::kMyScoreText)->getComponent<Scoring>()->setScore(0);
        eng::GameObject::findWithTag(tags::kAIScoreText)->getComponent<ScoringAI>()->setScore(0);
    }
};

}  // namespace

/// The score displays of a match: two panels with colour flash and sound, each holding a display,
/// the total checker, and the cheering labels of a legend scene.
class ScoringFixture : public ProfileTestEngine {
protected:
    // Builds the whole set-up and runs one frame. Labels are appended, so a test that builds more
    // than once has to clear that list first, or the indexes would still point at labels of the
    // old scene. Without a marker the legends argument has no effect.
    void build(bool legends = true, bool withMarker = true) {
        scene().beginBuild();
        if (withMarker) {
            eng::GameObject* markerObject = scene().createGameObject("What_Scene");
            markerObject->setTag(tags::kWhatScene);
            markerObject->addComponent<What_Scene_Is_This>()->Legends_Scene = legends;
        }
        // One controller serves all three labels, but trigger values belong to each animator. That
        // is why one label can be shown while another is hidden.
        auto controller = std::make_shared<eng::AnimatorController>("Label");
        controller->addTrigger(GameText_II_Chanting::kEntryTrigger).addTrigger(GameText_II_Chanting::kExitTrigger);
        controller->addState("Hidden");
        eng::GameObject* chantObject = scene().createGameObject("Chanting");
        chanting = chantObject->addComponent<GameText_II_Chanting>();
        // Same order as labelNames. The tests use these indexes throughout: 0 for hang in there, 1
        // for good, 2 for lost.
        eng::Ref<eng::GameObject>* labelFields[] = {&chanting->HangInThere_Label, &chanting->Good_Label,
                                                    &chanting->Lost_Labal};
        const char* labelNames[] = {"HangInThere", "Good", "Lost"};
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* label = scene().createGameObject(labelNames[i], &chantObject->transform());
            label->addComponent<eng::Animator>()->setController(controller);
            label->setActive(false);
            labels.push_back(label);
            *labelFields[i] = label;
        }

        myPanel = createPanel("MyPanel");
        // The display has to be a child of its panel, because point() finds the flash and the
        // sound by searching the display's parents.
        eng::GameObject* myDisplay = scene().createGameObject("MyScore", &myPanel->transform());
        myDisplay->setTag(tags::kMyScoreText);
        myText = myDisplay->addComponent<eng::Text>();
        myText->setText("stale");
        mine = myDisplay->addComponent<Scoring>();
        mine->_GameText_II_Chanting = chanting;

        aiPanel = createPanel("AIPanel");
        eng::GameObject* aiDisplay = scene().createGameObject("AIScore", &aiPanel->transform());
        aiDisplay->setTag(tags::kAIScoreText);
        aiText = aiDisplay->addComponent<eng::Text>();
        theirs = aiDisplay->addComponent<ScoringAI>();
        // This side is handed its text explicitly, whereas the player's display above is given no
        // reference and has the text on its own object.
        theirs->_AIscoreText = aiText;
        theirs->_GameText_II_Chanting = chanting;

        eng::GameObject* checkerObject = scene().createGameObject("Total");
        checkerObject->setTag(tags::kTotalScoreChecker);
        total = checkerObject->addComponent<Total_Score_Check>();
        total->LeftScore = myDisplay;
        total->RightScore = aiDisplay;
        reset = checkerObject->addComponent<GameReset>();
        scene().endBuild();
        engine->frame();
    }

    eng::GameObject* createPanel(const char* name) {
        eng::GameObject* panel = scene().createGameObject(name);
        auto* image = panel->addComponent<eng::Image>();
        auto* flash = panel->addComponent<Scoring_Colour_Change>();
        flash->_Image = image;
        // Starts at the resting colour, which the flash tests expect on the losing side and again
        // once a flash is over.
        image->color = flash->_Color_1;
        auto* source = panel->addComponent<eng::AudioSource>();
        // 44100 mono samples at 44100 Hz last one second, long enough to be still playing on the
        // frame after a point.
        source->setClip(eng::AudioClip::createFromFloats("Point", std::vector<float>(44100, 0.1f), 44100, 1));
        panel->addComponent<Scoring_Sound>()->AS = source;
        return panel;
    }

    /// A point as the rally-end rules give it: the message, then the flash and sound on the
    /// winning display's parents.
    void point(bool player) {
        // The message name differs by side, so the tag and the name must be picked with the same
        // flag.
        eng::GameObject* display = eng::GameObject::findWithTag(player ? tags::kMyScoreText : tags::kAIScoreText);
        display->sendMessage(player ? "addToMyScore" : "addToAIScore");
        display->getComponentInParent<Scoring_Colour_Change>()->scoring_Colour_Change();
        display->getComponentInParent<Scoring_Sound>()->play_scoring_sound();
    }

    // Measures unscaled time. At a time scale of zero game time stands still, and a loop waiting
    // on it would never end.
    void runRealSeconds(double seconds) {
        const float start = eng::Time::realtimeSinceStartup();
        while (eng::Time::realtimeSinceStartup() - start < seconds) engine->frame();
    }

    // Shown means that the object is active, the entry trigger is set and the exit trigger is
    // clear. Triggers stay set here until the code resets them, so both are looked at.
    bool labelShown(int i) const {
        auto* anim = labels[static_cast<size_t>(i)]->getComponent<eng::Animator>();
        return labels[static_cast<size_t>(i)]->activeSelf() && anim->getTriggerSet(GameText_II_Chanting::kEntryTrigger) &&
               !anim->getTriggerSet(GameText_II_Chanting::kExitTrigger);
    }
    // Looks at the triggers only, since a label may be hidden by its exit animation while its
    // object is still active. It therefore also holds for labels that have never been shown.
    bool labelHidden(int i) const {
        auto* anim = labels[static_cast<size_t>(i)]->getComponent<eng::Animator>();
        return anim->getTriggerSet(GameText_II_Chanting::kExitTrigger) &&
               !anim->getTriggerSet(GameText_II_Chanting::kEntryTrigger);
    }

    GameText_II_Chanting* chanting = nullptr;
    std::vector<eng::GameObject*> labels;
    eng::GameObject *myPanel = nullptr, *aiPanel = nullptr;
    eng::Text *myText = nullptr, *aiText = nullptr;
    Scoring* mine = nullptr;
    ScoringAI* theirs = nullptr;
    Total_Score_Check* total = nullptr;
    GameReset* reset = nullptr;
};

TEST_F(ScoringFixture, PointsCountShowAndAddUpEveryFrame) {
    build();
    EXPECT_EQ(myText->getText(), "0");  // shown on creation, over whatever the set-up had
    EXPECT_EQ(aiText->getText(), "0");
    struct Step {
        bool player;
        int my, ai;
    };
    // Each row gives the counts after that point. The third row, a second point for the player,
    // leaves 2 and 1 and so a total of 3.
    const Step rally[] = {{false, 0, 1}, {true, 1, 1}, {true, 2, 1}, {false, 2, 2}, {true, 3, 2}};
    for (const Step& s : rally) {
        point(s.player);
        engine->frame();
        EXPECT_EQ(mine->myscore, s.my);
        EXPECT_EQ(theirs->_AIscore, s.ai);
        EXPECT_EQ(myText->getText(), std::to_string(s.my));
        EXPECT_EQ(aiText->getText(), std::to_string(s.ai));
        EXPECT_EQ(total->_Total_Score, s.my + s.ai);
    }
    // Past any fixed range: the count keeps going and shows in decimal.
    mine->setScore(99);
    // 99 plus one shows as 100, and with the opponent's 2 the total is 102.
    point(true);
    engine->frame();
    EXPECT_EQ(myText->getText(), "100");
    EXPECT_EQ(total->_Total_Score, 102);

    reset->resetSoon();
    engine->frame();  // the reset routine runs after this frame's updates
    // The total is already zero after the one frame in which the routine ran, so it must be added
    // up later in the frame than the reset.
    EXPECT_EQ(total->_Total_Score, 0);
    EXPECT_EQ(myText->getText(), "0");
}

TEST_F(ScoringFixture, TotalCountsAMissingDisplayAsZeroAndSaysSo) {
    build();
    point(false);
    // Cleared after a working build, with one opponent point on the board, so the total has to
    // fall back to that 1.
    total->LeftScore = nullptr;
    engine->frame();
    EXPECT_EQ(total->_Total_Score, 1);
    // A second frame with the display still missing shows that the message is logged once and not
    // on every frame.
    engine->frame();
    EXPECT_EQ(eng::Log::count("Total_Score_Check: LeftScore has no Scoring"), 1);
}

TEST_F(ScoringFixture, CheeringFollowsPointsForTwoRealSecondsAtAnyGameSpeed) {
    for (float timeScale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        labels.clear();
        restart();
        build();
        // Set after build(), so the set-up frame runs at normal speed; the end of each pass puts
        // the scale back.
        eng::Time::setTimeScale(timeScale);
        EXPECT_TRUE(labelHidden(1));
        EXPECT_FALSE(labels[1]->activeSelf());

        point(true);
        engine->frame();
        EXPECT_TRUE(chanting->Good);
        EXPECT_TRUE(labelShown(1));
        EXPECT_TRUE(labelHidden(2));

        runRealSeconds(1.0);
        point(true);  // a second point restarts the cheer; the first still ends it on time
        // The first point was at 0 s and the second at 1.0 s. Just after 2.05 s the first cheer's
        // two seconds are over and lower the flag, although the second cheer has run for only
        // about one.
        runRealSeconds(1.05);
        EXPECT_FALSE(chanting->Good);
        EXPECT_TRUE(labelHidden(1));
        // By now the second cheer's two seconds are over too, and its ending must not raise the
        // flag again.
        runRealSeconds(1.0);
        EXPECT_FALSE(chanting->Good);

        point(false);
        engine->frame();
        EXPECT_TRUE(chanting->Lost);
        EXPECT_TRUE(labelShown(2));
        runRealSeconds(2.05);
        EXPECT_FALSE(chanting->Lost);
        EXPECT_TRUE(labelHidden(2));

        // Set by hand, because no hit counter is part of this set-up.
        chanting->HangInThere = true;  // the rally hit counter at 15 hits
        engine->frame();
        EXPECT_TRUE(labelShown(0));
        eng::Time::setTimeScale(1.0f);
    }
}

TEST_F(ScoringFixture, CheeringStaysOffOutsideLegendScenes) {
    struct Case {
        const char* what;
        bool legends;
        bool marker;
    };
    for (const Case& c : {Case{"standard match", false, true}, Case{"no marker", false, false}}) {
        SCOPED_TRACE(c.what);
        labels.clear();
        restart();
        eng::Log::clear();
        build(c.legends, c.marker);
        // The cheering behaviour switches itself off while the scene starts, both for a scene of
        // another kind and for one without a marker.
        EXPECT_FALSE(chanting->enabled());
        point(true);
        engine->frame();
        EXPECT_TRUE(chanting->Good);  // the flag is still raised, nothing shows it
        EXPECT_FALSE(labels[1]->activeSelf());
        EXPECT_FALSE(labels[1]->getComponent<eng::Animator>()->getTriggerSet(GameText_II_Chanting::kEntryTrigger));
        // A missing marker is logged, but a marker of the wrong kind is a normal case and stays
        // silent.
        EXPECT_EQ(eng::Log::contains("no scene-kind marker"), !c.marker);
    }
}

TEST_F(ScoringFixture, WinnersPanelFlashesForOneRealSecondAndSounds) {
    // Built once for all four passes, so each pass also relies on the flash before it having
    // returned to the resting colour.
    build();
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        eng::Time::setTimeScale(timeScale);
        for (bool player : {true, false}) {
            eng::GameObject* winner = player ? myPanel : aiPanel;
            eng::GameObject* loser = player ? aiPanel : myPanel;
            auto* flash = winner->getComponent<Scoring_Colour_Change>();
            // Silences both panels first, so a clip left over from the previous pass cannot be
            // taken for this point's sound.
            winner->getComponent<eng::AudioSource>()->stop();
            loser->getComponent<eng::AudioSource>()->stop();

            point(player);
            engine->frame();
            EXPECT_EQ(winner->getComponent<eng::Image>()->color, flash->_Color_2);
            EXPECT_EQ(loser->getComponent<eng::Image>()->color, flash->_Color_1);
            EXPECT_TRUE(winner->getComponent<eng::AudioSource>()->isPlaying());
            EXPECT_FALSE(loser->getComponent<eng::AudioSource>()->isPlaying());
            // The two waits end at about 0.9 and 1.05 s, one on each side of the one-second flash.
            runRealSeconds(0.9);
            EXPECT_EQ(winner->getComponent<eng::Image>()->color, flash->_Color_2);
            runRealSeconds(0.15);
            EXPECT_EQ(winner->getComponent<eng::Image>()->color, flash->_Color_1);
        }
    }
    eng::Time::setTimeScale(1.0f);
}

TEST_F(ScoringFixture, SoundWithoutSourceIsLoggedNotFatal) {
    build();
    myPanel->getComponent<Scoring_Sound>()->AS = nullptr;
    point(true);
    EXPECT_TRUE(eng::Log::contains("Scoring_Sound: no sound source"));
    // The score is still counted when the sound cannot play, since each part of point() works on
    // its own.
    EXPECT_EQ(mine->myscore, 1);
}
