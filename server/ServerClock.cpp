#include "server/ServerClock.h"

#include <cstdio>

namespace ttserver {

namespace {
using namespace std::chrono;

// Exactly `count` ASCII digits at `pos`, as a number; -1 otherwise.
int digits(std::string_view s, size_t pos, size_t count) {
    if (pos + count > s.size()) return -1;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}
}  // namespace

std::string formatServerTime(Seconds t) {
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{t - day};
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%02u-%02u-%04d/%02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(tod.hours().count()),
                  static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()));
    return buf;
}

std::optional<Seconds> parseServerTime(std::string_view s) {
    // MM-DD-YYYY/HH:MM:SS
    if (s.size() != 19 || s[2] != '-' || s[5] != '-' || s[10] != '/' || s[13] != ':' || s[16] != ':') return std::nullopt;
    const int mo = digits(s, 0, 2), d = digits(s, 3, 2), y = digits(s, 6, 4);
    const int h = digits(s, 11, 2), mi = digits(s, 14, 2), se = digits(s, 17, 2);
    if (mo < 0 || d < 0 || y < 0 || h < 0 || mi < 0 || se < 0 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{se};
}

Seconds ServerClock::now() const {
    std::lock_guard lock(mutex_);
    const Seconds base = fixed_ ? *fixed_ : floor<seconds>(system_clock::now());
    return base + offset_;
}

void ServerClock::setFixed(Seconds t) {
    std::lock_guard lock(mutex_);
    fixed_ = t;
    offset_ = seconds{0};
}

void ServerClock::advance(int64_t s) {
    std::lock_guard lock(mutex_);
    offset_ += seconds{s};
}

}  // namespace ttserver
