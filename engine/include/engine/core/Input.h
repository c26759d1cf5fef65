#pragma once
/// Touches and the few keys the game reads.
///
/// Sources (the SDL window, the scripted test input, the autoplay bot) push pointer and key
/// events; at step 2 of the frame they become this frame's touches with phases. A press and a
/// release inside one frame still show as Began in this frame and Ended in the next.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       ///< pixels from the bottom-left corner
    Vec2 deltaPosition;  ///< since the last frame
    float deltaTime = 0; ///< since the last change, seconds
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

/// P plays the instant replay of the last point.
enum class Key : uint8_t { Escape, S, R, Space, P, Count };

class Input;

/// Something that feeds events each frame, before they are turned into touches.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void pump(Input& input) = 0;
};

class Input {
public:
    // Event side (sources).
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void pointerCancel(int id);
    void keyDown(Key key);
    void keyUp(Key key);
    /// Sources are pumped in the order added; not owned.
    void addSource(InputSource* source);
    void removeSource(InputSource* source);
    void clear();

    /// Step 2 of the frame.
    void beginFrame(double realTime);

    // Query side (game code, through the static facade below).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<size_t>(index)]; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool key(Key k) const { return held_[static_cast<int>(k)]; }
    bool keyWentDown(Key k) const { return down_[static_cast<int>(k)]; }
    bool keyWentUp(Key k) const { return up_[static_cast<int>(k)]; }
    /// True when a pointer is down at `id`.
    bool isDown(int id) const;

    /// Static facade over the running engine's input.
    static int getTouchCount();
    static const Touch& getTouch(int index);
    static bool getKey(Key k);
    static bool getKeyDown(Key k);
    static bool getKeyUp(Key k);

private:
    enum class EvKind : uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Event {
        EvKind kind;
        int id;
        Vec2 pos;
        Key key;
    };
    struct Finger {
        int id;
        Vec2 pos, lastPos;
        bool down;         // still pressed
        bool reportedBegin;
        bool endPending;   // released, Ended shows this frame
        bool cancel;
        double lastChange;
        int tapCount;
    };
    std::vector<Event> events_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<InputSource*> sources_;
    bool held_[static_cast<int>(Key::Count)] = {};
    bool down_[static_cast<int>(Key::Count)] = {};
    bool up_[static_cast<int>(Key::Count)] = {};
    double lastTapEnd_ = -100;
    Vec2 lastTapPos_;
    int lastTapCount_ = 0;
};

}  // namespace eng
