/*
 * Takes the shop from the shelf into the try-out: the main camera is posed and takes over, the
 * try-out paddle gets its model, then the controls go on and the shelf's overlays off.
 */
#include "game/profile/SwitchToTrying.h"

#include "game/camera/CameraLerpSHop.h"
#include "game/player/PaddleModelFromSaving.h"
#include "game/profile/ShelfItem.h"
#include "game/profile/TouchControlsShop_II.h"

SwitchToTrying::SwitchToTrying() { TT_OP(SwitchToTrying, switchToTrying); }

void SwitchToTrying::switchToTrying() {
    if (eng::GameObject* panel = _DescriptionPanel.get()) panel->setActive(false);
    eng::GameObject* mainCam = _mainCam.get();
    // Posed before the hand-over, so the view does not jump when the main camera becomes active.
    if (const eng::GameObject* secCam = _secCam.get(); mainCam && secCam) {
        mainCam->transform().setPosition(secCam->transform().position());
        mainCam->transform().setRotation(secCam->transform().rotation());
    }
    if (CameraLerpSHop* lerp = _CameraLerpShop.get()) lerp->justSwitchedtoTry = true;
    handOverCamera(mainCam, _secCam.get());
    // Without a selected item that carries a `ShelfItem`, the try-out paddle keeps its current
    // model.
    if (const TouchControlsShop_II* s = shelf.get())
        if (const eng::GameObject* item = s->_selectedBuyable.get())
            if (const ShelfItem* paddle = item->getComponent<ShelfItem>(); paddle && tryOutPaddle)
                tryOutPaddle->showPaddle(paddle->paddleId);
    setTryOut(true);
    setShelfItems(false);
}
