#include "game/extras/MatchStatistics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasNames.h"
#include "game/player/PlayerBehaviourDetector.h"

MatchStatistics* MatchStatistics::find() {
    eng::GameObject* go = eng::GameObject::findWithTag(extras::kMatchStatisticsTag);
    return go ? go->getComponent<MatchStatistics>() : nullptr;
}

void MatchStatistics::awake() {
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector))
        detector_ = go->getComponent<PlayerBehaviourDetector>();
    paddleHolder_ = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
}

void MatchStatistics::update() {
    followBall();
    countDetectorStrokes();
}

void MatchStatistics::followBall() {
    eng::GameObject* ball = ball_.get();
    if (!ball) {
        ball = eng::GameObject::findWithTag(tags::kPingPongBall);
        // The ball of the last point lingers until the end of its frame (or its own delay).
        if (!ball || ball == pointBall_.get()) return;
        // A new rally: the serve is the first stroke, made from the server's end.
        ball_ = ball;
        rallyStrokes_ = 0;
        server_ = ball->transform().position().z < 0 ? Side::Player : Side::Opponent;
        legDirection_ = server_ == Side::Player ? 1 : -1;
        lastVy_ = 0;
        bounceOfRally_ = false;
        stroke(server_);
    }
    const eng::Rigidbody* body = ball->getComponent<eng::Rigidbody>();
    if (!body) return;
    const eng::Vec3 v = body->velocity();
    // A serve is caught by its serve cube just over the table and sent on from there: to the
    // player that is its bounce, though the table itself is never touched.
    const eng::Vec3 p = ball->transform().position();
    if (lastVy_ < 0 && v.y > 0 && p.y < kServeCatchHeight && std::fabs(p.x) < court::kTableHalfWidth &&
        std::fabs(p.z) < court::kTableHalfLength)
        addBounce(p);
    lastVy_ = v.y;
    const float vz = v.z;
    if (vz > kLegSpeed && legDirection_ < 0) {
        legDirection_ = 1;
        stroke(Side::Player);
        // The holder is turned upright on the forehand side of the screen, upside down on the
        // backhand side (whichever hand plays).
        if (const eng::GameObject* holder = paddleHolder_.get()) ++(holder->transform().up().y > 0 ? forehands_ : backhands_);
    } else if (vz < -kLegSpeed && legDirection_ > 0) {
        legDirection_ = -1;
        stroke(Side::Opponent);
    }
}

void MatchStatistics::stroke(Side by) {
    striker_ = by;
    ++strokes_[idx(by)];
    ++rallyStrokes_;
}

void MatchStatistics::countDetectorStrokes() {
    const PlayerBehaviourDetector* d = detector_.get();
    if (!d) return;
    // Each flag is raised once per named stroke and lowered when its label has risen.
    if (d->TopSpin && !topSpinWas_) ++topSpins_;
    if (d->StepArdFH && !stepAroundWas_) ++stepArounds_;
    if (d->DropShot && !dropShotWas_) ++dropShots_;
    topSpinWas_ = d->TopSpin;
    stepAroundWas_ = d->StepArdFH;
    dropShotWas_ = d->DropShot;
}

void MatchStatistics::onTableContact(const eng::GameObject& ball, eng::Vec3 point) {
    if (&ball == ball_.get()) addBounce(point);
}

void MatchStatistics::addBounce(eng::Vec3 point) {
    // One bounce is seen twice: by the turn of the ball and by the table's contact a step later
    // (which has the exact point), or by two contacts in successive steps.
    const uint64_t frame = eng::Time::frameCount();
    const bool again = bounceCount_ > 0 && bounceOfRally_ && frame - lastBounceFrame_ <= kSameBounceFrames;
    lastBounceFrame_ = frame;
    bounceOfRally_ = true;
    if (again) {
        bounces_[static_cast<size_t>(bounceCount_ - 1)].x = point.x;
        bounces_[static_cast<size_t>(bounceCount_ - 1)].z = point.z;
        return;
    }
    if (bounceCount_ >= kMaxBounces) return;
    const Bounce b{point.x, point.z, striker_};
    bounces_[static_cast<size_t>(bounceCount_++)] = b;
}

void MatchStatistics::onPoint(Side winner) {
    const int length = ball_.get() ? rallyStrokes_ : 0;
    if (rallyCount_ < kMaxRallies) rallyLengths_[static_cast<size_t>(rallyCount_)] = static_cast<uint16_t>(std::min(length, 65535));
    ++rallyCount_;
    longestRally_ = std::max(longestRally_, length);
    if (winner == server_) ++wonServing_[idx(winner)];
    else ++wonReceiving_[idx(winner)];
    // The next point is a new rally, with a new ball.
    pointBall_ = ball_;
    ball_ = nullptr;
    rallyStrokes_ = 0;
    eng::RunReport::append("statsRallyLengths", length);
    // The rally's bounces, now that their points are final.
    for (; reportedBounces_ < bounceCount_; ++reportedBounces_) {
        const Bounce& b = bounces_[static_cast<size_t>(reportedBounces_)];
        eng::RunReport::append("statsBounceX", b.x);
        eng::RunReport::append("statsBounceZ", b.z);
        eng::RunReport::append("statsBounceByPlayer", b.striker == Side::Player ? 1.0 : 0.0);
    }
    report();
}

void MatchStatistics::report() const {
    using eng::RunReport;
    RunReport::set("statsPointsPlayer", pointsWon(Side::Player));
    RunReport::set("statsPointsOpponent", pointsWon(Side::Opponent));
    RunReport::set("statsPointsOnOwnServePlayer", pointsWonServing(Side::Player));
    RunReport::set("statsPointsOnOpponentServePlayer", pointsWonReceiving(Side::Player));
    RunReport::set("statsPointsOnOwnServeOpponent", pointsWonServing(Side::Opponent));
    RunReport::set("statsPointsOnOpponentServeOpponent", pointsWonReceiving(Side::Opponent));
    RunReport::set("statsStrokesPlayer", strokes(Side::Player));
    RunReport::set("statsStrokesOpponent", strokes(Side::Opponent));
    RunReport::set("statsTopspins", topSpins_);
    RunReport::set("statsStepAroundForehands", stepArounds_);
    RunReport::set("statsDropShots", dropShots_);
    RunReport::set("statsForehandsPlayer", forehands_);
    RunReport::set("statsBackhandsPlayer", backhands_);
    RunReport::set("statsLongestRally", longestRally_);
    RunReport::set("statsBounces", bounceCount_);
}
