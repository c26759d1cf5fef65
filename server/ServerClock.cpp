/*
 * Converts instants to and from the reply text and keeps a clock that can be frozen and shifted.
 * The reported time is a base, either fixed or the system's, plus an offset, and a mutex guards
 * both together.
 */
#include "server/ServerClock.h"

#include <cstdio>

#include "game/profile/ServerTimeReply.h"

namespace ttserver {

using namespace std::chrono;

std::string formatServerTime(Seconds t) {
    // Flooring keeps the time of day non-negative, even before 1970.
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{t - day};
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%02u-%02u-%04d/%02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(tod.hours().count()),
                  static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()));
    return buf;
}

std::optional<Seconds> parseServerTime(std::string_view text) {
    // The game's own reader of the reply, so both ends agree on what a server time is.
    const auto r = parseServerTimeReply(text);
    // The format is exactly 19 characters long, so other lengths are refused.
    if (!r || text.size() != 19) return std::nullopt;
    const year_month_day ymd{year{r->year}, month{static_cast<unsigned>(r->month)}, day{static_cast<unsigned>(r->day)}};
    // This conversion does not reject impossible dates itself; it relies on the reader's checks.
    return sys_days{ymd} + seconds{r->secondsOfDay};
}

Seconds ServerClock::now() const {
    std::lock_guard lock(mutex_);
    const Seconds base = fixed_ ? *fixed_ : floor<seconds>(system_clock::now());
    return base + offset_;
}

void ServerClock::setFixed(Seconds t) {
    std::lock_guard lock(mutex_);
    fixed_ = t;
    // An earlier shift is dropped: after fixing 12:00:00, advancing 90 gives 12:01:30.
    offset_ = seconds{0};
}

void ServerClock::advance(int64_t s) {
    std::lock_guard lock(mutex_);
    offset_ += seconds{s};
}

}  // namespace ttserver
