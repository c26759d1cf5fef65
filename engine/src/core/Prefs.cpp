#include "engine/core/Prefs.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace eng {

namespace {
using PrefValue = std::variant<int, float, std::string>;
struct Store {
    std::map<std::string, PrefValue, std::less<>> values;
    std::string loadedFrom;
    bool loaded = false;
    bool dirty = false;
};
Store& store() {
    static Store s;
    return s;
}
std::string filePath() { return Platform::dataPath() + "/" + Prefs::kFileName; }

// Each entry keeps its type: {"key": {"i": 3}}, {"f": 0.5} or {"s": "text"}.
void parse(const std::string& text, Store& s) {
    auto doc = nlohmann::json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("not an object");
    for (auto& [k, v] : doc.items()) {
        if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry " + k);
        if (v.contains("i") && v["i"].is_number_integer()) s.values[k] = v["i"].get<int>();
        else if (v.contains("f") && v["f"].is_number()) s.values[k] = v["f"].get<float>();
        else if (v.contains("s") && v["s"].is_string()) s.values[k] = v["s"].get<std::string>();
        else throw std::runtime_error("bad entry " + k);
    }
}

Store& loaded() {
    Store& s = store();
    std::string path = filePath();
    if (s.loaded && s.loadedFrom == path) return s;
    s.values.clear();
    s.loaded = true;
    s.loadedFrom = path;
    s.dirty = false;
    std::string text;
    if (!Platform::readFile(path, text)) return s;
    try {
        parse(text, s);
    } catch (const std::exception& e) {
        s.values.clear();
        std::string aside = path + ".corrupt";
        std::rename(path.c_str(), aside.c_str());
        Log::error("Prefs: \"", path, "\" is unreadable (", e.what(), "); moved to \"", aside,
                   "\" and starting with empty preferences");
    }
    return s;
}

template <class T> void put(std::string_view key, T value) {
    Store& s = loaded();
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
}
}  // namespace

int Prefs::getInt(std::string_view key, int fallback) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}
float Prefs::getFloat(std::string_view key, float fallback) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(fallback);
    if (auto* str = std::get_if<std::string>(&it->second)) return *str;
    return std::string(fallback);
}
void Prefs::setInt(std::string_view key, int value) { put(key, value); }
void Prefs::setFloat(std::string_view key, float value) { put(key, std::isfinite(value) ? value : 0.0f); }
void Prefs::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }
bool Prefs::hasKey(std::string_view key) { return loaded().values.count(key) > 0; }
void Prefs::deleteKey(std::string_view key) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it != s.values.end()) { s.values.erase(it); s.dirty = true; }
}
void Prefs::deleteAll() {
    loaded().values.clear();
    loaded().dirty = true;
}

bool Prefs::save() {
    Store& s = loaded();
    if (!s.dirty) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) doc[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) doc[k] = {{"f", *f}};
        else doc[k] = {{"s", std::get<std::string>(v)}};
    }
    if (!Platform::writeFileAtomic(s.loadedFrom, doc.dump(1))) {
        Log::error("Prefs: could not write \"", s.loadedFrom, "\"");
        return false;
    }
    s.dirty = false;
    return true;
}

void Prefs::reload() { store().loaded = false; }

}  // namespace eng
