/*
 * Turns weighted clip samples into writes on game objects. Within a frame, sample() queues values
 * from one or more clips, apply() sorts and blends the queue and writes the result, and endFrame()
 * then drops blend starting values that were not used. Curve paths are resolved once per clip and
 * cached, and queued samples point into the clip, so clips must stay alive and unchanged until
 * apply() has run. fireEvents() is independent of this state and works from playback times alone.
 */
#include "PoseWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {
// Sizes the arrays in apply() that are indexed by channel number, so Property has to stay the
// highest value of the enum.
constexpr int kChannelCount = static_cast<int>(AnimChannel::Property) + 1;

// Reads what the object holds now, as the starting point for a partial blend. The property name is
// dereferenced only for the Property channel, and a colour channel without a Graphic reads as 0.
float currentValue(GameObject& go, AnimChannel ch, const std::string* prop) {
    Transform& t = go.transform();
    switch (ch) {
        case AnimChannel::PositionX: return t.localPosition().x;
        case AnimChannel::PositionY: return t.localPosition().y;
        case AnimChannel::PositionZ: return t.localPosition().z;
        case AnimChannel::EulerX: return t.localEulerAngles().x;
        case AnimChannel::EulerY: return t.localEulerAngles().y;
        case AnimChannel::EulerZ: return t.localEulerAngles().z;
        case AnimChannel::ScaleX: return t.localScale().x;
        case AnimChannel::ScaleY: return t.localScale().y;
        case AnimChannel::ScaleZ: return t.localScale().z;
        case AnimChannel::ColorR:
        case AnimChannel::ColorG:
        case AnimChannel::ColorB:
        case AnimChannel::ColorA: {
            const Graphic* g = go.getComponent<Graphic>();
            if (!g) return 0.0f;
            const Color& c = g->color;
            return ch == AnimChannel::ColorR ? c.r : ch == AnimChannel::ColorG ? c.g : ch == AnimChannel::ColorB ? c.b : c.a;
        }
        case AnimChannel::Active: return go.activeSelf() ? 1.0f : 0.0f;
        case AnimChannel::Property: return AnimatedProperties::get(*prop, go, 0.0f);
    }
    return 0.0f;
}
}  // namespace

// Captures the channel's value on first use and returns that same value while the blend lasts.
// Reading the object again would pick up the previous frame's blended result: from 0 towards 10 at
// weight 0.5, the stored base gives 5 each frame, while a fresh read would give 5, then 7.5.
float PoseWriter::blendBase_(GameObject& go, int channel, const std::string& property) {
    for (BlendBase& b : bases_)
        if (b.go == &go && b.channel == channel && b.property == property) {
            b.touched = true;
            return b.value;
        }
    float v = currentValue(go, static_cast<AnimChannel>(channel), &property);
    bases_.push_back({&go, channel, property, v, true});
    return v;
}

void PoseWriter::endFrame() {
    // An entry survives only if blendBase_() used it since the last endFrame(). A channel that
    // reached full weight or is no longer sampled therefore captures a new base the next time it
    // blends.
    std::erase_if(bases_, [](const BlendBase& b) { return !b.touched; });
    for (BlendBase& b : bases_) b.touched = false;
}

// Bindings are found by clip address alone, so the cached objects belong to the owner that first
// resolved them, and a writer has to serve a single owner.
PoseWriter::Bound& PoseWriter::bind_(GameObject& owner, const AnimationClip& clip) {
    (void)owner;
    for (Bound& b : bound_)
        if (b.clip == &clip) return b;
    Bound b{&clip, {}, {}, {}};
    b.curves.resize(clip.curves().size());
    b.sprites.resize(clip.spriteCurves().size());
    // One flag per curve, float curves first and sprite curves after them, as resolve_() indexes
    // them.
    b.missing.assign(clip.curves().size() + clip.spriteCurves().size(), false);
    bound_.push_back(std::move(b));
    return bound_.back();
}

GameObject* PoseWriter::resolve_(GameObject& owner, Bound& b, size_t index, const std::string& path, bool sprite) {
    Ref<GameObject>& ref = sprite ? b.sprites[index] : b.curves[index];
    if (GameObject* go = ref.get()) return go;
    GameObject* go = &owner;
    // An empty path means the owner itself.
    if (!path.empty()) {
        Transform* t = owner.transform().find(path);
        go = t ? &t->gameObject() : nullptr;
    }
    // With 4 float curves, sprite curve 1 uses flag 5.
    size_t flag = sprite ? b.curves.size() + index : index;
    if (!go) {
        // The flag silences only the warning. The search is repeated on later samples, so a child
        // that is added afterwards still gets bound.
        if (!b.missing[flag]) Log::warning("Animation '", b.clip->name(), "' on '", owner.name(), "': no child '", path, "'");
        b.missing[flag] = true;
        return nullptr;
    }
    ref = go;
    return go;
}

