/*
 * Parses the server's date and time text and orders dates packed as numbers.
 * `parseServerTimeReply` checks length and separators, reads digits at fixed positions and leaves
 * the time part to `parseTimeOfDay`. A failed check gives nullopt, so a caller never sees a partly
 * filled reply.
 */
#include "game/profile/ServerTimeReply.h"

namespace {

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

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1 to 12, since 0 would index before the table.
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<int> parseTimeOfDay(std::string_view s) {
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return std::nullopt;
    const int h = digits(s, 0, 2), m = digits(s, 3, 2), sec = digits(s, 6, 2);
    if (h < 0 || m < 0 || sec < 0 || h > 23 || m > 59 || sec > 59) return std::nullopt;
    // "01:02:03" gives 3600 + 120 + 3 = 3723.
    return h * 3600 + m * 60 + sec;
}

std::optional<ServerTimeReply> parseServerTimeReply(std::string_view s) {
    // The line feed goes first, so a "\r\n" ending is removed whole.
    if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    // MM-DD-YYYY/HH:MM:SS
    if (s.size() != 19 || s[2] != '-' || s[5] != '-' || s[10] != '/') return std::nullopt;
    ServerTimeReply r;
    r.month = digits(s, 0, 2);
    r.day = digits(s, 3, 2);
    r.year = digits(s, 6, 4);
    // The -1 from `digits` fails the lower bounds, and the month is checked before `daysInMonth`
    // uses it as an index.
    if (r.month < 1 || r.month > 12 || r.year < 1 || r.day < 1 || r.day > daysInMonth(r.month, r.year)) return std::nullopt;
    const auto tod = parseTimeOfDay(s.substr(11));
    if (!tod) return std::nullopt;
    r.secondsOfDay = *tod;
    r.currentDate = std::string(s.substr(0, 10));
    r.currentTime = std::string(s.substr(11));
    r.dayText = std::string(s.substr(3, 2));
    return r;
}

int compareDateNumbers(int a, int b) {
    // Reorders MMDDYYYY into YYYYMMDD: 12312024 becomes 20241231 and 1012025 becomes 20250101, so
    // the second sorts later although its date number is smaller.
    const auto key = [](int n) { return (n % 10000) * 10000 + (n / 1000000) * 100 + (n / 10000) % 100; };
    const int ka = key(a), kb = key(b);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}
