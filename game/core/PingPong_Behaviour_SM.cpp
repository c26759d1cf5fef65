/*
 * Produces flat smashes for both sides. The player's aim comes from swipe flags on the bat run
 * through a table, the opponent's from a draw among three points. The chosen point lives on the
 * tagged scene object, so the launches can look that object up again and still use it, provided
 * acquire ran first.
 */
#include "game/core/PingPong_Behaviour_SM.h"

#include <array>

#include "engine/core/Log.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/core/SwipeAimTable.h"

using eng::Vec3;

namespace {
constexpr float kY = court::kAimYOpponentHalf;
constexpr SwipeAimTable kSmashAims{
    tags::kPlayerBat,
    {0.5f, kY, 1.06f},
    {0.38f, kY, 1.06f},
    {-0.035f, kY, 1.06f},
    {-0.4f, kY, 1.06f},
    {-0.67f, kY, 1.06f},
    {0.0f, kY, 1.0f},
};
constexpr std::array<Vec3, 3> kOpponentSmashPoints = {{
    {0.1f, court::kAimYPlayerHalf, -1.3f}, {0.0f, court::kAimYPlayerHalf, -1.2f}, {-0.2f, court::kAimYPlayerHalf, -1.3f},
}};
}  // namespace

PingPong_Behaviour_SM::PingPong_Behaviour_SM() {
    TT_OP(PingPong_Behaviour_SM, AcquireTargetAIS);
    TT_OP(PingPong_Behaviour_SM, AcquireTargetMS);
    TT_OP(PingPong_Behaviour_SM, LaunchToAIS);
    TT_OP(PingPong_Behaviour_SM, LaunchToMS);
}

void PingPong_Behaviour_SM::AcquireTargetAIS() {
    constexpr std::string_view op = "PingPong_Behaviour_SM.AcquireTargetAIS";
    eng::GameObject* bat = findTagged(kSmashAims.inputTag, op);
    auto* input = bat ? bat->getComponent<InputControls4StadiumV>() : nullptr;
    // Only a bat without the component is logged here; in both cases the aim object stays where it
    // was.
    if (!input) {
        if (bat) eng::Log::error(op, ": \"", kSmashAims.inputTag, "\" has no InputControls4StadiumV");
        return;
    }
    // Copies are taken while the flags are still set, because apply clears the ones that fire.
    copySwipeFlags(*bat, *input);
    targetAIS = findTagged(tags::kTargetAIS, op);
    if (targetAIS) kSmashAims.apply(*input, *targetAIS);
}

void PingPong_Behaviour_SM::AcquireTargetMS() {
    targetMS = findTagged(tags::kTargetMS, "PingPong_Behaviour_SM.AcquireTargetMS");
    placeAim(targetMS.get(), pickOne(kOpponentSmashPoints));
}

void PingPong_Behaviour_SM::LaunchToAIS() {
    constexpr std::string_view op = "PingPong_Behaviour_SM.LaunchToAIS";
    // This lookup replaces the stored reference unconditionally, so an aim missing now leaves the
    // field empty even if acquire had found it.
    targetAIS = findTagged(tags::kTargetAIS, op);
    launchFlat(targetAIS.get(), op);
}

void PingPong_Behaviour_SM::LaunchToMS() {
    constexpr std::string_view op = "PingPong_Behaviour_SM.LaunchToMS";
    targetMS = findTagged(tags::kTargetMS, op);
    launchFlat(targetMS.get(), op);
}
