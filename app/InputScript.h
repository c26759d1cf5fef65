#pragma once
/// Timed input from a script file (`--input FILE`): taps at screen points or on named user-
/// interface objects, swipes and key presses, fed through the engine's input like a finger.
///
/// One step per line, `#` starts a comment:
///
///     <time> tap <x> <y>                      pixels from the bottom-left corner
///     <time> tap <name, tag or path>          the object's on-screen centre ("quotes" allowed)
///     <time> swipe <x1> <y1> <x2> <y2> [<seconds>]     default 0.15 s
///     <time> key <Escape|S|R|Space> [<seconds held>]   default: released the next frame
///     <time> end                              stops the run
///
/// <time> is unscaled seconds since the start, or `+<seconds>` after the previous line. A tap on
/// an object that is not visible or not interactable at that moment still taps its centre (when
/// it has one) and records a warning.
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Math.h"

namespace app {

struct ScriptStep {
    enum class Kind { TapPoint, TapObject, Swipe, Key, End };
    Kind kind = Kind::TapPoint;
    double at = 0;
    int line = 0;
    eng::Vec2 from, to;
    double seconds = 0;
    std::string object;
    eng::Key key = eng::Key::Escape;
};

/// Parses a whole script. False with "line N: reason" in `error` on the first malformed line.
bool parseInputScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

class ScriptedInput : public eng::InputSource {
public:
    /// The finger the script uses (the autoplay bot uses 0).
    static constexpr int kFinger = 7;

    explicit ScriptedInput(std::vector<ScriptStep> steps);
    void pump(eng::Input& input) override;

    /// True once an `end` step ran.
    bool ended() const { return ended_; }
    /// True when every step has run and nothing is held.
    bool finished() const { return next_ >= steps_.size() && gestures_.empty(); }
    /// Taps on objects that were missing, hidden or not interactable: "t=… line N: …".
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    struct Gesture {
        const ScriptStep* step;
        double started;
        eng::Vec2 at;  ///< where a tap went down
    };
    void begin(eng::Input& in, const ScriptStep& s, double now);
    bool advance(eng::Input& in, Gesture& g, double now);
    void warn(const ScriptStep& s, double now, const std::string& what);

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    std::vector<Gesture> gestures_;
    std::vector<std::string> warnings_;
    bool ended_ = false;
};

}  // namespace app
