#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/profile/BuyPaddleBGSelection.h"
#include "game/profile/Player.h"

/// The body of the cash and cookies buy buttons: while the buy panel is shown, the button is
/// interactable (in `Normalcolor`) only when the balance reaches the price of the panel's
/// paddle; otherwise it is greyed (`DisabledColor`) with `InvisibleHolderBttn` over it.
template <class Traits> class EnoughToInteract : public eng::Behaviour {
public:
    eng::Ref<Player> savedPlayerStackscript;
    eng::Ref<eng::GameObject> BuyForPanel;
    eng::Color DisabledColor = eng::Color::rgb8(110, 110, 110, 200);
    eng::Color Normalcolor = eng::Color::white();
    eng::Ref<eng::GameObject> InvisibleHolderBttn;
    eng::Ref<BuyPaddleBGSelection> PaddleSelectionScript;

    /// Decided at once when the panel opens, so a price of the panel's last paddle never shows.
    void onEnable() override { refresh(); }

    /// Decides the button for the current balance and price.
    void refresh() {
        const eng::GameObject* panel = BuyForPanel.get();
        if (!panel || !panel->activeInHierarchy()) return;
        if (!savedPlayerStackscript) savedPlayerStackscript = Player::find();
        const Player* profile = savedPlayerStackscript.get();
        const BuyPaddleBGSelection* selection = PaddleSelectionScript.get();
        if (!profile || !selection) return;
        const bool enough = Traits::balance(*profile) >= Traits::price(selection->PaddleWhichOne);
        if (auto* button = gameObject().template getComponent<eng::Button>()) button->setInteractable(enough);
        if (auto* image = gameObject().template getComponent<eng::Image>()) image->color = enough ? Normalcolor : DisabledColor;
        if (eng::GameObject* cover = InvisibleHolderBttn.get()) cover->setActive(!enough);
    }
};
