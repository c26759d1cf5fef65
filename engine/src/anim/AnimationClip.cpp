/*
 * Stores keyed curves, sprite keys and events, and answers what they hold at a given time. The add
 * methods sort what they store by time, and the evaluate methods rely on that order for their
 * binary search. A player keeps its own running play time and passes it through sampleTime, which
 * folds it into the clip by wrap mode, before the curves are read.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// Outside the keyed range the first or last value holds; a curve without keys gives 0.
float FloatCurve::evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The two checks above put t strictly inside the range, so
    // both this key and the one before it exist. Keys (0, 10) and (2, 20) at t = 0.5 give a
    // fraction of 0.25 and a linear result of 12.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (interpolation == Interpolation::Step || b.time <= a.time) return a.value;
    return mathf::lerpUnclamped(a.value, b.value, (t - a.time) / (b.time - a.time));
}

const Sprite* SpriteCurve::evaluate(float t) const {
    if (keys.empty()) return nullptr;
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const SpriteKey& k) { return v < k.time; });
    // Sprites are not blended: the latest key at or before t wins, and before the first key its
    // sprite is already shown.
    return it == keys.begin() ? keys.front().sprite : (it - 1)->sprite;
}

float AnimationClip::length() const {
    // An explicit length wins even when it is 0 or shorter than the keys; a negative value means
    // none was set. Otherwise the latest key or event decides: keys ending at 1.5 and an event at
    // 2 give 2.
    if (length_ >= 0) return length_;
    float l = 0;
    for (const auto& c : curves_)
        if (!c.keys.empty()) l = std::max(l, c.keys.back().time);
    for (const auto& c : spriteCurves_)
        if (!c.keys.empty()) l = std::max(l, c.keys.back().time);
    for (const auto& e : events_) l = std::max(l, e.time);
    return l;
}

void AnimationClip::setLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::error("AnimationClip '", name_, "': invalid length ", seconds, " ignored");
        return;
    }
    length_ = seconds;
}

FloatCurve& AnimationClip::addCurve(std::string path, AnimChannel channel, std::vector<Keyframe> keys, Interpolation interpolation) {
    size_t before = keys.size();
    std::erase_if(keys, [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value) || k.time < 0; });
    if (keys.size() != before) Log::error("AnimationClip '", name_, "': dropped ", before - keys.size(), " invalid keys on '", path, "'");
    // Stable, so keys at the same time keep the order given. Two keys at time 1 with values 0 and
    // 5 thus make a jump: the curve runs towards 0 before that time and reads 5 from it on.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    FloatCurve c;
    c.path = std::move(path);
    c.channel = channel;
    // An on/off value has nothing in between, so the requested interpolation is overridden for
    // this channel.
    c.interpolation = channel == AnimChannel::Active ? Interpolation::Step : interpolation;
    c.keys = std::move(keys);
    curves_.push_back(std::move(c));
    return curves_.back();
}

FloatCurve& AnimationClip::addPropertyCurve(std::string path, std::string property, std::vector<Keyframe> keys) {
    FloatCurve& c = addCurve(std::move(path), AnimChannel::Property, std::move(keys));
    c.property = std::move(property);
    return c;
}

namespace {
// Pulls one number out of each compound key, so that the curves made from one key list share the
// same times.
template <class V, class Get>
std::vector<Keyframe> component(const std::vector<std::pair<float, V>>& keys, Get get) {
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const auto& [t, v] : keys) out.push_back({t, get(v)});
    return out;
}
}  // namespace

void AnimationClip::addPositionCurve(std::string path, const std::vector<std::pair<float, Vec3>>& keys) {
    addCurve(path, AnimChannel::PositionX, component(keys, [](const Vec3& v) { return v.x; }));
    addCurve(path, AnimChannel::PositionY, component(keys, [](const Vec3& v) { return v.y; }));
    addCurve(path, AnimChannel::PositionZ, component(keys, [](const Vec3& v) { return v.z; }));
}

// Each angle is its own curve and takes no shorter way round: interpolated linearly, keys of 350
// and 10 pass through 180 halfway, not through 0.
void AnimationClip::addEulerCurve(std::string path, const std::vector<std::pair<float, Vec3>>& keys) {
    addCurve(path, AnimChannel::EulerX, component(keys, [](const Vec3& v) { return v.x; }));
    addCurve(path, AnimChannel::EulerY, component(keys, [](const Vec3& v) { return v.y; }));
    addCurve(path, AnimChannel::EulerZ, component(keys, [](const Vec3& v) { return v.z; }));
}

void AnimationClip::addScaleCurve(std::string path, const std::vector<std::pair<float, Vec3>>& keys) {
    addCurve(path, AnimChannel::ScaleX, component(keys, [](const Vec3& v) { return v.x; }));
    addCurve(path, AnimChannel::ScaleY, component(keys, [](const Vec3& v) { return v.y; }));
    addCurve(path, AnimChannel::ScaleZ, component(keys, [](const Vec3& v) { return v.z; }));
}

void AnimationClip::addColorCurve(std::string path, const std::vector<std::pair<float, Color>>& keys) {
    addCurve(path, AnimChannel::ColorR, component(keys, [](const Color& c) { return c.r; }));
    addCurve(path, AnimChannel::ColorG, component(keys, [](const Color& c) { return c.g; }));
    addCurve(path, AnimChannel::ColorB, component(keys, [](const Color& c) { return c.b; }));
    addCurve(path, AnimChannel::ColorA, component(keys, [](const Color& c) { return c.a; }));
}

// Adds only the alpha curve, so this call leaves red, green and blue without keys.
void AnimationClip::addAlphaCurve(std::string path, std::vector<Keyframe> keys) {
    addCurve(std::move(path), AnimChannel::ColorA, std::move(keys));
}

void AnimationClip::addActiveCurve(std::string path, const std::vector<std::pair<float, bool>>& keys) {
    addCurve(std::move(path), AnimChannel::Active, component(keys, [](bool b) { return b ? 1.0f : 0.0f; }), Interpolation::Step);
}

void AnimationClip::addFieldOfViewCurve(std::string path, std::vector<Keyframe> keys) {
    addPropertyCurve(std::move(path), "fieldOfView", std::move(keys));
}

SpriteCurve& AnimationClip::addSpriteCurve(std::string path, std::vector<SpriteKey> keys) {
    // Only the time is checked; a key with a null sprite is kept.
    std::erase_if(keys, [](const SpriteKey& k) { return !std::isfinite(k.time) || k.time < 0; });
    std::stable_sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    spriteCurves_.push_back({std::move(path), std::move(keys)});
    return spriteCurves_.back();
}

void AnimationClip::addEvent(float time, std::string function, Value arg) {
    if (!std::isfinite(time) || function.empty()) {
        Log::error("AnimationClip '", name_, "': invalid event '", function, "' ignored");
        return;
    }
    // A negative time is moved to 0 instead of being rejected.
    AnimationEvent e{std::max(0.0f, time), std::move(function), std::move(arg)};
    // Inserting after events of equal time keeps them in the order they were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time, [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

// Play time may run past the end or below 0. With a length of 2, a play time of 5 samples at 1
// when looping and at 2 when clamped. Once and ClampForever sample alike; it is Animation::advance
// that switches a Once clip off at its end. An empty clip samples at 0.
float AnimationClip::sampleTime(float playTime) const {
    float l = length();
    if (l <= 0 || !std::isfinite(playTime)) return 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop: return mathf::repeat(playTime, l);
        case WrapMode::PingPong: return mathf::pingPong(playTime, l);
        case WrapMode::Once:
        case WrapMode::ClampForever: break;
    }
    return mathf::clamp(playTime, 0.0f, l);
}

}  // namespace eng
