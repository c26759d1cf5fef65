#include "engine/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/services/Settings.h"
#include "engine/services/WebRequest.h"

namespace eng {

RemoteConfig& RemoteConfig::get() { return Engine::get().module<RemoteConfig>(); }

RemoteConfig::RemoteConfig() { loadCache_(); }

bool RemoteConfig::parseReply(std::string_view body, Values& out, std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "the reply is not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "the reply is not a JSON object";
        return false;
    }
    Values fresh;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = *it;
        if (v.is_string())
            fresh[it.key()] = v.get<std::string>();
        else if (v.is_boolean())
            fresh[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_integer())
            fresh[it.key()] = v.dump();
        else if (v.is_number())
            fresh[it.key()] = v.dump();
    }
    out = std::move(fresh);
    return true;
}

namespace {
std::string cachePath() { return Platform::dataPath() + "/" + RemoteConfig::kCacheFile; }
}  // namespace

void RemoteConfig::loadCache_() {
    std::string text, error;
    switch (Platform::readDataFile(cachePath(), text, &error)) {
    case Platform::ReadStatus::Missing:
        return;
    case Platform::ReadStatus::Ok:
        break;
    default:
        // A FIFO or a huge file would hang or swamp the start; the next fetch replaces it.
        Log::warning("Remote configuration: the kept copy in the data folder cannot be read (", error, "); ignored");
        return;
    }
    Values cached;
    if (!parseReply(text, cached, error)) {
        Log::warning("Remote configuration: the kept copy in the data folder is unreadable (", error, "); ignored");
        return;
    }
    values_ = std::move(cached);
    keptOrigin_ = Origin::Cache;
}

void RemoteConfig::storeCache_() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values_) doc[k] = v;
    if (!Platform::writeFileAtomic(cachePath(), doc.dump()))
        Log::warning("Remote configuration: could not keep a copy in the data folder");
}

RemoteConfig::~RemoteConfig() {
    if (request_) request_->abort();
}

RemoteConfig::SubscriptionId RemoteConfig::subscribe(Handler handler, Object* owner) {
    SubscriptionId id = ++lastId_;
    subscribers_.push_back({id, std::move(handler), Ref<Object>(owner), owner != nullptr});
    return id;
}

void RemoteConfig::unsubscribe(SubscriptionId id) {
    std::erase_if(subscribers_, [&](const Subscriber& s) { return s.id == id; });
}

void RemoteConfig::fetch() {
    if (fetching_) return;
    fetching_ = true;
    std::string url = Settings::getString(Settings::kRemoteConfigUrl);
    if (url.empty()) {
        Settings::require(Settings::kRemoteConfigUrl, "Remote configuration from the web");
        // Completes on the next frame, like a fetch over the network would.
        settingsPending_ = true;
        return;
    }
    request_ = WebRequest::get(std::move(url));
    request_->send([this](const WebRequest& r) {
        request_.reset();
        if (r.isError()) {
            Log::warning("Remote configuration: fetch failed (", r.error(), "); keeping ",
                         values_.empty() ? "the defaults" : "the last values");
            complete_({Status::Failed, originOfKept_()});
            return;
        }
        Values fresh;
        std::string error;
        if (!parseReply(r.text(), fresh, error)) {
            Log::warning("Remote configuration: ", error, "; keeping ", values_.empty() ? "the defaults" : "the last values");
            complete_({Status::Failed, originOfKept_()});
            return;
        }
        values_ = std::move(fresh);
        keptOrigin_ = Origin::Remote;
        storeCache_();
        complete_({Status::Success, Origin::Remote});
    });
}

std::string RemoteConfig::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? std::string(fallback) : it->second;
}

bool RemoteConfig::hasKey(std::string_view key) const { return values_.count(std::string(key)) > 0; }

void RemoteConfig::afterInput() {
    if (!settingsPending_) return;
    settingsPending_ = false;
    values_.clear();
    for (auto& [k, v] : Settings::getTable(Settings::kRemoteConfig)) values_[k] = v;
    keptOrigin_ = Origin::Settings;
    complete_({Status::Success, values_.empty() ? Origin::Default : Origin::Settings});
}

void RemoteConfig::complete_(FetchResult result) {
    fetching_ = false;
    ++fetchCount_;
    std::erase_if(subscribers_, [](const Subscriber& s) { return s.hasOwner && !s.owner.get(); });
    // Copy: handlers may subscribe, unsubscribe or fetch again.
    std::vector<Subscriber> current = subscribers_;
    for (const Subscriber& s : current) {
        bool still = std::any_of(subscribers_.begin(), subscribers_.end(), [&](const Subscriber& x) { return x.id == s.id; });
        if (!still || (s.hasOwner && !s.owner.get())) continue;
        s.handler(result);
    }
}

}  // namespace eng
