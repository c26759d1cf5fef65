#pragma once
// Fixture scenes for the ball's tracking and lifetime behaviours: the scene-kind marker, the
// rally hit counter, the opponent's return plane, the score displays under their panels, the
// lost-ball manager, the touch reminder, the last-touch register and the paddle holder, each
// with just what the ball reads, and message counters wherever the ball sends messages.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/player/lastTouchTimeRegister.h"
#include "game/practice/HitCountDisplay.h"

namespace ball_test {

/// Counts the messages it is sent, by name (names must be string literals or constants).
class MessageCounter : public eng::Behaviour {
public:
    explicit MessageCounter(std::vector<const char*> names) {
        for (const char* n : names) addOp(n, [this, n](const eng::Value&) { ++counts[n]; });
    }
    int count(const std::string& name) const {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    std::map<std::string, int> counts;
};

/// Scene kinds by their marker flags.
struct SceneKind {
    const char* label;
    const char* sceneName;
    bool practice = false, legends = false, legendsEasy = false, career = false, zen = false, shop = false;
};

inline const SceneKind kCareer{"career", scenes::kStandardMatch, false, false, false, true};
inline const SceneKind kLegend{"legend", scenes::kLegendDefault, false, true};
inline const SceneKind kLegendEasy{"legend easy", scenes::kLegendDefaultEasy, false, true, true};
inline const SceneKind kPractice{"practice", scenes::kP1, true};
inline const SceneKind kZen{"warm-up", "Stadium_V Zen", false, false, false, false, true};

class BallScene : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-ball-tests");
        engine = game_test::quietEngine(dataDir, 20240601);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    /// A fresh fixture scene of `kind` with every object the ball's behaviours read.
    void load(const SceneKind& kind) {
        eng::Scene& s = engine->resetScene(kind.sceneName);
        eng::Random::initState(7);
        marker = tagged(s, "What_Scene", tags::kWhatScene)->addComponent<What_Scene_Is_This>();
        marker->Practice_Scene = kind.practice;
        marker->Legends_Scene = kind.legends;
        marker->Legends_Scene_Easy = kind.legendsEasy;
        marker->Career_Scene = kind.career;
        marker->Zen_Scene = kind.zen;
        marker->Shop_Scene = kind.shop;

        counterObject = tagged(s, "HitCountDisplay", tags::kHitCountDisplay);
        counter = counterObject->addComponent<HitCountDisplay>();
        plane = tagged(s, "PlaneAI", tags::kPlaneAI)->addComponent<MessageCounter>(
            std::vector<const char*>{messages::kOffPlaneAICol});

        // Each display sits in a panel that carries the colour flash and the sound.
        myPanel = scorePanel(s, "MyPanel");
        aiPanel = scorePanel(s, "AIPanel");
        myScore = scoreDisplay(s, "MyScore", tags::kMyScoreText, myPanel, messages::kAddToMyScore);
        aiScore = scoreDisplay(s, "AIScore", tags::kAIScoreText, aiPanel, messages::kAddToAIScore);

        ballNull = tagged(s, "BallNullManager", tags::kBallNullManager)->addComponent<Ball_Checker_If_Null>();
        reminder = tagged(s, "Reminder", tags::kReminder)->addComponent<eng::Image>();
        reminderText = tagged(s, "ReminderText", tags::kReminderText)->addComponent<eng::Text>();
        lastTouch = tagged(s, "LastTouchDetect", tags::kLastTouchDetect)->addComponent<lastTouchTimeRegister>();
        holder = tagged(s, "BatMeHolder", tags::kPlayerBatHolder);
        holder->transform().setPosition({0.0f, 1.1f, -1.7f});
    }

    /// A ball whose body follows what the test sets (kinematic: velocity and pose as written).
    eng::GameObject* scriptedBall(const eng::Vec3& position) {
        eng::GameObject* b = engine->scene().createGameObject("Ball");
        b->setTag(tags::kPingPongBall);
        b->transform().setPosition(position);
        ballBody = b->addComponent<eng::Rigidbody>();
        ballBody->setUseGravity(false);
        ballBody->setIsKinematic(true);
        return b;
    }

    /// One frame with the ball at `position` moving at `velocity`.
    void fly(eng::GameObject* b, const eng::Vec3& position, const eng::Vec3& velocity) {
        b->transform().setPosition(position);
        ballBody->setVelocity(velocity);
        engine->frame();
    }

    static eng::GameObject* tagged(eng::Scene& s, const char* name, const char* tag) {
        eng::GameObject* go = s.createGameObject(name);
        go->setTag(tag);
        return go;
    }
    static MessageCounter* scorePanel(eng::Scene& s, const char* name) {
        return s.createGameObject(name)->addComponent<MessageCounter>(
            std::vector<const char*>{messages::kScoringColourChange, messages::kPlayScoringSound});
    }
    static MessageCounter* scoreDisplay(eng::Scene& s, const char* name, const char* tag, MessageCounter* panel,
                                        const char* message) {
        eng::GameObject* go = s.createGameObject(name, &panel->transform());
        go->setTag(tag);
        return go->addComponent<MessageCounter>(std::vector<const char*>{message});
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    What_Scene_Is_This* marker = nullptr;
    eng::GameObject* counterObject = nullptr;
    HitCountDisplay* counter = nullptr;
    MessageCounter* plane = nullptr;
    MessageCounter *myPanel = nullptr, *aiPanel = nullptr, *myScore = nullptr, *aiScore = nullptr;
    Ball_Checker_If_Null* ballNull = nullptr;
    eng::Image* reminder = nullptr;
    eng::Text* reminderText = nullptr;
    lastTouchTimeRegister* lastTouch = nullptr;
    eng::GameObject* holder = nullptr;
    eng::Rigidbody* ballBody = nullptr;
};

}  // namespace ball_test
