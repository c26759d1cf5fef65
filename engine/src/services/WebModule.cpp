/*
 * Fetches web requests off the main loop. start creates a Job with a shared Transfer and, for an
 * http or https URL, a thread that runs run_ on libcurl functions looked up at run time.
 * afterInput collects finished jobs, moves the results into the WebRequest and calls its callback,
 * so callbacks run on the thread that drives the module. The Transfer's done flag hands the
 * results from worker to main loop; cancel carries the wish to stop the other way.
 */
#include "WebModule.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace eng {

namespace {
// libcurl is opened by the first transfer, on its worker: nothing online is needed for the
// first frame, and loading its 30 libraries took about 10 ms of the start-up.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*perform)(CURL*) = nullptr;
    CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*cleanup)(CURL*) = nullptr;
    const char* (*strerror)(CURLcode) = nullptr;
    std::string error;  // why it is unusable; empty when loaded
};

Curl loadCurl() {
    Curl c;
    SharedLibrary lib;
    bool ok = lib.open({"libcurl.so.4", "libcurl-gnutls.so.4"}) && lib.bind(c.globalInit, "curl_global_init") &&
              lib.bind(c.easyInit, "curl_easy_init") && lib.bind(c.setopt, "curl_easy_setopt") &&
              lib.bind(c.perform, "curl_easy_perform") && lib.bind(c.getinfo, "curl_easy_getinfo") &&
              lib.bind(c.cleanup, "curl_easy_cleanup") && lib.bind(c.strerror, "curl_easy_strerror");
    if (ok && c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        ok = false;
        c.error = "libcurl could not start";
    } else if (!ok) {
        c.error = "libcurl could not be loaded: " + lib.error();
    }
    if (!ok) Log::error("web: ", c.error);
    return c;
}

const Curl& curlApi() {
    // A function-local static is initialised once even if several workers arrive together; the
    // others wait. A failed load is kept too, so later transfers report the same error without
    // retrying.
    static const Curl c = loadCurl();
    return c;
}

struct Sink {
    std::string* body;
    bool overflow = false;
};

// Returning fewer bytes than offered makes libcurl stop the transfer with a write error. The
// overflow flag lets run_ tell that apart from other failures.
size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->body->size() + n > WebRequest::kMaxReplyBytes) {
        sink->overflow = true;
        return 0;
    }
    sink->body->append(data, n);
    return n;
}

// A non-zero return makes libcurl abort, which is how cancel reaches a running transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load(std::memory_order_relaxed) ? 1 : 0;
}

bool isWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

WebModule::WebModule() = default;

WebModule::~WebModule() {
    // Flag them all before joining, so the transfers wind down side by side instead of one after
    // another.
    for (auto& j : jobs_) j->transfer->cancel = true;
    for (auto& j : jobs_)
        if (j->worker.joinable()) j->worker.join();
}

void WebModule::run_(Transfer& t) {
    const Curl& api = curlApi();
    CURL* curl = api.error.empty() ? api.easyInit() : nullptr;
    if (!curl) {
        t.error = api.error.empty() ? "Could not start the transfer" : api.error;
        t.done.store(true, std::memory_order_release);
        return;
    }
    Sink sink{&t.body};
    api.setopt(curl, CURLOPT_URL, t.url.c_str());
    api.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Without this libcurl may use signals for timeouts, which does not suit a multi-threaded
    // process.
    api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.setopt(curl, CURLOPT_TIMEOUT_MS, t.timeoutMs);
    api.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, t.timeoutMs);
    api.setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
    api.setopt(curl, CURLOPT_WRITEDATA, &sink);
    // The progress callback is called only when NOPROGRESS is off.
    api.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    api.setopt(curl, CURLOPT_XFERINFODATA, &t.cancel);
    CURLcode rc = api.perform(curl);
    api.getinfo(curl, CURLINFO_RESPONSE_CODE, &t.status);
    api.cleanup(curl);
    // Tested before rc, because the refused write also leaves rc as an error with a vaguer text.
    if (sink.overflow) {
        t.error = "Reply too long";
    } else if (rc != CURLE_OK) {
        t.error = api.strerror(rc);
    } else if (t.status < 200 || t.status > 299) {
        t.error = "HTTP " + std::to_string(t.status);
    }
    // The release store pairs with the acquire load in afterInput, so body, error and status must
    // be written before it.
    t.done.store(true, std::memory_order_release);
}

void WebModule::start(std::shared_ptr<WebRequest> request, WebRequest::Callback onDone, Object* owner) {
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->onDone = std::move(onDone);
    job->owner = Ref<Object>(owner);
    // Tells "no owner given" from "owner destroyed since"; the reference reads as null in both
    // cases.
    job->hasOwner = owner != nullptr;
    job->transfer = std::make_shared<Transfer>();
    Transfer& t = *job->transfer;
    t.url = job->request->url();
    float timeout = job->request->timeout();
    if (!std::isfinite(timeout) || timeout <= 0) timeout = WebRequest::kDefaultTimeout;
    // At least 1 ms, since libcurl reads 0 as no limit: 0.0004 s rounds to 0 and becomes 1.
    t.timeoutMs = std::max(1L, std::lround(timeout * 1000.0f));
    if (!isWebUrl(t.url)) {
        t.error = "Unsupported URL";
        // Finished without a thread, but still delivered by afterInput, so the callback does not
        // run inside send.
        t.done = true;
    } else {
        job->worker = std::thread([tr = job->transfer] { run_(*tr); });
    }
    jobs_.push_back(std::move(job));
}

// The job stays listed until its worker ends; afterInput then marks the request "Aborted" without
// a callback.
void WebModule::abort(const WebRequest* request) {
    for (auto& j : jobs_)
        if (j->request.get() == request) {
            j->transfer->cancel = true;
            j->onDone = nullptr;
        }
}

void WebModule::afterInput() {
    std::vector<std::unique_ptr<Job>> finished;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->transfer->done.load(std::memory_order_acquire)) {
            finished.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may start new requests, so they run after the list is settled.
    for (auto& j : finished) {
        // done is set just before the worker returns, so this wait is short; destroying a joinable
        // std::thread would terminate the program.
        if (j->worker.joinable()) j->worker.join();
        WebRequest& r = *j->request;
        Transfer& t = *j->transfer;
        r.body_ = std::move(t.body);
        r.error_ = t.cancel ? std::string("Aborted") : std::move(t.error);
        r.status_ = t.status;
        r.done_ = true;
        if (!j->onDone || (j->hasOwner && !j->owner.get())) continue;
        j->onDone(r);
    }
}

}  // namespace eng
