/*
 * Turns trigger hits into score and cheer calls by op name, and uses the time of the last hit to
 * decide when the guide shows. onTriggerEnter writes lastHitTime; fixedUpdate reads it and picks
 * one of two reminders, each with its own flag that a delayed call sets again.
 */
#include "game/match/Scored.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Names.h"

namespace {
constexpr const char* kScoreOp = "p1move";
constexpr const char* kGuideOp = "turnThisImageOnTemp";
constexpr const char* kCheerOp = "randomniser";
}  // namespace

Scored::Scored() {
    TT_OP(Scored, ResetOnceBool);
    TT_OP(Scored, InvokeTurnGuideOn);
    TT_OP(Scored, ResetOnceBBool);
}

void Scored::awake() {
    if (_ScriptTestX.get()) return;
    if (eng::GameObject* canvas = eng::GameObject::find(objects::kCanvasEffects)) {
        for (auto& c : canvas->components())
            if (auto* b = dynamic_cast<eng::Behaviour*>(c.get()); b && b->hasOp(kScoreOp)) {
                _ScriptTestX = b;
                return;
            }
    }
    eng::Log::error("Scored: no score counter (\"", kScoreOp, "\") on \"", objects::kCanvasEffects, "\"");
}

void Scored::onTriggerEnter(eng::Collider& other) {
    // Only a ball the practice paddle returned counts.
    if (!other.compareTag(tags::kPingPongBallP)) return;
    if (eng::Behaviour* counter = _ScriptTestX.get()) counter->callOp(kScoreOp);
    const float x = transform().position().x;
    // A target at exactly x = 0 has no side, so its hits score without a cheer.
    const char* cheerTag = x < 0 ? tags::kTextCheerLeft : x > 0 ? tags::kTextCheerRight : nullptr;
    if (cheerTag) {
        if (eng::GameObject* cheer = eng::GameObject::findWithTag(cheerTag)) cheer->sendMessage(kCheerOp);
    }
    lastHitTime = eng::Time::time();
}

void Scored::fixedUpdate() {
    if (!AutoGuide) return;
    // After a last hit at 20 s the guide shows in the first step past 25 s, and again about 13 s
    // later if still no hit came.
    if (lastHitTime != 0.0f && eng::Time::time() - lastHitTime > kQuietSeconds && Once) {
        showGuide();
        Once = false;
        invoke("ResetOnceBool", 13.0f);
    }
    // The flag is cleared at once so that later steps do not queue more calls during the 2 s
    // delay; a hit in that time does not cancel the call already queued.
    if (lastHitTime == 0.0f && OnceB) {
        invoke("InvokeTurnGuideOn", 2.0f);
        OnceB = false;
        invoke("ResetOnceBBool", 15.0f);
    }
}

void Scored::ResetOnceBool() { Once = true; }
void Scored::InvokeTurnGuideOn() { showGuide(); }
void Scored::ResetOnceBBool() { OnceB = true; }

void Scored::showGuide() {
    if (eng::Behaviour* guide = _turnGuideOnScript.get()) guide->callOp(kGuideOp);
}
