#include "bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Names.h"

namespace bot {

namespace {
// The paddle can take the ball between these depths (behind the table end, within reach).
constexpr float kNearestZ = -1.55f;
constexpr float kFarthestZ = -2.7f;
constexpr int kSwingFrames = 4;
constexpr double kIdleLiftSeconds = 0.3;
constexpr double kServeRequestEvery = 3.0;
constexpr double kButtonCooldown = 1.2;
constexpr float kPlaneY = 1.156f;

uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

AutoplayBot::AutoplayBot(float skill, uint64_t seed)
    : skill_(std::clamp(skill, 0.0f, 1.0f)), rng_(seed * 7919 + 17), profile_(SkillProfile::of(skill_)) {
    // Where the finger rests: a good player waits in the middle behind the table, a beginner
    // wherever he first put it (drawn once, anywhere over the lower part of the court).
    const eng::Vec2 middle{0.55f, 0.3f}, anywhere{0.2f + 0.7f * uniform(), 0.14f + 0.4f * uniform()};
    restSpot_ = middle + (anywhere - middle) * (1.0f - skill_);
}

SkillProfile SkillProfile::of(float skill) {
    const float s = std::clamp(skill, 0.0f, 1.0f), weak = 1.0f - s;
    SkillProfile p;
    // A weak player often does not get to the ball at all, and when he does it is late and off.
    p.reachChance = s <= 0.0f ? 0.0f : std::pow(s, 0.6f);
    p.reactionSeconds = 0.05f + 0.5f * weak;
    p.aimErrorX = 0.30f * weak;
    p.aimErrorZ = 0.16f * weak;
    p.fastSwipeChance = 0.35f + 0.5f * s;
    p.aimedSwipeChance = 0.25f + 0.45f * s;
    return p;
}

float AutoplayBot::uniform() { return static_cast<float>(static_cast<double>(splitmix(rng_) >> 11) / 9007199254740992.0); }

float AutoplayBot::gaussian() {
    float u1 = std::max(uniform(), 1e-7f), u2 = uniform();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * eng::kPi * u2);
}

eng::Vec2 AutoplayBot::clampToScreen(eng::Vec2 p) const {
    float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // Keep clear of the swipe bar strip on the left and the corners the paddle rules ignore.
    return {std::clamp(p.x, 0.14f * w, 0.98f * w), std::clamp(p.y, 0.12f * h, 0.98f * h)};
}

void AutoplayBot::pressIfUp(eng::Input& in, eng::Vec2 at) {
    at = clampToScreen(at);
    if (!down_) {
        in.pointerDown(kFinger, at);
        down_ = true;
    } else if (at.x != finger_.x || at.y != finger_.y) {
        in.pointerMove(kFinger, at);
    }
    finger_ = at;
}

void AutoplayBot::release(eng::Input& in) {
    if (!down_) return;
    in.pointerUp(kFinger, finger_);
    down_ = false;
}

void AutoplayBot::pump(eng::Input& in) {
    if (!eng::Engine::exists()) return;
    now_ = eng::Time::realtimeSinceStartup();
    if (runGesture(in)) return;
    const bool lesson = inLesson();
    if (lesson ? lessonScreens(in) : tapButtonIfShown(in)) return;

    eng::Camera* cam = eng::Camera::main();
    eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall);
    if (!cam || !ball) {
        // A ball under another tag (the opponent's miss, the net band) is still in play: wait
        // for it to end, as a player would, before asking for the next serve.
        if (anyBallInPlay()) return;
        if (lesson)
            waitForDrillBall(in);
        else
            betweenRallies(in);
        return;
    }
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    float planeY = holder ? holder->transform().position().y : kPlaneY;
    if (std::fabs(planeY - kPlaneY) > 0.3f) planeY = kPlaneY;  // the holder is parked off the plane
    if (lesson)
        playLessonBall(in, *ball, *cam, planeY);
    else
        playBall(in, *ball, *cam, planeY);
}

bool AutoplayBot::runGesture(eng::Input& in) {
    const float h = static_cast<float>(eng::Screen::height());
    switch (gesture_) {
        case Gesture::None:
            return false;
        case Gesture::Tap:
            // Down one frame, up the next, a short gap, again for a double tap.
            if (gestureFrame_ % 4 == 0) {
                release(in);
                in.pointerDown(kFinger, gestureAt_);
                down_ = true;
                finger_ = gestureAt_;
            } else if (gestureFrame_ % 4 == 1) {
                release(in);
                if (--tapsLeft_ <= 0) gesture_ = Gesture::None;
            }
            ++gestureFrame_;
            return true;
        case Gesture::ServeSwipe: {
            // A fast diagonal swipe upwards from the lower middle of the screen.
            eng::Vec2 at = gestureAt_ + serveDir_ * (static_cast<float>(gestureFrame_) * 0.035f * h);
            if (gestureFrame_ == 0) {
                release(in);
                in.pointerDown(kFinger, at);
                down_ = true;
            } else {
                in.pointerMove(kFinger, at);
            }
            finger_ = at;
            if (++gestureFrame_ > 8) {
                release(in);
                gesture_ = Gesture::None;
            }
            return true;
        }
    }
    return false;
}

