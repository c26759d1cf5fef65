/*
 * Forwards an operation to another button's press(), so that button's own handling does the work.
 * The quit and settings versions do nothing without their reference.
 */
#include "game/ui/RemoteClickButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

RemoteClickQuitBtn::RemoteClickQuitBtn() { TT_OP(RemoteClickQuitBtn, remoteClickQuitBtn); }
void RemoteClickQuitBtn::remoteClickQuitBtn() {
    if (eng::Button* b = QuitBtn.get()) b->press();
}

RemoteClickSettingsBtn::RemoteClickSettingsBtn() { TT_OP(RemoteClickSettingsBtn, remoteClickSettingsBtn); }
void RemoteClickSettingsBtn::remoteClickSettingsBtn() {
    if (eng::Button* b = SettingsBtn.get()) b->press();
}

RemoteClickShopBtn::RemoteClickShopBtn() { TT_OP(RemoteClickShopBtn, remoteClickShopBtn); }
void RemoteClickShopBtn::remoteClickShopBtn() {
    // Looked up at press time, so the tagged button may be created after this one. A missing
    // object and a missing button component end in the same log line.
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kButtonShop);
    eng::Button* b = go ? go->getComponent<eng::Button>() : nullptr;
    if (b) b->press();
    else eng::Log::error("RemoteClickShopBtn: no button tagged \"", tags::kButtonShop, "\"");
}
