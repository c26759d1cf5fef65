// The bot in a practice lesson: it taps the lesson's entry card and the time-up screen, and
// plays each drill ball as a pupil would: the paddle into the ball's line at a comfortable
// depth, then a swipe through the contact. Skill works as in a rally (the bot's skill profile),
// except the stroke: the lesson's is straight up, which every lesson aims at its target, and a
// pupil swipes it with a chance of his skill, else at an angle.
#include <algorithm>
#include <cmath>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/practice/LessonNames.h"

namespace bot {

namespace {
/// Depth at which the bot meets a drill ball, and how far from it the contact may be.
constexpr float kContactZ = -1.65f;
constexpr float kContactReach = 0.5f;
/// The paddle stands this far behind the contact: a fast swipe up arms the block in front of
/// it, which brushes the ball (the stroke detector's topspin: the paddle well away from the
/// ball at the return).
constexpr float kBrushDepth = 0.4f;
constexpr int kSwingFrames = 4;
constexpr double kTapEvery = 1.0;

bool canvasShown(eng::GameObject* go) {
    auto* c = go ? go->getComponent<eng::Canvas>() : nullptr;
    return c && c->isActiveAndEnabled();
}
}  // namespace

bool AutoplayBot::inLesson() { return eng::GameObject::findWithTag(tags::kPracticeManager) != nullptr; }

bool AutoplayBot::lessonScreens(eng::Input& in) {
    if (!inLesson()) return false;
    const bool entry = canvasShown(eng::GameObject::find(objects::kEntryCanvas));
    const bool timesUp = canvasShown(eng::GameObject::findWithTag(tags::kTimesUp));
    if (!entry && !timesUp) return false;
    if (now_ - lastLessonTap_ < kTapEvery) return true;
    lastLessonTap_ = now_;
    gesture_ = Gesture::Tap;
    gestureFrame_ = 0;
    tapsLeft_ = 1;
    gestureAt_ = {0.5f * static_cast<float>(eng::Screen::width()), 0.5f * static_cast<float>(eng::Screen::height())};
    ++stats_.buttonTaps;
    return runGesture(in);
}

void AutoplayBot::waitForDrillBall(eng::Input& in) {
    // The launcher serves the drill: no serve to ask for, the finger waits at its resting spot.
    ball_.reset();
    if (!down_) pressIfUp(in, {restSpot_.x * static_cast<float>(eng::Screen::width()), restSpot_.y * static_cast<float>(eng::Screen::height())});
}

void AutoplayBot::playLessonBall(eng::Input& in, eng::GameObject& ball, const eng::Camera& cam, float planeY) {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    auto* body = ball.getComponent<eng::Rigidbody>();
    if (!body) return;
    if (ball_.get() != &ball) {
        // Each drill ball: does the pupil go for it, how late, how far off, which swipe. The
        // lesson's stroke is straight up; a weaker pupil often swipes at an angle.
        ball_ = &ball;
        approachSeenAt_ = now_;
        swungThisApproach_ = false;
        goesForIt_ = uniform() < profile_.reachChance;
        aimError_ = {gaussian() * profile_.aimErrorX, 0, gaussian() * profile_.aimErrorZ};
        static const eng::Vec2 kAngled[] = {{0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.42f, 0.91f}, {-0.42f, 0.91f}};
        swingDir_ = uniform() < skill_ ? eng::Vec2{0, 1} : kAngled[static_cast<int>(uniform() * 4.0f) % 4];
        swingPixelsPerFrame_ = (uniform() < profile_.fastSwipeChance ? 0.03f : 0.012f) * h;
    }
    const eng::Vec2 ready = {restSpot_.x * w, restSpot_.y * h};
    if (!goesForIt_ || now_ - approachSeenAt_ < profile_.reactionSeconds || swungThisApproach_) {
        if (!down_) pressIfUp(in, ready);
        return;
    }
    predictPath(ball.transform().position(), body->velocity(), eng::Physics::gravity(), PredictorSettings{}, path_);
    const PathPoint* contact = nullptr;
    for (const PathPoint& pt : path_) {
        if (!pt.bouncedOnPlayerHalf || pt.v.z >= 0) continue;
        if (!contact || std::fabs(pt.p.z - kContactZ) < std::fabs(contact->p.z - kContactZ)) contact = &pt;
    }
    if (!contact || std::fabs(contact->p.z - kContactZ) > kContactReach) {
        path_.clear();
        if (!down_) pressIfUp(in, ready);
        return;
    }
    const PathPoint meet = *contact;
    path_.clear();
    const eng::Vec3 target{meet.p.x + aimError_.x, planeY, meet.p.z - kBrushDepth + aimError_.z};
    const eng::Vec3 onScreen = cam.worldToScreenPoint(target);
    if (onScreen.z <= 0) return;
    const float framesLeft = meet.t / std::max(eng::Time::deltaTime(), 1e-4f);
    const float lead = std::clamp(framesLeft, -2.0f, static_cast<float>(kSwingFrames));
    const eng::Vec2 at = eng::Vec2{onScreen.x, onScreen.y} - swingDir_ * (swingPixelsPerFrame_ * lead);
    if (framesLeft <= 0) {
        swungThisApproach_ = true;
        ++stats_.swings;
    }
    pressIfUp(in, at);
}

}  // namespace bot
