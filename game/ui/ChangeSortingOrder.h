#pragma once
/// Canvas layer and drawing-order switches: `ChangeSortingOrder` (its canvas +1 / -1),
/// `IncreaseSortingOrder` (its parent canvas +1 on creation), `setFadeSortOrder` (the fade
/// canvas to order 1), `ChangeCanvasLayer` (its object to layer 22 or back to 5).
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

class ChangeSortingOrder : public eng::Behaviour {
public:
    ChangeSortingOrder();
    void SortingOrderIncrease();
    void SortingOrderDecrease();
};

class IncreaseSortingOrder : public eng::Behaviour {
public:
    void awake() override;
};

class setFadeSortOrder : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> _FadeCanvas;
    setFadeSortOrder();
    void changeSortOrder();
};

class ChangeCanvasLayer : public eng::Behaviour {
public:
    static constexpr int kUiLayer = 5;
    static constexpr int kUi2Layer = 22;
    ChangeCanvasLayer();
    void changeCanvasLayerToUI2();
    void changeCanvasLayerToUI();
};