void PoseWriter::sample(GameObject& owner, const AnimationClip& clip, float clipTime, float weight) {
    if (weight <= 0) return;
    Bound& b = bind_(owner, clip);
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const FloatCurve& c = curves[i];
        if (c.keys.empty()) continue;
        // Stores the address of the curve's property name, not a copy, which apply() reads later.
        if (GameObject* go = resolve_(owner, b, i, c.path, false))
            samples_.push_back({go, static_cast<int>(c.channel), &c.property, c.evaluate(clipTime), weight});
    }
    const auto& sprites = clip.spriteCurves();
    for (size_t i = 0; i < sprites.size(); ++i)
        if (GameObject* go = resolve_(owner, b, i, sprites[i].path, true))
            spriteSamples_.push_back({go, sprites[i].evaluate(clipTime), weight});
}

void PoseWriter::apply() {
    // Group by object, then channel (then property), so each object is written once.
    std::sort(samples_.begin(), samples_.end(), [](const Sample& a, const Sample& b) {
        if (a.go != b.go) return a.go < b.go;
        if (a.channel != b.channel) return a.channel < b.channel;
        return *a.property < *b.property;
    });
    size_t i = 0;
    while (i < samples_.size()) {
        GameObject* go = samples_[i].go;
        // Collects the blended channels of one object, so that position, rotation and scale can be
        // set as whole vectors below.
        bool has[kChannelCount] = {};
        float val[kChannelCount] = {};
        for (; i < samples_.size() && samples_[i].go == go;) {
            const Sample& first = samples_[i];
            float sumW = 0, sumWV = 0, bestW = -1, bestV = 0;
            size_t j = i;
            for (; j < samples_.size() && samples_[j].go == go && samples_[j].channel == first.channel &&
                   *samples_[j].property == *first.property; ++j) {
                sumW += samples_[j].weight;
                sumWV += samples_[j].weight * samples_[j].value;
                // Tracks the strongest sample for Active; starting at -1 lets the first positive
                // weight win.
                if (samples_[j].weight > bestW) { bestW = samples_[j].weight; bestV = samples_[j].value; }
            }
            auto ch = static_cast<AnimChannel>(first.channel);
            float v;
            // On and off cannot be averaged, so Active takes the strongest sample. Other channels
            // are normalised at full weight: 2 and 4 at 0.5 each give 3. Below that the remainder
            // comes from the base: 8 at weight 0.25 over a base of 4 gives 4 * 0.75 + 2 = 5.
            if (ch == AnimChannel::Active) v = bestV;
            else if (sumW >= 0.9999f) v = sumWV / sumW;
            else v = blendBase_(*go, first.channel, *first.property) * (1.0f - sumW) + sumWV;
            // Many property names share this one channel number, so each value is written at once
            // instead of going into the per-channel arrays.
            if (ch == AnimChannel::Property) {
                if (!AnimatedProperties::set(*first.property, *go, v)) {
                    static std::string lastMissing;
                    if (lastMissing != *first.property) Log::warning("Animation: no float property '", *first.property, "' registered");
                    lastMissing = *first.property;
                }
            } else {
                has[first.channel] = true;
                val[first.channel] = v;
            }
            i = j;
        }
        Transform& t = go->transform();
        auto idx = [](AnimChannel c) { return static_cast<int>(c); };
        // Relies on the x, y and z channels being consecutive in the enum. An axis without a
        // sample keeps its value from cur.
        auto write3 = [&](AnimChannel x, Vec3 cur) {
            int b = idx(x);
            if (!has[b] && !has[b + 1] && !has[b + 2]) return cur;
            return Vec3{has[b] ? val[b] : cur.x, has[b + 1] ? val[b + 1] : cur.y, has[b + 2] ? val[b + 2] : cur.z};
        };
        int px = idx(AnimChannel::PositionX), ex = idx(AnimChannel::EulerX), sx = idx(AnimChannel::ScaleX);
        if (has[px] || has[px + 1] || has[px + 2]) t.setLocalPosition(write3(AnimChannel::PositionX, t.localPosition()));
        if (has[ex] || has[ex + 1] || has[ex + 2]) {
            // Reading Euler angles back is only needed when some axis is not animated.
            Vec3 cur = (has[ex] && has[ex + 1] && has[ex + 2]) ? Vec3{} : t.localEulerAngles();
            t.setLocalEulerAngles(write3(AnimChannel::EulerX, cur));
        }
        if (has[sx] || has[sx + 1] || has[sx + 2]) t.setLocalScale(write3(AnimChannel::ScaleX, t.localScale()));
        int cr = idx(AnimChannel::ColorR);
        // Expects R, G, B and A to be consecutive as well; components that were not animated stay
        // as they are.
        if (has[cr] || has[cr + 1] || has[cr + 2] || has[cr + 3]) {
            if (Graphic* g = go->getComponent<Graphic>()) {
                Color& c = g->color;
                if (has[cr]) c.r = val[cr];
                if (has[cr + 1]) c.g = val[cr + 1];
                if (has[cr + 2]) c.b = val[cr + 2];
                if (has[cr + 3]) c.a = val[cr + 3];
            }
        }
        int ac = idx(AnimChannel::Active);
        // Calls setActive() only when the state really changes, and after the object's other
        // channels have been written.
        if (has[ac] && go->activeSelf() != (val[ac] > 0.5f)) go->setActive(val[ac] > 0.5f);
    }
    samples_.clear();

    // Sprites cannot be blended, so the heaviest sample wins. The stable sort together with the
    // strict comparison below gives ties to the sample queued first.
    std::stable_sort(spriteSamples_.begin(), spriteSamples_.end(),
                     [](const SpriteSample& a, const SpriteSample& b) { return a.go < b.go; });
    for (size_t k = 0; k < spriteSamples_.size();) {
        size_t best = k, j = k;
        for (; j < spriteSamples_.size() && spriteSamples_[j].go == spriteSamples_[k].go; ++j)
            if (spriteSamples_[j].weight > spriteSamples_[best].weight) best = j;
        if (Image* img = spriteSamples_[k].go->getComponent<Image>()) img->sprite = spriteSamples_[best].sprite;
        k = j;
    }
    spriteSamples_.clear();
}

