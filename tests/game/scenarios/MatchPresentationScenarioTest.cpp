// The standard match as presented to the player, played headless by the autoplay bot: the first
// serve waits for the start countdown, and the opponent's figure keeps its hand on the paddle,
// stays by its baseline and swings once for every return its plane makes.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"
#include "game/opponent/OpponentFigure.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

class MatchPresentationScenario : public scenario::MatchScene {};

TEST_F(MatchPresentationScenario, NoServeUnderTheCountdownAndTheFigurePlaysEveryReturn) {
    start(scenes::kStandardMatch, 1.0f, 11);
    eng::GameObject* bat = eng::GameObject::findWithTag(tags::kBatAI);
    ASSERT_NE(bat, nullptr);
    OpponentFigure* figure = bat->getComponent<OpponentFigure>();
    ASSERT_NE(figure, nullptr);
    eng::GameObject* body = figure->body.get();
    ASSERT_NE(body, nullptr);

    bool countdownSeen = false;
    int swings = 0, forehands = 0, backhands = 0;
    bool wasSwinging = false;
    float minBodyX = 1e9f, maxBodyX = -1e9f;
    int returns = 0;  // the ball turned back towards the player at the opponent's end
    eng::Ref<eng::GameObject> lastBall;
    float lastVz = 0;
    const double t0 = engine->time().unscaledTime;
    while (rallies.size() < 16 && engine->time().unscaledTime - t0 < 600) {
        step();
        bool digitsUp = false;
        for (const char* digit : {"ScoreCanvas/3", "ScoreCanvas/2", "ScoreCanvas/1"})
            if (eng::GameObject::find(digit)) digitsUp = true;  // finds only shown ones
        if (digitsUp) {
            countdownSeen = true;
            ASSERT_EQ(eng::GameObject::findWithTag(tags::kPingPongBall), nullptr) << "a serve under the countdown";
        }
        EXPECT_LT(eng::Vec3::distance(figure->handPosition(), figure->gripPosition()), 0.01f)
            << "the hand left the paddle at t = " << engine->time().unscaledTime - t0;
        const eng::Vec3 p = body->transform().position();
        EXPECT_TRUE(p.z <= figure->baselineZ + 1e-4f && p.z >= figure->baselineZ - figure->maxStepIn - 1e-4f) << p.z;
        EXPECT_TRUE(p.y <= 1e-4f && p.y >= -figure->maxCrouch - 1e-4f) << p.y;
        minBodyX = std::min(minBodyX, p.x);
        maxBodyX = std::max(maxBodyX, p.x);
        if (eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall)) {
            const float vz = ball->getComponent<eng::Rigidbody>()->velocity().z;
            if (lastBall.get() == ball && lastVz > 0 && vz < 0 && ball->transform().position().z > 1.8f) ++returns;
            lastBall = ball;
            lastVz = vz;
        }
        if (figure->swinging() && !wasSwinging) {
            ++swings;
            (figure->forehand() ? forehands : backhands)++;
        }
        wasSwinging = figure->swinging();
    }
    ASSERT_GE(rallies.size(), 16u) << "the match stalled";
    EXPECT_TRUE(countdownSeen);
    EXPECT_GT(returns, 8) << "hardly a rally was played";
    RecordProperty("opponentReturns", returns);
    RecordProperty("swings", swings);
    // A stroke for each return (two returns closer together than one stroke share it).
    EXPECT_GE(swings, returns * 9 / 10) << returns << " returns";
    EXPECT_LE(swings, returns);
    EXPECT_GT(forehands, 0);
    EXPECT_GT(backhands, 0);
    EXPECT_GT(maxBodyX - minBodyX, 0.5f) << "the body never shuffled along the baseline";
    EXPECT_LE(std::max(std::abs(minBodyX), std::abs(maxBodyX)), figure->maxBodyX + 1e-4f);
}

}  // namespace
