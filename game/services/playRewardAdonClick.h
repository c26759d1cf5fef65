#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// A button that offers a reward for watching a rewarded advertisement ("NEUTRAL"). At grant
/// time it copies the ads manager's pending choice and pays it: in practice scenes it doubles
/// the lesson result, elsewhere +500 cash or +5 cookies (once per button), or the fan letter or
/// home gift (every grant). Declined and unavailable pay nothing.
class playRewardAdonClick : public eng::Behaviour {
public:
    int32_t CashOrCookies = 1;
    int32_t howMuchCash = 100;
    int32_t howManyCookies = 1;
    bool cashAddOnce = true, cookiesAddOnce = true, cashcookiesAddOnce = true;

    playRewardAdonClick();

    void PlayRewardAdOnClick();
    void OnRewardGranted(int rewardType, int rewardValue);
    void OnRewardDeclined();
    void OnRewardUnavailable();

    static constexpr int kOfferCash = 500;
    static constexpr int kOfferCookies = 5;

private:
    void payChoice_();
};
