#pragma once
// Runs web requests on worker threads and hands the replies to the main loop.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/services/WebRequest.h"

namespace eng {

class WebModule final : public EngineModule {
public:
    WebModule();
    ~WebModule() override;

    void start(std::shared_ptr<WebRequest> request, WebRequest::Callback onDone, Object* owner);
    void abort(const WebRequest* request);
    /// Transfers still running or waiting for delivery.
    size_t pending() const { return jobs_.size(); }

    void afterInput() override;
    int order() const override { return -100; }

private:
    // Written by the worker until `done` is set, read by the main loop after.
    struct Transfer {
        std::string url;
        long timeoutMs = 0;
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::string body, error;
        long status = 0;
    };
    struct Job {
        std::shared_ptr<WebRequest> request;
        WebRequest::Callback onDone;
        Ref<Object> owner;
        bool hasOwner = false;
        std::shared_ptr<Transfer> transfer;
        std::thread worker;
    };
    static void run_(Transfer& t);

    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace eng
