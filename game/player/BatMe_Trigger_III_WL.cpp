#include "game/player/BatMe_Trigger_III_WL.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/Self_Destruct.h"
#include "game/core/Self_Destruct_For_L.h"
#include "game/player/BatMeHits.h"

namespace {
constexpr float kPlaneOffSeconds = 1.0f;        // real time
constexpr float kNoScoringSeconds = 3.0f;       // real time
}  // namespace

BatMe_Trigger_III_WL::BatMe_Trigger_III_WL() {
    TT_OP(BatMe_Trigger_III_WL, TurnAllSecondaryColBlocksOff);
    TT_OP(BatMe_Trigger_III_WL, TurnThirdCollisionCheckingOff);
}

void BatMe_Trigger_III_WL::onTriggerEnter(eng::Collider& other) {
    if (!isAllowedToTrigger || !batme::isLiveBall(other)) return;
    eng::GameObject& ball = other.gameObject();
    _RNG = eng::Random::range(0, kMissDraws);
    if (_RNG == kMissValue) {
        // The opponent will not return this one.
        if (eng::GameObject* plane = PlaneAI.get()) plane->setActive(false);
        startRoutine(turnOnPlaneAIAgain());
        if (auto* sd = ball.getComponent<Self_Destruct>()) sd->greenLight = false;
        if (auto* sd = ball.getComponent<Self_Destruct_For_L>()) sd->greenLight = false;
        startRoutine(turnOnAIScoringGreenLightAgain(&other));
    } else {
        batme::planeRallyBranch(PlaneAI.get());
    }
    TurnAllSecondaryColBlocksOff();
    TurnThirdCollisionCheckingOff();
    batme::shoot<PingPong_Behaviour_TSM>(ball);
}

eng::Routine BatMe_Trigger_III_WL::turnOnPlaneAIAgain() {
    co_await eng::waitRealtime(kPlaneOffSeconds);
    if (eng::GameObject* plane = PlaneAI.get()) plane->setActive(true);
}

eng::Routine BatMe_Trigger_III_WL::turnOnAIScoringGreenLightAgain(eng::Ref<eng::Collider> ballCollider) {
    co_await eng::waitRealtime(kNoScoringSeconds);
    // The missed ball must still end its rally: its floor contact scores for the player again.
    eng::Collider* c = ballCollider.get();
    if (!c) co_return;
    if (auto* sd = c->getComponent<Self_Destruct>()) sd->greenLight = true;
    if (auto* sd = c->getComponent<Self_Destruct_For_L>()) {
        sd->greenLight = true;
        // Gone out of sight meanwhile, it would never tell again: its rally ends now.
        const auto* look = c->gameObject().getComponentInChildren<eng::Renderer>();
        if (look && !look->isVisible()) sd->onBecameInvisible();
    }
}
