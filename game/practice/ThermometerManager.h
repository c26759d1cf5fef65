#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The warm-up rally's thermometer: level marks at 10, 20, 30, 40 and 50 hits, one award per
/// rally (500 cash or 5 cookies, the first milestone the rally reaches), a hint for players who
/// never reached 10, and an interstitial offer after a rally that did.
class ThermometerManager : public eng::Behaviour {
public:
    /// Level marks 10..50 (five).
    std::vector<eng::Ref<eng::GameObject>> items;
    /// Award pop-ups: [0] cash, [1] cookies, [4] the 30-hit pop-up.
    std::vector<eng::Ref<eng::GameObject>> itemsB;
    /// [0]: the 10-hit banner.
    std::vector<eng::Ref<eng::GameObject>> itemsC;
    /// [0]: the hint shown after 30 s to a player whose best rally is under 10.
    std::vector<eng::Ref<eng::GameObject>> itemsD;
    /// [0]: hidden 3 s after a 30-hit rally.
    std::vector<eng::Ref<eng::GameObject>> itemsE;
    int cashEarned = 0;
    int cookiesEarned = 0;
    bool reached10 = false;
    float beginTime = 0;
    bool passedOnce = false;
    bool canAdd = true;

    static constexpr int kCashAward = 500;
    static constexpr int kCookiesAward = 5;
    static constexpr float kHintAfter = 30.0f;

    ThermometerManager();
    void start() override;
    void fixedUpdate() override;
    void off();
    void off2();

private:
    void awardCash();
    void awardCookies();
    static void setActive(std::vector<eng::Ref<eng::GameObject>>& list, size_t i, bool on);
    static void flash(std::vector<eng::Ref<eng::GameObject>>& list, size_t i);
};
