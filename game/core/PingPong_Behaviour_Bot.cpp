/*
 * Plays both sides of an automatic rally: an acquire method finds a tagged aim object and places
 * it, then the matching launch method sends the ball through it. Each side has its own aim field,
 * while both share LaunchAngle, which every launch overwrites.
 */
#include "game/core/PingPong_Behaviour_Bot.h"

#include "game/core/CourtFrame.h"
#include "game/core/Names.h"

namespace {
constexpr float kY = court::kAimYOpponentHalf;
constexpr float kTowardsOpponentAngle = 30.0f;
constexpr float kTowardsPlayerAngle = 20.0f;
}  // namespace

PingPong_Behaviour_Bot::PingPong_Behaviour_Bot() {
    TT_OP(PingPong_Behaviour_Bot, AcquireTargetAIS);
    TT_OP(PingPong_Behaviour_Bot, LaunchToAIS);
    TT_OP(PingPong_Behaviour_Bot, AcquireTargetMS);
    TT_OP(PingPong_Behaviour_Bot, LaunchToMS);
}

void PingPong_Behaviour_Bot::AcquireTargetAIS() {
    targetAIS = findTagged(tags::kTargetAIS, "PingPong_Behaviour_Bot.AcquireTargetAIS");
    placeAim(targetAIS.get(), {drawBetween(0.28f, 0.29f), kY, 0.55f});
}

void PingPong_Behaviour_Bot::AcquireTargetMS() {
    targetMS = findTagged(tags::kTargetMS, "PingPong_Behaviour_Bot.AcquireTargetMS");
    // Only x is drawn at random, here between -0.36 and -0.4; height and depth stay fixed.
    placeAim(targetMS.get(), {drawBetween(-0.36f, -0.4f), kY, -0.6f});
}

void PingPong_Behaviour_Bot::launchAt(eng::Ref<eng::GameObject>& aim, const char* tag, float degrees,
                                      std::string_view op) {
    LaunchAngle = degrees;
    // The field is passed by reference, so an aim found here is also kept for the next launch.
    if (!aim) aim = findTagged(tag, op);
    launchAngledDegrees(aim.get(), LaunchAngle, op);
}

void PingPong_Behaviour_Bot::LaunchToAIS() {
    launchAt(targetAIS, tags::kTargetAIS, kTowardsOpponentAngle, "PingPong_Behaviour_Bot.LaunchToAIS");
}
void PingPong_Behaviour_Bot::LaunchToMS() {
    launchAt(targetMS, tags::kTargetMS, kTowardsPlayerAngle, "PingPong_Behaviour_Bot.LaunchToMS");
}
