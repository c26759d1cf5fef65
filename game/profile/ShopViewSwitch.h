#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class InputControls4StadiumV;

/// The fields the two shop view switches share: the two cameras, the description panel, the
/// try-out launcher and paddle control, and the items each view shows or hides.
class ShopViewSwitch : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> _mainCam;
    eng::Ref<eng::GameObject> _secCam;
    eng::Ref<eng::GameObject> _DescriptionPanel;
    /// The try-out ball launcher.
    eng::Ref<eng::Behaviour> _ballLaunchEmptyB;
    eng::Ref<InputControls4StadiumV> _inputControls4StadiumV;
    eng::Ref<eng::GameObject> _BttnDone;
    eng::Ref<eng::GameObject> PanelLeft;
    eng::Ref<eng::GameObject> PanelRight;
    eng::Ref<eng::GameObject> FPSCanvas;
    eng::Ref<eng::GameObject> PauseButton;

    /// Makes `on` the camera tagged "MainCamera" (active, listening) and `off` untagged.
    static void handOverCamera(eng::GameObject* on, eng::GameObject* off);
    /// The try-out: launcher and paddle control on or off (off too when the shop is left
    /// for the list in the middle of a rally).
    void setTryOut(bool on);

protected:
    /// The shelf's side panels and overlays shown or hidden.
    void setShelfItems(bool shown);
};
