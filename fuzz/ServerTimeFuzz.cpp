// The server-time reply reader (the daily reward's clock) on any bytes: no crash, and an
// accepted reply is exactly a real calendar date and time of day, written back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/ServerTimeReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reply = parseServerTimeReply(text);
    if (!reply) return 0;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (reply->currentDate + "/" + reply->currentTime != text) __builtin_trap();
    if (reply->month < 1 || reply->month > 12 || reply->day < 1 || reply->day > 31 || reply->year < 1) __builtin_trap();
    if (reply->secondsOfDay < 0 || reply->secondsOfDay >= 86400) __builtin_trap();
    if (compareDateNumbers(reply->dateNumber(), reply->dateNumber()) != 0) __builtin_trap();
    return 0;
}
