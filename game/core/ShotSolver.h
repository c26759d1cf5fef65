#pragma once
/// The two launch forms every shot family uses: an arc leaving at a chosen elevation that passes
/// through an aim point, and a flat throw that drops onto it.
#include <optional>

#include "engine/math/Math.h"

class ShotSolver {
public:
    /// What a solved launch gives the ball: its new orientation (forward axis towards the aim
    /// point brought to the ball's height, world up as up) and its new world velocity (m/s).
    struct Launch {
        eng::Quat rotation;
        eng::Vec3 velocity;
    };

    /// Degrees to radians as the shot code has always converted them (not eng::kDeg2Rad, so
    /// that the arcs stay the same to the last bit).
    static constexpr float kShotDeg2Rad = 0.017453292f;
    /// Half the gravity the flat throw assumes, m/s²; fixed, it does not follow Physics::gravity.
    static constexpr float kFlatHalfGravity = 4.9f;
    /// Tangents of the fixed serve angles, as the serve launches feed them to the solver.
    static constexpr float kTan25 = 0.46630767f;
    static constexpr float kTan30 = 0.57735026f;
    static constexpr float kTan35 = 0.70020753f;

    /// tan(degrees · kShotDeg2Rad).
    static float tanOfDegrees(float degrees);

    /// Angled launch from `ball` through `aim` leaving at the elevation whose tangent is
    /// `tanTheta`, under the vertical gravity `gravityY` (m/s², negative downwards).
    /// No solution (nullopt) when the aim is straight above or below the ball (horizontal
    /// distance 0), when the aim is on or above the launch line (h >= d · tanTheta), or when
    /// gravity does not pull down; the result is always finite.
    static std::optional<Launch> angled(const eng::Vec3& ball, const eng::Vec3& aim, float gravityY,
                                        float tanTheta);

    /// Flat launch: horizontal speed so that a ball falling from `ball`'s height with
    /// kFlatHalfGravity · T² reaches `aim` at the aim's height. No solution (nullopt) when the
    /// aim is not below the ball (H <= 0). An aim straight below the ball gives a zero velocity
    /// and keeps `currentRotation`, as there is no direction to face.
    static std::optional<Launch> flat(const eng::Vec3& ball, const eng::Vec3& aim,
                                      const eng::Quat& currentRotation);
};
