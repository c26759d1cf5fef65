#pragma once
/// Serves: each aim operation puts one serve aim object at its fixed point; each launch is an
/// angled launch at the current or a fixed elevation. Called by the serve spots and service
/// cubes (aim, zero the ball's velocities, launch).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"

class PingPong_Behaviour_S1 : public ShotFamily {
public:
    PingPong_Behaviour_S1();

    /// The last acquired serve aim on the opponent's half: "ServeTargetAIS" or "ServeTargetAISExt".
    eng::Ref<eng::GameObject> serveTargetAIS;
    /// The last acquired serve aim on the player's half: "ServeTargetMS" or "ServeTargetMSExt".
    eng::Ref<eng::GameObject> serveTargetMS;
    /// Elevation of `LaunchToAIS`, degrees; `LaunchToMS` sets it to 30. Set-up value, default 20.
    float LaunchAngle = 20.0f;

    void AcquireTargetAIS_A();     ///< "ServeTargetAIS" to (0.4, 0.928, 0.8)
    void AcquireTargetAIS_B();     ///< "ServeTargetAIS" to (0.11, 0.928, 0.74)
    void AcquireTargetAIS_C();     ///< "ServeTargetAIS" to (-0.11, 0.928, 0.74)
    void AcquireTargetAISExt_A();  ///< "ServeTargetAISExt" to (0.51, 0.7, 3.41)
    void AcquireTargetAISExt_B();  ///< "ServeTargetAISExt" to (2.05, 0.7, 3.41)
    void AcquireTargetAISExt_C();  ///< "ServeTargetAISExt" to (-2.05, 0.7, 3.41)
    void AcquireTargetMS();        ///< "ServeTargetMS" to (0, 0.928, -1.2); tells the camera
    void AcquireTargetMSB();       ///< "ServeTargetMS" to (-0.3, 0.928, -1.19); tells the camera
    void AcquireTargetMSExt();     ///< "ServeTargetMSExt" to (0.1, 0.5, -3.8)
    void AcquireTargetMSExtB();    ///< "ServeTargetMSExt" to (-0.85, 0.3, -3.8)

    void LaunchToAIS();     ///< through `serveTargetAIS` at `LaunchAngle`
    void LaunchToAISExt();  ///< through `serveTargetAIS` at 30°, `LaunchAngle` unchanged
    void LaunchToMS();      ///< through `serveTargetMS` at 30°; `LaunchAngle` becomes 30
    void LaunchToMSB();     ///< through `serveTargetMS` at 35°
    void LaunchToMSExt();   ///< through `serveTargetMS` at 25°
    void LaunchToMSExtB();  ///< through `serveTargetMS` at 30°

private:
    /// A serve aim: the tag of its object, its point, the field it goes to, whether the camera
    /// hears of it.
    struct ServeAim {
        const char* tag;
        eng::Vec3 point;
        bool towardsOpponent;
        bool tellCamera;
        const char* op;
    };
    void acquire(const ServeAim& aim);
    void launchTo(eng::Ref<eng::GameObject>& field, const char* fallbackTag, float tanTheta, std::string_view op);
};