bool PoseWriter::fireEvents(GameObject& owner, const Component& player, const AnimationClip& clip, float prevPlay,
                            float curPlay, bool inclusive) {
    const auto& events = clip.events();
    // A step of no length fires only when inclusive, which lets an event at the very start go off.
    if (events.empty() || curPlay < prevPlay || (curPlay == prevPlay && !inclusive)) return true;
    // The range excludes its start and includes its end, so adjoining steps do not fire an event
    // twice: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first.
    auto passed = [&](float t) { return (t > prevPlay || (inclusive && t == prevPlay)) && t <= curPlay; };
    float len = clip.length();
    auto fire = [&](const AnimationEvent& e) {
        if (owner.sendMessage(e.function, e.arg) == 0)
            Log::warning("Animation event '", e.function, "' of '", clip.name(), "' has no receiver on '", owner.name(), "'");
        // The receiver may have disabled the player, in which case the remaining events are
        // abandoned.
        return player.isActiveAndEnabled();
    };
    // Event times compare directly with play time here; catching a zero length also keeps the
    // divisions below from dividing by zero.
    if (!clip.isLooping() || len <= 0) {
        for (const AnimationEvent& e : events)
            if (passed(e.time) && !fire(e)) return false;
        return true;
    }
    // Looping: each pass of the clip fires its events again (ping-pong passes back as well).
    bool pingPong = clip.wrapMode == WrapMode::PingPong;
    float period = pingPong ? 2.0f * len : len;
    // Numbers the passes the step touches. With length 1, going from 2.8 to 4.1 covers passes 2 to
    // 4, so an event at 0.9 fires at 2.9 and 3.9, while 4.9 is still ahead.
    auto first = static_cast<long>(std::floor(prevPlay / period));
    auto last = static_cast<long>(std::floor(curPlay / period));
    // A frame long enough to span many loops fires at most a few of them.
    first = std::max({first, last - 3, 0L});
    for (long n = first; n <= last; ++n) {
        float base = static_cast<float>(n) * period;
        for (const AnimationEvent& e : events) {
            float t = base + e.time;
            if (passed(t) && !fire(e)) return false;
        }
        // The way back mirrors event times and walks the list in reverse: with length 1, an event
        // at 0.25 returns at 1.75. Events at 0 or at the full length are left out, because those
        // instants coincide with the next or the current forward pass and would fire twice.
        if (pingPong)
            for (size_t k = events.size(); k-- > 0;) {
                float t = base + period - events[k].time;
                if (events[k].time < len && events[k].time > 0 && passed(t) && !fire(events[k])) return false;
            }
    }
    return true;
}

}  // namespace eng
