#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Where the player's paddle holder stands: the location bands the return aims depend on, and
/// its depth band against the invisible blocks, recomputed every frame. All bounds are strict as
/// written: a holder exactly on a boundary is in neither neighbouring band.
class BatMeLocation : public eng::Behaviour {
public:
    bool batMeAtFront = false;  ///< holder z > -1.8
    bool batMeAtMed = false;    ///< -2.1 < holder z <= -1.8
    bool batMeAtRight = false;  ///< 0.25 <= holder x < 0.95
    bool batMeAtMid = false;    ///< -0.25 < holder x < 0.25
    bool batMeAtLeft = false;   ///< -0.95 < holder x <= -0.25
    /// Depth band relative to the invisible blocks (distance d of the holder from
    /// "Empty_Centre"): fore-front < d < front, front < d < back, d > back.
    bool _infrontofIBs = false;
    bool betweenTwoIBs = false;
    bool behindIbs = false;
    /// Holder x minus the x of "Empty_Front", > 0 / < 0.
    bool Right_Of_Axis = false;
    bool Left_Of_Axis = false;

    /// The depth markers; the first three from the set-up (found by tag when left empty),
    /// "Empty_ForeFront" by tag on creation.
    eng::Ref<eng::GameObject> _Empty_Centre;
    eng::Ref<eng::GameObject> _Empty_Front;
    eng::Ref<eng::GameObject> _Empty_Back;
    eng::Ref<eng::GameObject> _Empty_ForeFront;
    /// Distances from "Empty_Centre" of the other markers and of the holder, metres.
    float _Displacement_Front = 0;
    float _Displacement_Back = 0;
    float _Displacement_ForeFront = 0;
    float _Displacement_BatMe = 0;

    static constexpr float kFrontZ = -1.8f;
    static constexpr float kMedZ = -2.1f;
    static constexpr float kMidHalfWidth = 0.25f;
    static constexpr float kSideLimit = 0.95f;

    void awake() override;
    void update() override;

private:
    void computePositionBands(const eng::Vec3& p);
    /// False (and logged once) while a marker is missing; the depth flags then stay as they were.
    bool computeDepthBands(const eng::Vec3& p);
    bool warnedMissing_ = false;
};
