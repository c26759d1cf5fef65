#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"

/// Press-and-hold pan of the manual control mode, on one of its extra left/right buttons: while
/// the pointer is down the holder turns at 30 degrees per second in the chosen direction and stops
/// at the first yaw of 31 or more (-31 or less). Releasing the pointer clears the direction.
class PanCamLeftNRight : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    /// Which direction a pointer down on this button chooses (scene set-up; the document leaves
    /// the buttons' actions to the set-up). None: the direction comes from `panCamLeft()` /
    /// `panCamRight()` called by others.
    enum class Press { None, Left, Right };

    PanCamLeftNRight();

    /// The camera holder turned about y (set-up).
    eng::Ref<eng::GameObject> CameraHolder;
    /// Current yaw of the holder, degrees.
    float yRotation = 0.0f;
    bool PointerDown = false;
    bool _panCamLeft = false;
    bool _panCamRight = false;
    /// Direction chosen by a pointer down on this button. Default None.
    Press pressDirection_ = Press::None;

    void onPointerDown(const eng::PointerEventData& event) override;
    /// Clears `PointerDown` and both directions.
    void onPointerUp(const eng::PointerEventData& event) override;
    void mannualTurnPointerDownToTrue();
    /// Clears only `PointerDown`.
    void mannualTurnPointerDownToFalse();
    void panCamLeft();
    void panCamRight();

    void fixedUpdate() override;

    /// Degrees per second.
    static constexpr float kTurnRate = 30.0f;
    /// The yaw a pan stops at (first value at or beyond it).
    static constexpr float kLimit = 31.0f;

private:
    bool warned_ = false;
};
