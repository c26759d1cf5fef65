#pragma once
/// Pointer hooks for behaviours. A behaviour implements the interface next to Behaviour
/// (`class Pan : public Behaviour, public IPointerDownHandler`); the event goes to the nearest
/// object, from the hit graphic up through its parents, that has any handler of that kind, and
/// there to each enabled behaviour implementing it.
/// - down: when a touch begins over it;
/// - up: to the object that got the down, when that touch ends or is cancelled (wherever it is);
/// - click: when the touch ends over the same object it went down on.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

}  // namespace eng
