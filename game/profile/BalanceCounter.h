#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/profile/BalanceCounting.h"
#include "game/profile/Player.h"

/// The body of the two balance counters (`updatingCashValue`, `UpdatingCookiesValue`): shows the
/// balance at once, or counts from `beforeChange` to `afterChange` by a step per frame.
/// `Traits` gives the balance field, the step rule and the counter's own text field.
template <class Traits> class BalanceCounter : public eng::Behaviour {
public:
    /// The profile shown; found on "Saving" when not set up.
    eng::Ref<Player> savedPlayerStackscript;
    int32_t beforeChange = 0;
    int32_t afterChange = 0;
    bool numbersUpdateAnimation = false;
    int32_t difference = 0;
    int32_t changing = 0;

    BalanceCounter() {
        op("mannualUpdate", &BalanceCounter::mannualUpdate);
        op("mannualUpdate2", &BalanceCounter::mannualUpdate2);
    }

    void start() override {
        if (!text_()) text_() = gameObject().template getComponent<eng::Text>();
        mannualUpdate();
    }

    void update() override {
        if (!numbersUpdateAnimation) return;
        if (balancecounting::advance(beforeChange, afterChange, changing))
            show_(beforeChange);
        else
            numbersUpdateAnimation = false;
    }

    /// Shows the current balance at once.
    void mannualUpdate() {
        numbersUpdateAnimation = false;
        if (!savedPlayerStackscript) savedPlayerStackscript = Player::find();
        if (Player* p = savedPlayerStackscript.get()) {
            beforeChange = afterChange = Traits::balance(*p);
            show_(beforeChange);
        }
    }

    /// Counts from `beforeChange` to `afterChange` (callers set both first).
    void mannualUpdate2() {
        difference = static_cast<int32_t>(static_cast<int64_t>(afterChange) - beforeChange);
        chooseChangeRate();
        numbersUpdateAnimation = true;
    }

    /// Picks the step `changing` for `difference`.
    void chooseChangeRate() {
        changing = balancecounting::chooseStep(difference, Traits::kThreshold, Traits::kSmallStep, Traits::kLargeStep, changing);
    }

protected:
    virtual eng::Ref<eng::Text>& text_() = 0;

private:
    void show_(int32_t value) {
        if (eng::Text* t = text_().get()) t->setText(std::to_string(value));
    }
};
