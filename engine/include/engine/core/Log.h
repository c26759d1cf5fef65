#pragma once
/// Platform log: diagnostics only, never shown to the player.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    template <class... A> static void info(const A&... a) { write(LogLevel::Info, concat(a...)); }
    template <class... A> static void warning(const A&... a) { write(LogLevel::Warning, concat(a...)); }
    template <class... A> static void error(const A&... a) { write(LogLevel::Error, concat(a...)); }
    /// Keeps the line as valid UTF-8: bytes that are not (and control characters other than tab)
    /// become "\\xNN", so a path or a damaged file quoted in a line cannot break a report.
    static void write(LogLevel level, std::string text);
    /// `text` with such bytes escaped as `write` does.
    static std::string escaped(std::string_view text);

    /// Lines kept in memory (the most recent `kKeep`), for tests and the runner's report.
    static const std::vector<LogLine>& lines();
    static void clear();
    /// True when a kept line contains `needle`.
    static bool contains(std::string_view needle);
    static int count(std::string_view needle);
    static int warningCount();
    /// Echo to stderr (default on; the headless runner and tests may turn it off).
    static void setEcho(bool echo);
    /// Called with every line as it is written (the runner's --log file); empty to stop.
    static void setSink(std::function<void(const LogLine&)> sink);

    static constexpr size_t kKeep = 4096;

    template <class... A> static std::string concat(const A&... a) {
        if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<A, std::string_view> && ...)) {
            return std::string(std::string_view(a...));
        } else {
            std::ostringstream os;
            (os << ... << a);
            return os.str();
        }
    }
};

}  // namespace eng
