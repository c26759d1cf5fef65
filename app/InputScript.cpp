/*
 * Turns a text script into timed steps and plays them into the engine's input as one finger and
 * some keys. Parsing splits each line into tokens, checks them as a step and sorts the steps by
 * time. During the run, pump first moves on or ends the gestures under way and then begins the
 * steps that have come due. A gesture lives from its press to its release and points into the step
 * list, which must therefore stay unchanged after construction. Problems with a tapped object do
 * not stop the run but are collected as warnings.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/UiQuery.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// About nine frames at 60 Hz, enough for several pointer moves between press and release.
constexpr double kSwipeSeconds = 0.15;

// The whole token must be a number: "2.5s" fails at the "s", and "inf", "nan" or an overflowing
// "1e999" fail the finite check. `out` may be changed even when the result is false.
bool number(const std::string& token, double& out) {
    if (token.empty()) return false;
    char* end = nullptr;
    out = std::strtod(token.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

/// Splits on blanks; a double-quoted part is one token without its quotes.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a token could start, so "a#b" remains one token.
        if (line[i] == '#') break;
        std::string tok;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "a quote is not closed";
                return false;
            }
            tok = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
        }
        out.push_back(std::move(tok));
    }
    return true;
}

bool keyNamed(const std::string& name, eng::Key& key) {
    static const std::pair<const char*, eng::Key> kKeys[] = {
        {"Escape", eng::Key::Escape}, {"S", eng::Key::S}, {"R", eng::Key::R}, {"Space", eng::Key::Space}};
    for (auto& [n, k] : kKeys)
        if (name == n) {
            key = k;
            return true;
        }
    return false;
}

// Needs at least one token. `previous` is the time of the step on the line before it in the file,
// or 0 for the first step.
bool parseLine(const std::vector<std::string>& t, double previous, ScriptStep& s, std::string& error) {
    const std::string& when = t[0];
    double at = 0;
    // An empty quoted token is fine here: index 0 of an empty string reads the terminator, and
    // number() then refuses it.
    const bool relative = when[0] == '+';
    if (!number(relative ? when.substr(1) : when, at) || at < 0) {
        error = "\"" + when + "\" is not a time in seconds (e.g. 2.5 or +0.5)";
        return false;
    }
    // Lines at 2, +0.5 and +0.5 give 2.0, 2.5 and 3.0. Negative offsets were refused above, so a
    // relative step cannot lie before its predecessor.
    s.at = relative ? previous + at : at;
    if (t.size() < 2) {
        error = "a time needs a step: tap, swipe, key or end";
        return false;
    }
    const std::string& verb = t[1];
    const size_t args = t.size() - 2;
    double v[5] = {};
    if (verb == "tap") {
        // Two numbers are a point and a single token is a name, so "tap 5" looks for an object
        // called 5. An unquoted name with a blank has two tokens that are not both numbers and
        // ends in the error.
        if (args == 2 && number(t[2], v[0]) && number(t[3], v[1])) {
            s.kind = ScriptStep::Kind::TapPoint;
            s.from = s.to = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            return true;
        }
        if (args == 1 && !t[2].empty()) {
            s.kind = ScriptStep::Kind::TapObject;
            s.object = t[2];
            return true;
        }
        error = "tap needs <x> <y> or one object name (quote a name with blanks)";
        return false;
    }
    if (verb == "swipe") {
        bool ok = args == 4 || args == 5;
        // `ok` already holds the argument count, so the loop stays within `t` and the five slots
        // of `v`.
        for (size_t i = 0; ok && i < args; ++i) ok = number(t[2 + i], v[i]);
        // A zero duration is refused because advance() divides by it.
        if (!ok || (args == 5 && v[4] <= 0)) {
            error = "swipe needs <x1> <y1> <x2> <y2> and optionally a duration above 0 s";
            return false;
        }
        s.kind = ScriptStep::Kind::Swipe;
        s.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
        s.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
        s.seconds = args == 5 ? v[4] : kSwipeSeconds;
        return true;
    }
    if (verb == "key") {
        // The count is tested first, so t[2] and t[3] are read only when they exist. A hold of 0
        // is allowed and means release at the next pump.
        if ((args != 1 && args != 2) || !keyNamed(t[2], s.key) || (args == 2 && (!number(t[3], v[0]) || v[0] < 0))) {
            error = "key needs Escape, S, R or Space and optionally the seconds it is held";
            return false;
        }
        s.kind = ScriptStep::Kind::Key;
        s.seconds = args == 2 ? v[0] : 0.0;
        return true;
    }
    if (verb == "end") {
        if (args != 0) {
            error = "end takes nothing after it";
            return false;
        }
        s.kind = ScriptStep::Kind::End;
        return true;
    }
    error = "unknown step \"" + verb + "\" (tap, swipe, key or end)";
    return false;
}

}  // namespace

bool parseInputScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> tokens;
    double previous = 0;
    for (int n = 1; std::getline(in, line); ++n) {
        std::string why;
        if (!tokenize(line, tokens, why)) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        }
        if (tokens.empty()) continue;
        ScriptStep s;
        s.line = n;
        if (!parseLine(tokens, previous, s, why)) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        }
        // Taken in file order, before the sort, so "+" refers to the line above and not to the
        // step that runs earlier.
        previous = s.at;
        steps.push_back(std::move(s));
    }
    // Lines at 5, 2 and +1 run as 2, 3, 5. The stable sort keeps steps with equal times in file
    // order.
    std::stable_sort(steps.begin(), steps.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return true;
}

ScriptedInput::ScriptedInput(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

void ScriptedInput::warn(const ScriptStep& s, double now, const std::string& what) {
    char head[64];
    std::snprintf(head, sizeof(head), "t=%.2f line %d: ", now, s.line);
    warnings_.push_back(head + what);
    eng::Log::warning("input script ", warnings_.back());
}

// Running gestures go first, so a press made in this call is released in a later one at the
// earliest, and a finger lifted now can serve a waiting step at once.
void ScriptedInput::pump(eng::Input& in) {
    const double now = eng::Engine::get().time().unscaledTime;
    // A pointer step waits for the one before it to let go: one finger, one gesture at a time.
    for (size_t i = 0; i < gestures_.size();)
        if (advance(in, gestures_[i], now)) gestures_.erase(gestures_.begin() + static_cast<long>(i));
        else ++i;
    while (next_ < steps_.size() && steps_[next_].at <= now + 1e-9) {
        const ScriptStep& s = steps_[next_];
        const bool pointer = s.kind != ScriptStep::Kind::Key && s.kind != ScriptStep::Kind::End;
        const bool fingerBusy = std::any_of(gestures_.begin(), gestures_.end(),
                                            [](const Gesture& g) { return g.step->kind != ScriptStep::Kind::Key; });
        // Stops instead of skipping, so later steps wait too and the order holds. With a swipe
        // from 1.0 to 1.5, a tap due at 1.2 and a key due at 1.3 both begin at about 1.5. Held
        // keys do not block the finger.
        if (pointer && fingerBusy) break;
        ++next_;
        begin(in, s, now);
    }
}

void ScriptedInput::begin(eng::Input& in, const ScriptStep& s, double now) {
    eng::Vec2 at = s.from;
    switch (s.kind) {
        case ScriptStep::Kind::End:
            ended_ = true;
            return;
        case ScriptStep::Kind::Key:
            in.keyDown(s.key);
            break;
        case ScriptStep::Kind::TapObject: {
            eng::GameObject* go = findUiObject(s.object);
            if (!go) {
                // Returning without a gesture leaves the finger free, so the next pointer step can
                // begin in the same pump.
                warn(s, now, "no active object \"" + s.object + "\" to tap");
                return;
            }
            if (std::string why = whyNotTappable(*go); !why.empty()) warn(s, now, "\"" + s.object + "\" " + why);
            // The point is fixed at the press and kept in the gesture, so the release hits the
            // same place even if the object moves in between.
            at = tapPoint(*go);
            in.pointerDown(kFinger, at);
            break;
        }
        case ScriptStep::Kind::TapPoint:
        case ScriptStep::Kind::Swipe:
            in.pointerDown(kFinger, s.from);
            break;
    }
    // Stores the actual start instead of the scheduled time, so a step that had to wait still gets
    // its full duration.
    gestures_.push_back({&s, now, at});
}

// Returns true once the key or finger has been released, which tells pump to drop the gesture.
bool ScriptedInput::advance(eng::Input& in, Gesture& g, double now) {
    const ScriptStep& s = *g.step;
    switch (s.kind) {
        case ScriptStep::Kind::Key:
            if (now - g.started + 1e-9 < s.seconds) return false;
            in.keyUp(s.key);
            return true;
        case ScriptStep::Kind::Swipe: {
            // A swipe of 0.15 s from x = 100 to x = 400 is at f = 1/3 after 0.05 s, so the pointer
            // moves to x = 200. The cap at 1 makes a late frame end the swipe at its exact target.
            const double f = std::min(1.0, (now - g.started) / s.seconds);
            const eng::Vec2 at = s.from + (s.to - s.from) * static_cast<float>(f);
            if (f < 1.0) {
                in.pointerMove(kFinger, at);
                return false;
            }
            in.pointerUp(kFinger, s.to);
            return true;
        }
        default:
            // A tap lifts on the next frame where it went down.
            in.pointerUp(kFinger, g.at);
            return true;
    }
}

}  // namespace app
