#pragma once
#include <optional>
#include <string>
#include <string_view>

/// The server-time reply "MM-DD-YYYY/HH:MM:SS", read strictly: two-digit month and day,
/// four-digit year, a real calendar date, a time of day 00:00:00 ... 23:59:59. One trailing
/// line break is allowed. Anything else is not a server time.
struct ServerTimeReply {
    std::string currentDate;  ///< "MM-DD-YYYY"
    std::string currentTime;  ///< "HH:MM:SS"
    std::string dayText;      ///< "DD", the day of the month as sent
    int month = 0, day = 0, year = 0;
    int secondsOfDay = 0;

    /// Month, day and year written one after another (MMDDYYYY) as a number.
    int dateNumber() const { return month * 1000000 + day * 10000 + year; }
};

/// Pure: no engine, no log. None for anything that is not a server-time reply.
std::optional<ServerTimeReply> parseServerTimeReply(std::string_view reply);

/// Seconds since midnight of an "HH:MM:SS" text, or none.
std::optional<int> parseTimeOfDay(std::string_view text);

/// Orders two date numbers (MMDDYYYY) as calendar dates: negative, 0 or positive.
int compareDateNumbers(int a, int b);
