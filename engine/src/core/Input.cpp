/*
 * Turns raw pointer and key events into touch and key states that hold for one frame. Callers and
 * registered sources queue events; beginFrame replays them in order onto the fingers and key
 * arrays, then builds the touch list from the fingers. A finger is reported in one phase per
 * frame, from began through moved or stationary to ended or cancelled. The static getters read the
 * result of the latest beginFrame.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

namespace {
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 80.0f;
}  // namespace

void Input::pointerDown(int id, Vec2 p) { events_.push_back({EvKind::Down, id, p, Key::Count}); }
void Input::pointerMove(int id, Vec2 p) { events_.push_back({EvKind::Move, id, p, Key::Count}); }
void Input::pointerUp(int id, Vec2 p) { events_.push_back({EvKind::Up, id, p, Key::Count}); }
void Input::pointerCancel(int id) { events_.push_back({EvKind::Cancel, id, {}, Key::Count}); }
void Input::keyDown(Key k) { events_.push_back({EvKind::KeyDown, 0, {}, k}); }
void Input::keyUp(Key k) { events_.push_back({EvKind::KeyUp, 0, {}, k}); }

// A source is kept once, or it would be pumped twice a frame. The list does not own it, so remove
// it before it is destroyed.
void Input::addSource(InputSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void Input::removeSource(InputSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

void Input::clear() {
    events_.clear();
    fingers_.clear();
    touches_.clear();
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
}

bool Input::isDown(int id) const {
    for (const auto& f : fingers_)
        if (f.id == id && f.down) return true;
    return false;
}

void Input::beginFrame(double now) {
    // Pumped first, so events the sources queue here count in this frame.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->pump(*this);

    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    // Fingers whose end was reported last frame are gone now.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return f.endPending && f.reportedBegin && f.lastChange < 0; }),
                   fingers_.end());
    for (auto& f : fingers_) f.lastPos = f.pos;

    for (const Event& e : events_) {
        // An ended finger no longer matches, so an id pressed again in the same frame gets a new
        // entry.
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.id && !f.endPending; });
        switch (e.kind) {
            case EvKind::Down: {
                // A second Down for a finger that is already down only moves it.
                if (it != fingers_.end()) { it->pos = e.pos; break; }
                int taps = 1;
                // After a single tap that ended at 10.0 s, a press at 10.3 s less than 80 pixels
                // away counts as tap 2; at 10.5 s it starts again at 1.
                if (now - lastTapEnd_ < kMultiTapSeconds && Vec2::distance(e.pos, lastTapPos_) < kMultiTapPixels)
                    taps = lastTapCount_ + 1;
                fingers_.push_back({e.id, e.pos, e.pos, true, false, false, false, now, taps});
                break;
            }
            case EvKind::Move:
                if (it != fingers_.end()) it->pos = e.pos;
                break;
            case EvKind::Up:
            case EvKind::Cancel:
                if (it != fingers_.end()) {
                    if (e.kind == EvKind::Up) it->pos = e.pos;
                    it->down = false;
                    it->endPending = true;
                    it->cancel = e.kind == EvKind::Cancel;
                }
                break;
            case EvKind::KeyDown: {
                int k = static_cast<int>(e.key);
                // Only a change from up to down counts, so key repeat has no effect. A key pressed
                // and released within one frame sets both down_ and up_ and ends up not held.
                if (!held_[k]) down_[k] = true;
                held_[k] = true;
                break;
            }
            case EvKind::KeyUp: {
                int k = static_cast<int>(e.key);
                if (held_[k]) up_[k] = true;
                held_[k] = false;
                break;
            }
        }
    }
    events_.clear();

    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.pos;
        t.tapCount = f.tapCount;
        // Comes before the end test, so a finger that went down and up within one frame shows
        // Began now and its end next frame.
        if (!f.reportedBegin) {
            f.reportedBegin = true;
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            f.lastChange = now;
        } else if (f.endPending) {
            t.phase = f.cancel ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = f.pos - f.lastPos;
            t.deltaTime = static_cast<float>(now - f.lastChange);
            f.lastChange = -1;  // removed next frame
            if (!f.cancel) {
                lastTapEnd_ = now;
                lastTapPos_ = f.pos;
                lastTapCount_ = f.tapCount;
            }
        } else {
            t.deltaPosition = f.pos - f.lastPos;
            t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
            // Time since the last begin or move, not since the last frame: a finger resting from
            // 2.0 s that moves at 2.5 s reports 0.5.
            t.deltaTime = static_cast<float>(now - f.lastChange);
            if (t.phase == TouchPhase::Moved) f.lastChange = now;
        }
        touches_.push_back(t);
    }
}

int Input::getTouchCount() { return Engine::get().input().touchCount(); }
const Touch& Input::getTouch(int index) { return Engine::get().input().touch(index); }
bool Input::getKey(Key k) { return Engine::get().input().key(k); }
bool Input::getKeyDown(Key k) { return Engine::get().input().keyWentDown(k); }
bool Input::getKeyUp(Key k) { return Engine::get().input().keyWentUp(k); }

}  // namespace eng
