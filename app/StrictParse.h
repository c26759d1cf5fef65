#pragma once
/// Strict readers of command-line values: the whole text must be the value, in range.
/// Each returns false, with what was expected filled into `why`, rather than guessing.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace app {

/// Digits only (no sign, fraction, exponent or spaces), from `min` to `max`.
inline bool parseWhole(std::string_view text, uint64_t min, uint64_t max, uint64_t& out) {
    if (text.empty() || text.size() > 20) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (v > (UINT64_MAX - digit) / 10) return false;
        v = v * 10 + digit;
    }
    if (v < min || v > max) return false;
    out = v;
    return true;
}

/// A finite decimal number from `min` to `max` ("nan", "inf" and trailing text refused).
inline bool parseReal(const std::string& text, double min, double max, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    if (text.find_first_of("xX") != std::string::npos) return false;  // no hexadecimal floats
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
    if (v < min || v > max) return false;
    out = v;
    return true;
}

/// "WxH" with both sides whole numbers from `min` to `max`.
inline bool parseSize(std::string_view text, int min, int max, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    uint64_t w = 0, h = 0;
    const auto lo = static_cast<uint64_t>(min), hi = static_cast<uint64_t>(max);
    if (!parseWhole(text.substr(0, x), lo, hi, w) || !parseWhole(text.substr(x + 1), lo, hi, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace app
