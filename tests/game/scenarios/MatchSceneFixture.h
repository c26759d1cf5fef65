#pragma once
// The real standard match scene run headless with the autoplay bot on the touch input, and a
// watcher that follows the live ball frame by frame: rallies, points, returns and bounces.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/practice/BallLaunchEmptyA.h"

namespace scenario {

struct Bounce {
    eng::Vec3 at;
    int returnsBefore;  ///< the player's returns before this bounce
};

/// One ball from its creation to its end.
struct RallyRecord {
    bool servedByOpponent = false;
    int returnsByPlayer = 0;
    int comingToPlayer = 0;
    int pointsAwarded = 0;
    std::vector<Bounce> bounces;
};

class MatchScene : public ::testing::Test {
protected:
    void start(const std::string& sceneName, float skill, uint64_t seed) {
        dataDir = game_test::freshDataDir("tt-scenario");
        engine = game_test::quietEngine(dataDir, seed);
        bot = std::make_unique<bot::AutoplayBot>(skill, seed);
        engine->input().addSource(bot.get());
        ASSERT_TRUE(engine->loadSceneNow(sceneName));
    }
    void TearDown() override {
        if (engine && bot) engine->input().removeSource(bot.get());
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    /// Rallies without the match around them: no manager, the paddle live at once, and the
    /// opponent serving on the bot's double tap.
    void rallyOnly() {
        if (eng::GameObject* manager = eng::GameObject::findWithTag(tags::kPlayOutManager)) manager->setActive(false);
        if (eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder))
            holder->getComponent<InputControls4StadiumV>()->setEnabled(true);
        if (eng::GameObject* launchers = engine->scene().find(objects::kBallLaunchEmpty, true)) {
            launchers->setActive(true);
            launchers->getComponent<BallLaunchEmptyA>()->setEnabled(true);
        }
    }

    int totalPoints() const {
        int total = 0;
        if (auto* go = eng::GameObject::findWithTag(tags::kMyScoreText))
            if (auto* s = go->getComponent<Scoring>()) total += s->myscore;
        if (auto* go = eng::GameObject::findWithTag(tags::kAIScoreText))
            if (auto* s = go->getComponent<ScoringAI>()) total += s->_AIscore;
        return total;
    }

    /// Every ball object in play, whatever its tag of the moment.
    static std::vector<eng::GameObject*> ballsInPlay() {
        std::vector<eng::GameObject*> all;
        for (const char* tag : {tags::kPingPongBall, tags::kPingPongBallP, tags::kPingPongBallDub, tags::kPingPongBypass})
            for (eng::GameObject* b : eng::GameObject::findGameObjectsWithTag(tag)) all.push_back(b);
        return all;
    }

    /// One frame, following the ball of the rally from its creation to its end.
    void step() {
        engine->frame();
        maxBallsAtOnce = std::max(maxBallsAtOnce, static_cast<int>(ballsInPlay().size()));

        if (tracking && !current.get()) finishRally();
        if (!tracking) {
            eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall);
            if (!ball) return;
            tracking = true;
            current = ball;
            rally = {};
            rally.servedByOpponent = ball->transform().position().z > 0;
            pointsAtStart = totalPoints();
            lastVel = {};
        }
        eng::GameObject* ball = current.get();
        const eng::Vec3 p = ball->transform().position();
        const eng::Vec3 v = ball->getComponent<eng::Rigidbody>()->velocity();
        if (lastVel.z >= 0 && v.z < 0) ++rally.comingToPlayer;
        if (lastVel.z < 0 && v.z > 0 && p.z < 0) ++rally.returnsByPlayer;
        if (lastVel.y < 0 && v.y > 0 && p.y < 0.97f && std::fabs(p.x) < 0.8f && std::fabs(p.z) < 1.4f) rally.bounces.push_back({p, rally.returnsByPlayer});
        lastVel = v;
    }
    void finishRally() {
        tracking = false;
        rally.pointsAwarded = totalPoints() - pointsAtStart;
        rallies.push_back(rally);
    }
    void runUntilRallies(size_t count, double maxSeconds) {
        const double end = engine->time().unscaledTime + maxSeconds;
        while (rallies.size() < count && engine->time().unscaledTime < end) step();
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<bot::AutoplayBot> bot;
    std::vector<RallyRecord> rallies;
    int maxBallsAtOnce = 0;

private:
    eng::Ref<eng::GameObject> current;
    bool tracking = false;
    RallyRecord rally;
    int pointsAtStart = 0;
    eng::Vec3 lastVel;
};

}  // namespace scenario
