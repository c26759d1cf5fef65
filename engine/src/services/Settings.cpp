#include "engine/services/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace eng {

namespace {
struct SettingsState {
    bool loaded = false;
    bool valid = true;
    std::string dirOverride;
    nlohmann::json doc = nlohmann::json::object();
    std::map<std::string, std::string, std::less<>> overrides;
    std::set<std::string, std::less<>> reportedEmpty;
};
SettingsState& state() {
    static SettingsState s;
    return s;
}
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
bool endsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
std::string asText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return v.dump();
    return {};
}
void load() {
    auto& s = state();
    s.loaded = true;
    s.valid = true;
    s.doc = nlohmann::json::object();
    std::string path = Settings::filePath();
    std::string text, why;
    switch (Platform::readDataFile(path, text, &why)) {
    case Platform::ReadStatus::Missing:
        Log::info("Settings: no settings file; every setting is empty");
        return;
    case Platform::ReadStatus::Ok:
        break;
    default:
        // Never moved aside or rewritten: the settings file belongs to whoever installed the game.
        s.valid = false;
        Log::error("Settings: could not read the settings file (", why, "); using defaults");
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        s.valid = false;
        Log::error("Settings: the settings file is not a JSON object; using defaults");
        return;
    }
    s.doc = std::move(doc);
}
const nlohmann::json& doc() {
    if (!state().loaded) load();
    return state().doc;
}
const nlohmann::json* member(std::string_view key) {
    const auto& d = doc();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &*it;
}
}  // namespace

std::string Settings::configDir() {
    auto& s = state();
    if (!s.dirOverride.empty()) return s.dirOverride;
    std::string e = env("TT_STADIUM_CONFIG");
    if (!e.empty()) return endsWith(e, ".json") ? std::filesystem::path(e).parent_path().string() : e;
    std::string xdg = env("XDG_CONFIG_HOME");
    if (xdg.empty()) xdg = env("HOME") + "/.config";
    return xdg + "/tt-stadium";
}

std::string Settings::filePath() {
    if (state().dirOverride.empty()) {
        std::string e = env("TT_STADIUM_CONFIG");
        if (endsWith(e, ".json")) return e;
    }
    return (std::filesystem::path(configDir()) / kFileName).string();
}

void Settings::setConfigDir(std::string dir) {
    state().dirOverride = std::move(dir);
    reload();
}

void Settings::reload() {
    state().reportedEmpty.clear();
    load();
}

bool Settings::fileIsValid() {
    doc();
    return state().valid;
}

std::string Settings::getString(std::string_view key) {
    auto& o = state().overrides;
    if (auto it = o.find(key); it != o.end()) return it->second;
    const nlohmann::json* v = member(key);
    if (!v) return {};
    if (!v->is_string()) {
        Log::warning("Settings: \"", key, "\" is not a text; ignored");
        return {};
    }
    return v->get<std::string>();
}

std::string Settings::require(std::string_view key, std::string_view feature) {
    std::string v = getString(key);
    if (v.empty()) {
        auto& reported = state().reportedEmpty;
        if (reported.find(key) == reported.end()) {
            reported.emplace(key);
            Log::info(feature, " disabled: setting \"", key, "\" is empty");
        }
    }
    return v;
}

bool Settings::getSwitch(std::string_view key, bool fallback) {
    auto& o = state().overrides;
    std::string text;
    if (auto it = o.find(key); it != o.end()) {
        text = it->second;
    } else {
        const nlohmann::json* v = member(key);
        if (!v) return fallback;
        if (v->is_boolean()) return v->get<bool>();
        if (v->is_string()) text = v->get<std::string>();
    }
    if (text == "on" || text == "true") return true;
    if (text == "off" || text == "false") return false;
    auto& reported = state().reportedEmpty;
    if (reported.find(key) == reported.end()) {
        reported.emplace(key);
        Log::warning("Settings: \"", key, "\" is not a switch (true/false, \"on\"/\"off\"); its default is used");
    }
    return fallback;
}

std::map<std::string, std::string> Settings::getTable(std::string_view key) {
    std::map<std::string, std::string> out;
    const nlohmann::json* v = member(key);
    if (!v) return out;
    if (!v->is_object()) {
        Log::warning("Settings: \"", key, "\" is not a table; ignored");
        return out;
    }
    for (auto it = v->begin(); it != v->end(); ++it) {
        if (it->is_object() || it->is_array() || it->is_null()) {
            Log::warning("Settings: \"", key, "/", it.key(), "\" is not a text; ignored");
            continue;
        }
        out[it.key()] = asText(*it);
    }
    return out;
}

std::map<std::string, std::map<std::string, std::string>> Settings::getNestedTable(std::string_view key) {
    std::map<std::string, std::map<std::string, std::string>> out;
    const nlohmann::json* v = member(key);
    if (!v) return out;
    if (!v->is_object()) {
        Log::warning("Settings: \"", key, "\" is not a table; ignored");
        return out;
    }
    for (auto it = v->begin(); it != v->end(); ++it) {
        if (!it->is_object()) {
            Log::warning("Settings: \"", key, "/", it.key(), "\" is not a table; ignored");
            continue;
        }
        auto& inner = out[it.key()];
        for (auto jt = it->begin(); jt != it->end(); ++jt)
            if (!jt->is_object() && !jt->is_array() && !jt->is_null()) inner[jt.key()] = asText(*jt);
    }
    return out;
}

void Settings::setOverride(std::string_view key, std::string value) { state().overrides[std::string(key)] = std::move(value); }
void Settings::clearOverrides() { state().overrides.clear(); }

}  // namespace eng
