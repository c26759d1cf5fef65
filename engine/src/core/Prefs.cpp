/*
 * Keeps typed preferences (int, float or text) in one process-wide store backed by a JSON file.
 * The getters, setters and save() reach the store through loaded(), which reads the file on first
 * use, after reload(), or when the data path has changed. Setters and deletions change memory only
 * and mark the store dirty; nothing is written until save(). An unusable file leaves the defaults
 * in force and is either moved aside or protected from being overwritten.
 */
#include "engine/core/Prefs.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace eng {

namespace {
struct Store {
    Prefs::Values values;
    // The path the values were read from; loaded() reads again when filePath() no longer matches
    // it.
    std::string loadedFrom;
    bool loaded = false;
    bool dirty = false;
    /// The file on disk holds what we could not read; saving over it would lose it.
    bool blocked = false;
};
Store& store() {
    static Store s;
    return s;
}
std::string filePath() { return Platform::dataPath() + "/" + Prefs::kFileName; }

std::string shortDump(const nlohmann::json& v) {
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// One entry, or the reason it is refused.
bool decodeEntry(const nlohmann::json& v, Prefs::Value& out, std::string& why) {
    // Exactly one member is allowed, its key naming the kind: {"i": 5} passes, while {} and {"i":
    // 5, "f": 1} are refused.
    if (!v.is_object() || v.size() != 1) {
        why = "not a typed entry";
        return false;
    }
    const auto entry = v.begin();
    const std::string& kind = entry.key();
    const nlohmann::json& x = entry.value();
    if (kind == "i") {
        // The JSON parser stores non-negative integers as unsigned and negative ones as signed,
        // hence two range checks. 3000000000 is unsigned and above 2147483647, so it fails here,
        // skips the signed branch and ends as "integer beyond 32 bits"; 5.0 ends as "not an
        // integer".
        if (x.is_number_unsigned() && x.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            out = static_cast<int>(x.get<uint64_t>());
            return true;
        }
        if (x.is_number_integer() && !x.is_number_unsigned()) {
            int64_t i = x.get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int>(i);
                return true;
            }
        }
        why = x.is_number_integer() ? "integer beyond 32 bits" : "not an integer";
        return false;
    }
    if (kind == "f") {
        // Integers are accepted too, so {"f": 2} gives 2.0. A value that is no number becomes NAN
        // and fails the finite test below. The range is checked before the cast because converting
        // a double too large for a float is undefined.
        double d = x.is_number() ? x.get<double>() : NAN;
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX)) {
            out = static_cast<float>(d);
            return true;
        }
        why = x.is_number() ? "beyond the range of a float" : "not a number";
        return false;
    }
    if (kind == "s" && x.is_string()) {
        out = x.get<std::string>();
        return true;
    }
    why = kind == "s" ? "not a text" : "unknown kind";
    return false;
}

// Moves an unusable file out of the way; when that fails it must not be saved over either.
void setAside(Store& s, const std::string& path, const std::string& why) {
    std::string err;
    std::string aside = Platform::moveAside(path, Prefs::kAsideSuffix, &err);
    if (aside.empty()) {
        s.blocked = true;
        Log::error("Prefs: \"", path, "\" is not a preferences file (", why, ") and could not be moved aside (", err,
                   "); running on default preferences and saving none over it");
        return;
    }
    Log::error("Prefs: \"", path, "\" is not a preferences file (", why, "); moved it to \"", aside,
               "\" and starting with default preferences");
}

Store& loaded() {
    Store& s = store();
    std::string path = filePath();
    if (s.loaded && s.loadedFrom == path) return s;
    s.values.clear();
    // Marked as loaded before the read, so a failed read is not repeated and logged on each
    // access; only reload() or a new path leads to another try.
    s.loaded = true;
    s.loadedFrom = path;
    s.dirty = false;
    s.blocked = false;
    std::string text, why;
    switch (Platform::readDataFile(path, text, &why)) {
    case Platform::ReadStatus::Missing:
        return s;
    // The content may be intact, so the file is left in place and saving is blocked instead.
    case Platform::ReadStatus::Unreadable:
        s.blocked = true;
        Log::error("Prefs: cannot read \"", path, "\" (", why,
                   "); running on default preferences, and nothing is saved to it until it can be read");
        return s;
    case Platform::ReadStatus::NotAFile:
    case Platform::ReadStatus::TooLarge:
        setAside(s, path, why);
        return s;
    case Platform::ReadStatus::Ok:
        break;
    }
    std::vector<std::string> rejected;
    if (!Prefs::decode(text, s.values, rejected, why)) {
        s.values.clear();
        setAside(s, path, why);
        return s;
    }
    for (const std::string& r : rejected) Log::error("Prefs: in \"", path, "\" ", r, "; the default is used");
    return s;
}

template <class T> void put(std::string_view key, T value) {
    Store& s = loaded();
    // Replaces an existing entry even if it held another type, so the last setter decides which
    // getter finds it.
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
}
}  // namespace

// Fails only when the whole text is not a JSON object. A bad entry just adds a line to rejected,
// and the others are still taken into out, which is not cleared here.
bool Prefs::decode(std::string_view text, Values& out, std::vector<std::string>& rejected, std::string& why) {
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        why = "not a JSON document (truncated or damaged)";
        return false;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (auto& [k, v] : doc.items()) {
        Value value;
        std::string reason;
        if (decodeEntry(v, value, reason)) out[k] = std::move(value);
        else rejected.push_back("\"" + k + "\" is refused (" + reason + ": " + shortDump(v) + ")");
    }
    return true;
}

std::string Prefs::encode(const Values& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values) {
        // The kind is written next to each value so that decode() restores the same type, for
        // example {"volume": {"f": 0.5}}. A non-finite float becomes 0, since JSON has no way to
        // write it.
        if (auto* i = std::get_if<int>(&v)) doc[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) doc[k] = {{"f", std::isfinite(*f) ? *f : 0.0f}};
        else doc[k] = {{"s", std::get<std::string>(v)}};
    }
    // Bytes that are not UTF-8 are replaced rather than thrown on: a save must not crash.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A stored value of another type counts as absent: after setInt("x", 3), getFloat("x", 1.0f)
// returns 1.0f. The three getters do no conversion.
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

// Returns true when there is nothing to write. After a failure dirty stays set, so a later call
// tries again.
bool Prefs::save() {
    Store& s = loaded();
    if (!s.dirty) return true;
    // Already said at load; the player's file stays as it is.
    if (s.blocked) return false;
    const std::string bytes = encode(s.values);
    if (bytes.size() > Platform::kMaxDataFileBytes) {
        Log::error("Prefs: not saved, the preferences would exceed ", Platform::kMaxDataFileBytes, " bytes");
        return false;
    }
    if (!Platform::writeFileAtomic(s.loadedFrom, bytes)) {
        Log::error("Prefs: could not write \"", s.loadedFrom, "\"");
        return false;
    }
    s.dirty = false;
    return true;
}

// The next access drops the values in memory, unsaved changes included, and reads the file anew,
// which also gives a blocked store another chance.
void Prefs::reload() { store().loaded = false; }

}  // namespace eng
