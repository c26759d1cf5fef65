/*
 * Turns a text setting into a readiness rule: always, never, or after a number of seconds.
 */
#include "engine/services/AdReadiness.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

AdReadiness AdReadiness::parse(std::string_view text) {
    if (text == "always") return always();
    if (text == "never") return never();
    float seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must use up the whole text: "2.5" is accepted, while "5s" and "-1" log a warning
    // and become always.
    if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0)
        return after(seconds);
    Log::warning("Test advertisements: readiness \"", text, "\" is not always, never or seconds; using always");
    return always();
}

}  // namespace eng
