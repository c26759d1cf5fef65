#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

/// The 3D shelf: a touch on an item (between 13 % and 90 % of the screen width) brings it to the
/// display point in front of the shelf and shows the description panel; `sendPaddleBack` returns
/// it to its place. One item is out at a time: the shelf's colliders are off until it is back.
class TouchControlsShop_II : public eng::Behaviour {
public:
    /// 13 % of the screen width, taken at creation.
    float leftEdge = 0.0f;
    /// Ray-cast layer mask of the shelf items.
    uint32_t _layer = 0;
    bool _moveBuyable = false;
    bool _moveBackToShelfPos = false;
    eng::Ref<eng::GameObject> _selectedBuyable;
    eng::Ref<eng::GameObject> _returneeBuyable;
    eng::Vec3 shelfPos;
    eng::Ref<eng::AudioSource> audiosource;
    bool saving = true;
    bool _allowedToReturn = false;
    eng::Ref<eng::GameObject> _emptyBuyableTarget;
    eng::Ref<eng::GameObject> _DescriptionPanel;
    std::vector<eng::Ref<eng::Collider>> _buyableItems;
    bool MoveItBack = false;

    static constexpr float kLeftEdgeFraction = 0.13f, kRightEdgeFraction = 0.9f;
    static constexpr float kRayLength = 100.0f, kArrival = 0.05f, kMoveFactor = 8.0f;

    TouchControlsShop_II();
    void awake() override;
    void update() override;

    /// The description panel's back button.
    void sendPaddleBack();
    eng::Routine moveSelectedGOin();
    eng::Routine moveBackToShelfPos();

private:
    void select_(eng::GameObject& item);
    void setCollidersEnabled_(bool on);
    eng::Routine clearMoveItBack_();
};
