// The server-time reply parser and the date order the daily reward compares with.
#include <gtest/gtest.h>

#include "game/profile/ServerTimeReply.h"
#include "game/profile/TimeManager.h"

namespace {

// Pins down which server replies count as a time and how the values taken from them are used. The
// parser must accept a strict month-day-year/time form, with one line ending allowed, and return
// an empty optional for the rest. Its date number then feeds the date comparison, and its
// two-digit day text picks the calendar box.
TEST(ServerTimeReply, ReadsTheDateTheTimeAndTheDateNumber) {
    const auto r = parseServerTimeReply("06-15-2026/10:04:05");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->currentDate, "06-15-2026");
    EXPECT_EQ(r->currentTime, "10:04:05");
    EXPECT_EQ(r->dayText, "15");
    EXPECT_EQ(r->secondsOfDay, 10 * 3600 + 4 * 60 + 5);
    EXPECT_EQ(r->dateNumber(), 6152026);
    EXPECT_TRUE(parseServerTimeReply("02-29-2028/23:59:59\n").has_value());
    EXPECT_TRUE(parseServerTimeReply("12-31-2026/00:00:00\r\n").has_value());
}

TEST(ServerTimeReply, RefusesWhatIsNotAServerTime) {
    for (const char* bad : {"", "/", "06-15-2026", "06-15-2026/", "/10:00:00", "6-15-2026/10:00:00", "06-15-26/10:00:00",
                            "00-15-2026/10:00:00", "13-15-2026/10:00:00", "02-29-2027/10:00:00", "04-31-2026/10:00:00",
                            "06-00-2026/10:00:00", "06-15-2026/24:00:00", "06-15-2026/10:60:00", "06-15-2026/10:00:60",
                            "06-15-2026 10:00:00", "06/15/2026/10:00:00", "06-15-2026/10:00:00/x", "06-15-2026/10:00:0",
                            "+6-15-2026/10:00:00", "06-15-2026/1a:00:00", "06-15-2026/10:00:00\n\n"})
        EXPECT_FALSE(parseServerTimeReply(bad).has_value()) << '"' << bad << '"';
    // An octal escape takes up to three digits, so this is a NUL followed by "0". The explicit
    // length keeps the NUL inside the view; a plain C string would end there.
    const char withNul[] = "06-15-2026/10:00\0000";
    EXPECT_FALSE(parseServerTimeReply(std::string_view(withNul, sizeof(withNul) - 1)).has_value());
}

// Plain integer order fails across years: 1012027 is smaller than 12312026 but is the later date.
TEST(ServerTimeReply, DateNumbersCompareAsCalendarDates) {
    struct Case {
        int a, b, order;
    } cases[] = {{1012027, 12312026, 1},  // 01-01-2027 after 12-31-2026
                 {12312026, 1012027, -1}, {6152026, 6152026, 0}, {6162026, 6152026, 1},
                 {7012026, 6302026, 1},   {6142026, 6152026, -1}};
    for (const Case& c : cases) EXPECT_EQ(compareDateNumbers(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

// Days 1 to 15 and 16 to 30 map to boxes 0 to 14, so "17" gives 1. Day 31, or text that is not a
// two-digit day, gives -1.
TEST(ServerTimeReply, DayOfTheMonthToCalendarBox) {
    struct Case {
        const char* day;
        int box;
    } cases[] = {{"01", 0}, {"16", 0}, {"02", 1}, {"17", 1}, {"15", 14}, {"30", 14}, {"31", -1},
                 {"00", -1}, {"1", -1}, {"ab", -1}, {"", -1}, {"99", -1}};
    for (const Case& c : cases) EXPECT_EQ(TimeManager::boxForDay(c.day), c.box) << c.day;
}

}  // namespace
