#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace eng
class PlayerBehaviourDetector;
class What_Scene_Is_This;

/// On the live ball: follows its direction of travel. The frame it turns from coming to the
/// player to going to the opponent is the player's return: the stroke is classified, the
/// return sound plays, the rally hit counter rises and the opponent may be made to miss.
/// Also runs the slow motion of balls coming to the player and the touch reminder.
class PingPong_Direction : public eng::Behaviour {
public:
    /// The ball's own rigid body, taken on creation.
    eng::Ref<eng::Rigidbody> _ball_rb;
    /// The scene-kind marker's object (both fields) and its marker, found on creation.
    eng::Ref<eng::GameObject> _what_Scene;
    eng::Ref<eng::GameObject> What_Scene;
    eng::Ref<What_Scene_Is_This> _What_Scene_Is_This;
    /// Objects tagged "PlaneAI", "HitCountDisplay" and "Player_Bat_Holder", found on creation.
    eng::Ref<eng::GameObject> _planeAI;
    eng::Ref<eng::GameObject> _HitCounterScriptHolder;
    eng::Ref<eng::GameObject> _BatMeHolder;
    /// The stroke detector (tagged "PlayerBehaviourDetector"), taken on creation in the mode
    /// scenes only.
    eng::Ref<PlayerBehaviourDetector> _PlayerBehaviourDetector;
    /// Return sound: clip 0, played on `_audioSource` (set-up).
    std::vector<std::shared_ptr<eng::AudioClip>> _audioClips;
    eng::Ref<eng::AudioSource> _audioSource;

    bool _towards_AI = false;
    bool _towards_Me = false;
    /// The ball has come towards the player since the last return.
    bool _towards_Me_Record = false;
    /// Last draw of the miss rule; a new ball starts from the set-up value (default 0).
    int RNG_Change_Ball_Tag = 0;
    /// Time scale restored after slow motion; the current one on creation when above 0.5.
    float timeScaling = 1.0f;

    void awake() override;
    void update() override;

    /// The miss rule: in match and legend scenes, from the third hit of a rally on, a draw may
    /// turn the ball into "PingPong_Bypass" so the opponent's return plane lets it pass.
    void RNG_for_changing_tag();

private:
    void updateReminder(float vz);
    void onPlayerReturn();
    void classifyStroke(float ballZ);
    /// Writes the time scale unless the game is paused (time scale 0).
    static void applyTimeScale(float scale);
};
