#pragma once
/// The routes of tt-stadium-server on a cpp-httplib server:
///   GET  /time          "MM-DD-YYYY/HH:MM:SS" (text/plain), the server clock
///   GET  /config        {"LED_MSG": "..."} (application/json), from the config file
///   POST /admin/clock   loopback peers only: set=MM-DD-YYYY/HH:MM:SS stops the clock there,
///                       advance=SECONDS moves it, delay_ms=N delays every /time reply
#include <httplib.h>

#include <atomic>
#include <optional>
#include <string>

#include "server/ServerClock.h"

namespace ttserver {

/// The remote configuration served on /config, read from a JSON file.
struct RemoteConfigValues {
    std::string ledMessage;
};
/// Reads {"LED_MSG": "..."} from `path`; none (with the reason in `why`) when the file cannot
/// be read, is not a JSON object, or its "LED_MSG" is not a text. An absent key is "".
std::optional<RemoteConfigValues> loadConfigFile(const std::string& path, std::string* why);

class StadiumServer {
public:
    StadiumServer(ServerClock& clock, RemoteConfigValues config);

    /// Binds `host`:`port` (0: any free port); the bound port, or -1.
    int bind(const std::string& host, int port);
    /// Serves until `stop` (blocks).
    bool listen() { return http_.listen_after_bind(); }
    void stop() { http_.stop(); }
    bool isRunning() const { return http_.is_running(); }

    void setReplyDelayMs(int ms) { replyDelayMs_ = ms; }

    /// True for requests from this machine (the admin route's only callers).
    static bool isLoopback(const std::string& remoteAddr);

private:
    void answerTime(httplib::Response& res);
    void answerConfig(httplib::Response& res) const;
    void answerAdminClock(const httplib::Request& req, httplib::Response& res);

    ServerClock& clock_;
    RemoteConfigValues config_;
    std::atomic<int> replyDelayMs_{0};
    httplib::Server http_;
};

}  // namespace ttserver
