#pragma once
/// An asynchronous HTTP GET (libcurl on a worker thread). The reply is handed over on the
/// main loop, before the frame's updates: `isDone()` turns true there and the completion
/// callback runs there, never on the worker and never inside `send`. An unreachable host, a
/// timeout, an HTTP status outside 200..299 or an over-long reply is an error result.
///
///   auto req = WebRequest::get(url);
///   req->send([](const WebRequest& r) { if (!r.isError()) use(r.text()); });
///   // or in a routine: co_await waitUntil([&] { return req->isDone(); });
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Object;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Callback = std::function<void(const WebRequest&)>;
    /// Default timeout for the whole transfer, seconds.
    static constexpr float kDefaultTimeout = 10.0f;
    /// Replies beyond this are cut off and reported as errors (bytes).
    static constexpr size_t kMaxReplyBytes = 1u << 20;

    static std::shared_ptr<WebRequest> get(std::string url, float timeoutSeconds = kDefaultTimeout);

    /// Starts the transfer (once). Only http:// and https:// URLs are fetched; anything else
    /// ends as an error on the next frame. `owner`, when set, drops the callback if the
    /// object has died by then. Needs a running engine.
    void send(Callback onDone = {}, Object* owner = nullptr);
    /// Drops the callback; the transfer is aborted.
    void abort();

    const std::string& url() const { return url_; }
    float timeout() const { return timeout_; }
    bool isSent() const { return sent_; }
    bool isDone() const { return done_; }
    bool isError() const { return done_ && !error_.empty(); }
    /// Reply body (also on HTTP errors, for the log).
    const std::string& text() const { return body_; }
    /// HTTP status, 0 when no reply arrived.
    long responseCode() const { return status_; }
    /// "" on success, else a short reason ("HTTP 404", "Couldn't connect to server", ...).
    const std::string& error() const { return error_; }

    /// Use `get`; public only for make_shared.
    WebRequest(std::string url, float timeoutSeconds);

private:
    friend class WebModule;
    std::string url_;
    float timeout_;
    bool sent_ = false, done_ = false;
    std::string body_, error_;
    long status_ = 0;
};

}  // namespace eng
