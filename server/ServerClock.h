#pragma once
/// The server's clock: the system clock (UTC) or a fixed instant, plus an offset that an
/// operator or a test can move. Texts are the game's reply format "MM-DD-YYYY/HH:MM:SS".
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ttserver {

using Seconds = std::chrono::sys_seconds;

/// "MM-DD-YYYY/HH:MM:SS" (two-digit month, day, hours, minutes, seconds; four-digit year).
std::string formatServerTime(Seconds t);
/// The instant of a text in the reply format, or none when it is not one (bad digits,
/// month 13, February 30, 24:00:00, ...).
std::optional<Seconds> parseServerTime(std::string_view text);

/// Thread-safe: the HTTP workers read it while the admin route moves it.
class ServerClock {
public:
    /// Follows the system clock.
    ServerClock() = default;
    /// Stands still at `fixed` (tests) until moved.
    explicit ServerClock(Seconds fixed) : fixed_(fixed) {}

    Seconds now() const;
    /// Stands still at `t` from now on.
    void setFixed(Seconds t);
    /// Moves the clock by `seconds` (negative: back).
    void advance(int64_t seconds);

private:
    mutable std::mutex mutex_;
    std::optional<Seconds> fixed_;
    std::chrono::seconds offset_{0};
};

}  // namespace ttserver
