#pragma once
#include "engine/core/Object.h"
#include "game/practice/PlayerServeLauncher.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"

/// The match's player serve: armed by the match manager (`detect` and `launchable` together),
/// served by an upward swipe from the side where the paddle holder stands (left when its
/// x < 0). Before the throw it switches the paddle's hit volumes off so the fresh serve cannot
/// be taken back at once; the invisible-block manager is re-enabled 0.7 s later.
class BallLaunchEmptyMeC : public PlayerServeLauncher {
public:
    /// Swipes are being read (armed by the match manager).
    bool detect = false;
    /// The three third-collision checkers on "Third_Collision_Checker", found on start.
    eng::Ref<Thrid_Collision_Checker> _3rdCheck;
    eng::Ref<Thrid_Collision_Checker_P> _3rdCheckP;
    eng::Ref<Thrid_Collision_Checker_WL> _3rdCheckWL;
    /// The invisible-block manager (set-up).
    eng::Ref<eng::Behaviour> _BatInvisibleManagerScript;

    /// Launcher positions on the left and right side, and the three landing points.
    static constexpr eng::Vec3 kLeftSide{-0.35f, 1.232f, -1.603f};
    static constexpr eng::Vec3 kRightSide{0.35f, 1.232f, -1.603f};
    static constexpr eng::Vec3 kLandingBackhand{-0.47f, 0.89f, -0.77f};
    static constexpr eng::Vec3 kLandingMiddle{-0.09f, 0.89f, -0.77f};
    static constexpr eng::Vec3 kLandingForehand{0.47f, 0.89f, -0.77f};

    BallLaunchEmptyMeC();
    void start() override;
    void update() override;

    /// Serves when armed and swiped; the first matching case of four fires.
    void serviceShot();
    /// Invisible-block manager off, layer 10 stops colliding with the hit layers, the three
    /// checkers off; the manager comes back after 0.7 s (`BatInvisibleScriptEnabled`).
    void offAllCollision();
    void BatInvisibleScriptEnabled();

private:
    void serveCase(bool& swipe, const eng::Vec3& side, const eng::Vec3& landing, ServeFlags::Player serve);
};
