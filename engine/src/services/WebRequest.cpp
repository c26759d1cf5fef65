/*
 * Represents one fetch that can be sent once. send passes a shared pointer to itself to the
 * WebModule, which keeps the request alive until delivery and fills in the result, so the object
 * must be owned by a shared_ptr, as get arranges.
 */
#include "engine/services/WebRequest.h"

#include "WebModule.h"
#include "engine/core/Log.h"

namespace eng {

WebRequest::WebRequest(std::string url, float timeoutSeconds) : url_(std::move(url)), timeout_(timeoutSeconds) {}

std::shared_ptr<WebRequest> WebRequest::get(std::string url, float timeoutSeconds) {
    return std::make_shared<WebRequest>(std::move(url), timeoutSeconds);
}

void WebRequest::send(Callback onDone, Object* owner) {
    if (sent_) {
        Log::warning("WebRequest: sent twice; the second send is ignored");
        return;
    }
    sent_ = true;
    // Without an engine the request ends at once with an error, and onDone is not called.
    if (!Engine::exists()) {
        error_ = "No engine";
        done_ = true;
        Log::error("WebRequest: sent without a running engine");
        return;
    }
    Engine::get().module<WebModule>().start(shared_from_this(), std::move(onDone), owner);
}

void WebRequest::abort() {
    if (!sent_ || done_ || !Engine::exists()) return;
    if (auto* m = Engine::get().findModule<WebModule>()) m->abort(this);
}

}  // namespace eng
