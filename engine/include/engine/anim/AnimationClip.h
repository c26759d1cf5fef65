#pragma once
/// Keyframed curves over an object and its children, with events at times.
///
/// Each curve drives one channel of the object at `path` ("" = the animated object itself,
/// "Body/Arm" = a child by relative path, inactive children included). Channels that no curve
/// drives are left alone. Float channels interpolate linearly between keys (or hold with
/// `Interpolation::Step`); the active flag and sprite channels always hold the last key.
/// Events call an operation by name on the animated object's behaviours when playback passes
/// their time (each once per pass; looping clips fire again every loop).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Math.h"

namespace eng {

struct Sprite;

enum class AnimChannel {
    PositionX, PositionY, PositionZ,   ///< Transform local position
    EulerX, EulerY, EulerZ,            ///< Transform local rotation, degrees
    ScaleX, ScaleY, ScaleZ,            ///< Transform local scale
    ColorR, ColorG, ColorB, ColorA,    ///< colour of the object's Graphic (Image or Text)
    Active,                            ///< object active flag (value > 0.5)
    Property,                          ///< a float setter registered by name (AnimatedProperties)
};

enum class WrapMode {
    Once,          ///< plays to the end and stops (legacy) / holds the last pose (state)
    Loop,
    PingPong,
    ClampForever,  ///< holds the last pose and keeps playing
};

enum class Interpolation { Linear, Step };

struct Keyframe {
    float time = 0;   ///< seconds from the clip start
    float value = 0;
};

struct FloatCurve {
    std::string path;
    AnimChannel channel = AnimChannel::PositionX;
    /// Name of the registered property for AnimChannel::Property ("fieldOfView", "Image.fillAmount").
    std::string property;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  ///< sorted by time
    /// Value at `t` seconds (clamped to the first/last key).
    float evaluate(float t) const;
};

struct SpriteKey {
    float time = 0;
    const Sprite* sprite = nullptr;
};

/// Swaps the sprite of the Image at `path` (flip-books).
struct SpriteCurve {
    std::string path;
    std::vector<SpriteKey> keys;  ///< sorted by time
    const Sprite* evaluate(float t) const;
};

struct AnimationEvent {
    float time = 0;         ///< seconds from the clip start
    std::string function;   ///< operation name called on the object's behaviours
    Value arg;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Seconds; the last key or event time unless set. A clip with no keys has length 0.
    float length() const;
    void setLength(float seconds);
    WrapMode wrapMode = WrapMode::Once;
    /// Loop or PingPong.
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    void setLoop(bool loop) { wrapMode = loop ? WrapMode::Loop : WrapMode::Once; }

    /// Adds a float curve; keys are sorted, non-finite keys are logged and dropped.
    FloatCurve& addCurve(std::string path, AnimChannel channel, std::vector<Keyframe> keys,
                         Interpolation interpolation = Interpolation::Linear);
    /// A registered float property by name.
    FloatCurve& addPropertyCurve(std::string path, std::string property, std::vector<Keyframe> keys);
    /// x, y, z curves of local position / euler rotation / scale from vector keys.
    void addPositionCurve(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    void addEulerCurve(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    void addScaleCurve(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    /// r, g, b, a curves of the Graphic colour.
    void addColorCurve(std::string path, const std::vector<std::pair<float, Color>>& keys);
    /// Alpha only.
    void addAlphaCurve(std::string path, std::vector<Keyframe> keys);
    /// Active flag (step).
    void addActiveCurve(std::string path, const std::vector<std::pair<float, bool>>& keys);
    /// Camera field of view, degrees (the "fieldOfView" property).
    void addFieldOfViewCurve(std::string path, std::vector<Keyframe> keys);
    SpriteCurve& addSpriteCurve(std::string path, std::vector<SpriteKey> keys);
    /// An event at `time` seconds (clamped into the clip).
    void addEvent(float time, std::string function, Value arg = {});

    const std::vector<FloatCurve>& curves() const { return curves_; }
    const std::vector<SpriteCurve>& spriteCurves() const { return spriteCurves_; }
    /// Sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Local time in the clip for a playing time (seconds since start) by the wrap mode.
    float sampleTime(float playTime) const;

private:
    std::string name_;
    float length_ = -1.0f;
    std::vector<FloatCurve> curves_;
    std::vector<SpriteCurve> spriteCurves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace eng
