/*
 * Serves the clock and a small configuration over HTTP, and lets the local machine change the
 * clock. The constructor ties each route to a member function, binding picks the port, and
 * requests then read the shared clock. The admin route also sets a delay that the time route waits
 * out before answering.
 */
#include "server/StadiumServer.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace ttserver {

namespace {
// The whole text must be a number: "-5" passes, while "12x", "+5", " 5" and an empty text give
// none.
std::optional<long long> toInteger(const std::string& s) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

// A missing "LED_MSG" keeps the default and other keys are ignored, but a key of the wrong type
// fails the load. The reason is written only if `why` is not null.
std::optional<RemoteConfigValues> loadConfigFile(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json doc = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (why) *why = path + " is not a JSON object";
        return std::nullopt;
    }
    RemoteConfigValues values;
    if (auto it = doc.find("LED_MSG"); it != doc.end()) {
        if (!it->is_string()) {
            if (why) *why = path + ": \"LED_MSG\" is not a text";
            return std::nullopt;
        }
        values.ledMessage = it->get<std::string>();
    }
    return values;
}

// The handlers capture `this`, so the server object must stay at its address while requests are
// served. The clock is held by reference and must outlive it.
StadiumServer::StadiumServer(ServerClock& clock, RemoteConfigValues config) : clock_(clock), config_(std::move(config)) {
    http_.Get("/time", [this](const httplib::Request&, httplib::Response& res) { answerTime(res); });
    http_.Get("/config", [this](const httplib::Request&, httplib::Response& res) { answerConfig(res); });
    http_.Post("/admin/clock", [this](const httplib::Request& req, httplib::Response& res) { answerAdminClock(req, res); });
}

// Port 0 lets the system choose, and the chosen port is returned; a failure gives -1.
int StadiumServer::bind(const std::string& host, int port) {
    if (port == 0) return http_.bind_to_any_port(host);
    return http_.bind_to_port(host, port) ? port : -1;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It
// covers IPv6 loopback, the IPv4 loopback range and that range mapped into IPv6.
bool StadiumServer::isLoopback(const std::string& addr) {
    return addr == "::1" || addr.rfind("127.", 0) == 0 || addr.rfind("::ffff:127.", 0) == 0;
}

void StadiumServer::answerTime(httplib::Response& res) {
    // The delay is read once, so the test and the sleep agree even if it changes meanwhile.
    // Sleeping comes before reading the clock, so the reply holds the time after the wait.
    if (const int ms = replyDelayMs_.load(); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    res.set_content(formatServerTime(clock_.now()), "text/plain");
}

void StadiumServer::answerConfig(httplib::Response& res) const {
    res.set_content(nlohmann::json{{"LED_MSG", config_.ledMessage}}.dump(), "application/json");
}

// Parameters are optional and applied in order: set, advance, delay. Set must come first because
// it clears the offset; setting 10:00:00 with an advance of 90 answers 10:01:30. A refused
// parameter ends the request, but those before it have already taken effect.
void StadiumServer::answerAdminClock(const httplib::Request& req, httplib::Response& res) {
    if (!isLoopback(req.remote_addr)) {
        res.status = 403;
        res.set_content("the clock is moved from this machine only\n", "text/plain");
        return;
    }
    const auto bad = [&res](const char* what) {
        res.status = 400;
        res.set_content(std::string(what) + "\n", "text/plain");
    };
    if (req.has_param("set")) {
        const auto t = parseServerTime(req.get_param_value("set"));
        if (!t) return bad("set: expected MM-DD-YYYY/HH:MM:SS");
        clock_.setFixed(*t);
    }
    if (req.has_param("advance")) {
        const auto s = toInteger(req.get_param_value("advance"));
        if (!s) return bad("advance: expected a whole number of seconds");
        clock_.advance(*s);
    }
    if (req.has_param("delay_ms")) {
        const auto ms = toInteger(req.get_param_value("delay_ms"));
        // The upper bound is ten minutes, and checking it before the cast ensures the value fits
        // an int.
        if (!ms || *ms < 0 || *ms > 600000) return bad("delay_ms: expected 0 to 600000");
        replyDelayMs_ = static_cast<int>(*ms);
    }
    // With no parameters the route simply reports the current time.
    res.set_content(formatServerTime(clock_.now()) + "\n", "text/plain");
}

}  // namespace ttserver
