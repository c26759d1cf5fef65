#include "engine/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/WebRequest.h"

namespace eng {

RemoteConfig& RemoteConfig::get() { return Engine::get().module<RemoteConfig>(); }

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
            complete_({Status::Failed, values_.empty() ? Origin::Default : Origin::Remote});
            return;
        }
        nlohmann::json doc = nlohmann::json::parse(r.text(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            Log::warning("Remote configuration: the reply is not a JSON object; keeping ",
                         values_.empty() ? "the defaults" : "the last values");
            complete_({Status::Failed, values_.empty() ? Origin::Default : Origin::Remote});
            return;
        }
        std::unordered_map<std::string, std::string> fresh;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const auto& v = *it;
            if (v.is_string())
                fresh[it.key()] = v.get<std::string>();
            else if (v.is_boolean())
                fresh[it.key()] = v.get<bool>() ? "true" : "false";
            else if (v.is_number_integer())
                fresh[it.key()] = std::to_string(v.get<long long>());
            else if (v.is_number())
                fresh[it.key()] = v.dump();
        }
        values_ = std::move(fresh);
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
