/*
 * Shared steps for moving between the shelf view and the try-out: the main camera role changes
 * hands, then controls and overlays are switched to match. Unset references are skipped, so the
 * remaining objects still switch.
 */
#include "game/profile/ShopViewSwitch.h"

#include "engine/audio/AudioListener.h"
#include "game/core/Names.h"
#include "game/player/InputControls4StadiumV.h"

namespace {
void show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.get()) g->setActive(shown);
}
void listen(eng::GameObject* cam, bool on) {
    if (auto* listener = cam ? cam->getComponent<eng::AudioListener>() : nullptr) listener->setEnabled(on);
}
}  // namespace

// `off` is silenced and untagged before `on` takes over, so the two cameras do not hold the tag or
// listen together. Either may be null.
void ShopViewSwitch::handOverCamera(eng::GameObject* on, eng::GameObject* off) {
    if (off) {
        listen(off, false);
        off->setActive(false);
        off->setTag(tags::kUntagged);
    }
    if (on) {
        on->setActive(true);
        on->setTag(tags::kMainCamera);
        listen(on, true);
    }
}

void ShopViewSwitch::setTryOut(bool on) {
    if (eng::Behaviour* launcher = _ballLaunchEmptyB.get()) launcher->setEnabled(on);
    if (InputControls4StadiumV* input = _inputControls4StadiumV.get()) input->setEnabled(on);
    show(_BttnDone, on);
}

void ShopViewSwitch::setShelfItems(bool shown) {
    show(PanelLeft, shown);
    show(PanelRight, shown);
    show(FPSCanvas, shown);
    show(PauseButton, shown);
}
