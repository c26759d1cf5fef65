#include "engine/core/Log.h"

#include <cstdio>
#include <deque>

namespace eng {

namespace {
struct LogState {
    std::vector<LogLine> lines;
    size_t warnings = 0;
    bool echo = true;
    std::function<void(const LogLine&)> sink;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::write(LogLevel level, std::string text) {
    auto& s = state();
    if (s.echo) {
        const char* prefix = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    if (level != LogLevel::Info) ++s.warnings;
    if (s.lines.size() >= kKeep) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeep / 2);
    s.lines.push_back({level, std::move(text)});
    if (s.sink) s.sink(s.lines.back());
}

const std::vector<LogLine>& Log::lines() { return state().lines; }
void Log::clear() {
    state().lines.clear();
    state().warnings = 0;
}
bool Log::contains(std::string_view needle) { return count(needle) > 0; }
int Log::count(std::string_view needle) {
    int n = 0;
    for (const auto& l : state().lines)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}
int Log::warningCount() { return static_cast<int>(state().warnings); }
void Log::setEcho(bool echo) { state().echo = echo; }
void Log::setSink(std::function<void(const LogLine&)> sink) { state().sink = std::move(sink); }

}  // namespace eng
