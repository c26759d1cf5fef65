#pragma once
/// Buttons that press another button: the quit and settings buttons by reference, the shop
/// button by its tag "ButtonShop".
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class RemoteClickQuitBtn : public eng::Behaviour {
public:
    eng::Ref<eng::Button> QuitBtn;
    RemoteClickQuitBtn();
    void remoteClickQuitBtn();
};

class RemoteClickSettingsBtn : public eng::Behaviour {
public:
    eng::Ref<eng::Button> SettingsBtn;
    RemoteClickSettingsBtn();
    void remoteClickSettingsBtn();
};

class RemoteClickShopBtn : public eng::Behaviour {
public:
    RemoteClickShopBtn();
    void remoteClickShopBtn();
};
