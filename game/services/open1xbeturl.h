#pragma once
#include "engine/core/Behaviour.h"

/// The sponsor's 3D plane: a tap on its collider (not over the interface) toggles the menu's
/// canvases, hides the plane and shows the confirmation canvas, once until cancelled.
class open1xbeturl : public eng::Behaviour {
public:
    bool pressed = false;

    open1xbeturl();
    void update() override;
    /// What a tap on the plane does (also the 2D banner's button).
    void OnMouseDown();

private:
    bool tapped_() const;
};
