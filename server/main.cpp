// tt-stadium-server: the game's own web server. Prints the bound port on the first line of
// stdout (so a test that asked for port 0 can read it), then serves until killed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "server/StadiumServer.h"

namespace {

const char* kUsage =
    "usage: tt-stadium-server [--port N] [--host ADDR] [--fixed-time MM-DD-YYYY/HH:MM:SS]\n"
    "                         [--time-offset SECONDS] [--reply-delay-ms N] [--config FILE]\n"
    "  --port N            port to listen on; 0 (default) picks a free one\n"
    "  --host ADDR         address to bind (default 127.0.0.1)\n"
    "  --fixed-time T      the clock stands still at T (UTC) instead of following the system clock\n"
    "  --time-offset S     moves the clock by S seconds (negative: back)\n"
    "  --reply-delay-ms N  answers /time after N milliseconds (testing slow networks)\n"
    "  --config FILE       JSON object whose \"LED_MSG\" text /config serves\n"
    "routes: GET /time, GET /config, POST /admin/clock (loopback only: set=T, advance=S, delay_ms=N)\n";

// Returns the status rather than exiting, so a caller can print and leave main in one `return`.
// The text goes to stderr because a test reads stdout for the port.
int usageError(const std::string& why) {
    std::cerr << "tt-stadium-server: " << why << "\n" << kUsage;
    return 2;
}

// Accepts only a text that is one decimal number within `lo` to `hi`; "80x" fails because strtoll
// stops at the x. On failure `out` keeps its old value. An empty text needs its own check, as
// strtoll turns it into 0 without an error.
bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would reject a good
    // number.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || s.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1", configPath;
    long long port = 0, offset = 0, delayMs = 0;
    std::optional<ttserver::Seconds> fixed;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // Every flag but help takes a value, so this comes before the name is looked at: an
        // unknown flag in last place is reported as missing its value.
        if (i + 1 >= argc) return usageError("missing value after " + a);
        const std::string v = argv[++i];
        if (a == "--port") {
            if (!parseInt(v, 0, 65535, port)) return usageError("--port: expected 0 to 65535");
        } else if (a == "--host") {
            host = v;
        } else if (a == "--fixed-time") {
            fixed = ttserver::parseServerTime(v);
            if (!fixed) return usageError("--fixed-time: expected MM-DD-YYYY/HH:MM:SS");
        } else if (a == "--time-offset") {
            if (!parseInt(v, -3'000'000'000LL, 3'000'000'000LL, offset)) return usageError("--time-offset: expected seconds");
        } else if (a == "--reply-delay-ms") {
            // The upper limit also keeps the later cast to int lossless.
            if (!parseInt(v, 0, 600000, delayMs)) return usageError("--reply-delay-ms: expected 0 to 600000");
        } else if (a == "--config") {
            configPath = v;
        } else {
            return usageError("unknown flag " + a);
        }
    }

    ttserver::RemoteConfigValues config;
    if (!configPath.empty()) {
        std::string why;
        auto loaded = ttserver::loadConfigFile(configPath, &why);
        if (!loaded) return usageError("--config: " + why);
        config = *loaded;
    }

    // The server holds a reference to this clock, so the clock is declared first and destroyed
    // last. The offset applies to a fixed time too: 23:59:50 with an offset of 20 starts at
    // 00:00:10 the next day.
    ttserver::ServerClock clock = fixed ? ttserver::ServerClock(*fixed) : ttserver::ServerClock();
    clock.advance(offset);
    ttserver::StadiumServer server(clock, config);
    server.setReplyDelayMs(static_cast<int>(delayMs));
    const int bound = server.bind(host, static_cast<int>(port));
    if (bound <= 0) {
        std::cerr << "tt-stadium-server: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    // Prints the bound port, since the requested one may be 0. std::endl flushes, which matters
    // because listen() blocks: on a pipe the line would otherwise stay in the buffer and its
    // reader would wait.
    std::cout << bound << std::endl;
    std::cerr << "tt-stadium-server: listening on http://" << host << ":" << bound << " (time now "
              << ttserver::formatServerTime(clock.now()) << ")\n";
    return server.listen() ? 0 : 1;
}