bool AutoplayBot::tapButtonIfShown(eng::Input& in) {
    if (now_ - lastButtonTap_ < kButtonCooldown) return false;
    for (const std::string& name : buttonsToPress) {
        eng::GameObject* go = eng::GameObject::find(name);
        if (!go) continue;
        auto* button = go->getComponent<eng::Button>();
        auto* rect = go->getComponent<eng::RectTransform>();
        if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable()) continue;
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        tapsLeft_ = 1;
        gestureAt_ = rect->screenRect().center();
        lastButtonTap_ = now_;
        ++stats_.buttonTaps;
        return runGesture(in);
    }
    return false;
}

void AutoplayBot::betweenRallies(eng::Input& in) {
    if (ball_) {
        ball_.reset();
        lastBallGone_ = now_;
    }
    if (down_ && now_ - lastBallGone_ > kIdleLiftSeconds) release(in);
    if (down_) return;
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    if (playerServeArmed()) {
        if (now_ - lastServeSwipe_ < 1.0) return;
        gesture_ = Gesture::ServeSwipe;
        gestureFrame_ = 0;
        gestureAt_ = {0.55f * w, 0.32f * h};
        serveDir_ = uniform() < 0.5f ? eng::Vec2{0.7071f, 0.7071f} : eng::Vec2{-0.7071f, 0.7071f};
        lastServeSwipe_ = now_;
        ++stats_.serveSwipes;
        runGesture(in);
        return;
    }
    // Without a match manager the player asks for the opponent's serve with a double tap.
    if (!matchManaged() && now_ - lastServeRequest_ > kServeRequestEvery && now_ - lastBallGone_ > 0.8) {
        gesture_ = Gesture::Tap;
        gestureFrame_ = 0;
        tapsLeft_ = 2;
        gestureAt_ = {0.6f * w, 0.6f * h};
        lastServeRequest_ = now_;
        ++stats_.serveRequests;
        runGesture(in);
    }
}

void AutoplayBot::playBall(eng::Input& in, eng::GameObject& ball, const eng::Camera& cam, float planeY) {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    auto* body = ball.getComponent<eng::Rigidbody>();
    if (!body) return;
    if (ball_.get() != &ball) {
        ball_ = &ball;
        swungThisApproach_ = false;
    }
    const eng::Vec3 p = ball.transform().position(), v = body->velocity();
    const eng::Vec2 ready = {restSpot_.x * w, restSpot_.y * h};
    if (v.z >= 0) {
        // Going away: wait at the resting spot with the finger down, so the paddle stays live.
        approachDrawn_ = false;
        swungThisApproach_ = false;
        if (!down_) pressIfUp(in, ready);
        return;
    }
    if (!approachDrawn_) {
        // Each ball coming to the player: does he go for it, how late, how far off.
        approachDrawn_ = true;
        approachSeenAt_ = now_;
        goesForIt_ = uniform() < profile_.reachChance;
        aimError_ = {gaussian() * profile_.aimErrorX, 0, gaussian() * profile_.aimErrorZ};
    }
    // A ball he does not go for: the finger stays down where it is.
    if (!goesForIt_ || now_ - approachSeenAt_ < profile_.reactionSeconds) {
        if (!down_) pressIfUp(in, ready);
        return;
    }
    predictPath(p, v, eng::Physics::gravity(), PredictorSettings{}, path_);
    const PathPoint* best = nullptr;
    float bestScore = 1e9f;
    for (const PathPoint& pt : path_) {
        if (pt.v.z >= 0 || pt.p.z > kNearestZ || pt.p.z < kFarthestZ) continue;
        if (!pt.bouncedOnPlayerHalf) continue;
        float score = std::fabs(pt.p.y - planeY) + 0.15f * std::fabs(pt.p.z + 2.0f);
        if (score < bestScore) {
            bestScore = score;
            best = &pt;
        }
    }
    path_.clear();
    if (!best) {
        if (!down_) pressIfUp(in, ready);
        return;
    }
    eng::Vec3 target{best->p.x + aimError_.x, planeY, best->p.z + aimError_.z};
    eng::Vec3 onScreen = cam.worldToScreenPoint(target);
    if (onScreen.z <= 0) return;
    float dt = std::max(eng::Time::deltaTime(), 1e-4f);
    float framesLeft = best->t / dt;
    if (!swungThisApproach_ && framesLeft > kSwingFrames + 1) {
        // Choose this contact's swipe: mostly up, sometimes angled, fast or slow.
        static const eng::Vec2 kDirections[] = {{0, 1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.42f, 0.91f}, {-0.42f, 0.91f}};
        int pick = static_cast<int>(uniform() * 5.0f) % 5;
        if (uniform() < profile_.aimedSwipeChance) pick = 0;
        swingDir_ = kDirections[pick];
        swingPixelsPerFrame_ = (uniform() < profile_.fastSwipeChance ? 0.03f : 0.012f) * h;
    }
    float lead = std::clamp(framesLeft, -2.0f, static_cast<float>(kSwingFrames));
    eng::Vec2 at = eng::Vec2{onScreen.x, onScreen.y} - swingDir_ * (swingPixelsPerFrame_ * lead);
    if (framesLeft <= kSwingFrames && !swungThisApproach_) {
        swungThisApproach_ = true;
        ++stats_.swings;
    }
    pressIfUp(in, at);
}

}  // namespace bot
