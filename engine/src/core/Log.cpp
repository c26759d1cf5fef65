/*
 * Cleans, prints and remembers log lines in one shared state. A written line has control bytes and
 * malformed UTF-8 escaped, goes to stderr if echo is on, joins a bounded list and is handed to the
 * sink. The search functions look only at lines still in that list.
 */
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
// Length of the well-formed UTF-8 sequence at `i`, 0 when the byte there does not start one.
size_t utf8Length(std::string_view t, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    size_t len = 0;
    // These bounds apply to the second byte only; later bytes may use the full range 0x80 to 0xBF.
    // So E2 82 AC gives 3, while E0 80 80 gives 0 because its second byte is below 0xA0.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;       // no overlong forms
        else if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        else if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + len > t.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return len;
}

// A newline is escaped and a tab is not, so a '\n' in the text cannot begin a new output line.
bool needsEscape(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }
}  // namespace

// A newline becomes the four characters \x0a. A backslash already in the text stays as it is, so
// the result cannot be reliably turned back.
std::string Log::escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 && !needsEscape(c)) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t len = c < 0x80 ? 0 : utf8Length(text, i);
        if (len > 0) {
            out.append(text.substr(i, len));
            i += len;
            continue;
        }
        // Only one byte is consumed on failure, so a bad byte does not swallow valid text after
        // it.
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
        ++i;
    }
    return out;
}

void Log::write(LogLevel level, std::string text) {
    auto& s = state();
    bool clean = true;
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80 || needsEscape(static_cast<unsigned char>(ch))) {
            clean = false;
            break;
        }
    if (!clean) text = escaped(text);
    if (s.echo) {
        const char* prefix = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    if (level != LogLevel::Info) ++s.warnings;
    // Dropping the older half at once keeps the costly shift rare. The warnings counter is
    // separate and still includes dropped lines.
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
