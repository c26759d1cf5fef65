#pragma once
/// When a local test advertisement is ready: never, always, or some seconds (real time) after
/// the service started and again after each advertisement ends, like a real SDK reloading.
#include <string_view>

namespace eng {

struct AdReadiness {
    enum class Mode { Never, Always, AfterSeconds };
    Mode mode = Mode::Always;
    float seconds = 0.0f;

    static AdReadiness never() { return {Mode::Never, 0.0f}; }
    static AdReadiness always() { return {Mode::Always, 0.0f}; }
    static AdReadiness after(float seconds) { return {Mode::AfterSeconds, seconds}; }
    /// "always", "never" or a number of seconds; anything else is logged and gives always.
    static AdReadiness parse(std::string_view text);
};

}  // namespace eng
