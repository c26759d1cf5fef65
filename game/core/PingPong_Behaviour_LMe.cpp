/*
 * Turns the player's swipe flags into an aim point and launches an angled arc through it. The
 * acquire step reads the input component, copies its flags, then lets the table place the aim; the
 * launch reuses the aim object found there.
 */
#include "game/core/PingPong_Behaviour_LMe.h"

#include "engine/core/Log.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/core/SwipeAimTable.h"

namespace {
constexpr float kY = court::kAimYOpponentHalf;
constexpr SwipeAimTable kReturnAims{
    tags::kPlayerBatHolder,
    {0.5f, kY, 1.06f},
    {0.38f, kY, 1.06f},
    {-0.035f, kY, 1.06f},
    {-0.4f, kY, 1.06f},
    {-0.67f, kY, 1.06f},
    {-0.02f, kY, 1.06f},
};
}  // namespace

PingPong_Behaviour_LMe::PingPong_Behaviour_LMe() {
    TT_OP(PingPong_Behaviour_LMe, AcquireTargetAIS);
    TT_OP(PingPong_Behaviour_LMe, LaunchToAIS);
}

void PingPong_Behaviour_LMe::AcquireTargetAIS() {
    constexpr std::string_view op = "PingPong_Behaviour_LMe.AcquireTargetAIS";
    eng::GameObject* holder = findTagged(kReturnAims.inputTag, op);
    auto* input = holder ? holder->getComponent<InputControls4StadiumV>() : nullptr;
    // Leaving here keeps the earlier targetAIS and its position, so a following launch repeats the
    // previous aim.
    if (!input) {
        if (holder) eng::Log::error(op, ": \"", kReturnAims.inputTag, "\" has no InputControls4StadiumV");
        return;
    }
    // The copy must come before apply, which clears the flags that fire.
    copySwipeFlags(*holder, *input);
    targetAIS = findTagged(tags::kTargetAIS, op);
    if (targetAIS) kReturnAims.apply(*input, *targetAIS);
}

void PingPong_Behaviour_LMe::LaunchToAIS() {
    constexpr std::string_view op = "PingPong_Behaviour_LMe.LaunchToAIS";
    if (!targetAIS) targetAIS = findTagged(tags::kTargetAIS, op);
    launchAngledDegrees(targetAIS.get(), LaunchAngle, op);
}
