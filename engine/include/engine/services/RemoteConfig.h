#pragma once
/// The remote configuration service: fetch, a fetch-completed event, text values by key.
///
/// Backed by the URL of the "remoteConfigUrl" setting (a GET whose reply is a JSON object of
/// key -> value) or, when that is empty, by the "remoteConfig" table of the settings file.
/// A fetch never blocks: it completes on a later frame and every subscriber gets exactly one
/// fetch-completed event for it. A failed fetch (unreachable, timeout, bad reply) keeps the
/// values of the last good fetch. The values of the last good fetch from the web are also kept
/// in the data folder ("remote-config.json") and read back when the service starts, so a game
/// that starts offline still has them; before any good fetch `getString` gives the defaults.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

class WebRequest;

class RemoteConfig final : public EngineModule {
public:
    enum class Status { Success, Failed };
    enum class Origin { Remote, Settings, Default, Cache };
    using Values = std::unordered_map<std::string, std::string>;
    static constexpr const char* kCacheFile = "remote-config.json";

    /// Reads a reply: a JSON object whose strings, booleans and numbers become texts (other
    /// values are skipped). False, with a short reason in `error` and `out` untouched, for
    /// anything else. Pure: no I/O, no log.
    static bool parseReply(std::string_view body, Values& out, std::string& error);
    struct FetchResult {
        Status status = Status::Failed;
        /// Where the values now in use came from.
        Origin origin = Origin::Default;
    };
    using Handler = std::function<void(const FetchResult&)>;
    using SubscriptionId = uint32_t;

    static RemoteConfig& get();
    ~RemoteConfig() override;

    /// Calls `handler` on every fetch completion until unsubscribed, or until `owner` dies.
    SubscriptionId subscribe(Handler handler, Object* owner = nullptr);
    RemoteConfig();
    void unsubscribe(SubscriptionId id);

    /// Starts a fetch; while one is running, another request joins it (one event).
    void fetch();
    bool isFetching() const { return fetching_; }
    /// Completed fetches so far.
    int fetchCount() const { return fetchCount_; }

    /// The value of `key` from the last good fetch, or `fallback`.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void afterInput() override;

private:
    struct Subscriber {
        SubscriptionId id;
        Handler handler;
        Ref<Object> owner;
        bool hasOwner;
    };
    void complete_(FetchResult result);
    void loadCache_();
    void storeCache_() const;
    Origin originOfKept_() const { return values_.empty() ? Origin::Default : keptOrigin_; }

    std::vector<Subscriber> subscribers_;
    SubscriptionId lastId_ = 0;
    Values values_;
    Origin keptOrigin_ = Origin::Default;
    std::shared_ptr<WebRequest> request_;
    bool fetching_ = false, settingsPending_ = false;
    int fetchCount_ = 0;
};

}  // namespace eng
