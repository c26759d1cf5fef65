#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// On the ball: leaving the view of every camera ends the rally (in a match or legend scene
/// the point goes against the side over whose half it went), unless the player touched the
/// screen just before near the ball: then it is returned once more, the last-chance return.
class Self_Destruct_For_L : public eng::Behaviour {
public:
    /// Set on a new ball; cleared once the rally has ended, so the ball is processed once.
    bool greenLight = true;
    /// Objects tagged "HitCountDisplay", "PlayOutManager", "BallNullManager", "What_Scene" and
    /// "Third_Collision_Checker", found on creation.
    eng::Ref<eng::GameObject> _HitCounterScriptHolder;
    eng::Ref<eng::GameObject> _Empty_Play_Out_Manager;
    eng::Ref<eng::GameObject> _Empty_Ball_Null_Manager;
    eng::Ref<eng::GameObject> _What_Scene_Is_This;
    eng::Ref<eng::GameObject> _ThirdCollisionChecker;
    /// A last-chance return is possible (cleared for 0.5 s after one).
    bool Once = true;
    /// A last-chance return happened in the last 0.5 s (read by the paddle's hit trigger).
    bool _fourthcollision = false;
    /// Half-width in x around the paddle holder within which a lost ball can still be
    /// returned, metres: 0.45, or 0.75 in practice scenes.
    float area = 0.45f;

    /// Seconds after a touch during which a lost ball can still be returned (game time).
    static constexpr float kTouchWindow = 0.5f;
    /// Seconds before another last-chance return is possible.
    static constexpr float kRearmDelay = 0.5f;

    Self_Destruct_For_L();
    void awake() override;
    void onBecameInvisible() override;

    /// Delayed call: a last-chance return is possible again.
    void OnceBool();
    /// Delayed call: the last-chance return's window is over.
    void fourthCollisionPeriod();
    /// For an animation or a button: the ball is an ordinary rally ball again.
    void changeBackTag();

private:
    bool lastChanceApplies() const;
    void lastChanceReturn();
    void clearBehindBandsOfCheckers();
};
