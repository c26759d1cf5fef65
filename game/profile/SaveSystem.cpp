#include "game/profile/SaveSystem.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/profile/Player.h"

namespace {
using Json = nlohmann::ordered_json;

// A profile that could be neither read nor moved aside; saving over it would lose it unseen.
std::string& blockedPath() {
    static std::string path;
    return path;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves an unusable profile out of the way; the next save then starts a fresh file.
void moveAside(const std::string& path, const std::string& why) {
    namespace fs = std::filesystem;
    std::string base = path + SaveSystem::kAsideSuffix + utcStamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        blockedPath() = path;
        eng::Log::error("Profile: \"", path, "\" is not a usable profile (", why, ") and could not be moved aside (",
                        ec.message(), "); saving is refused so it is not overwritten");
        return;
    }
    eng::Log::error("Profile: \"", path, "\" is not a usable profile (", why, "); moved it to \"", aside,
                    "\" and kept the current profile");
}

bool readInt(const Json& v, int32_t& out) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    int64_t i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
}

std::optional<PlayerData> fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}
}  // namespace

std::string SaveSystem::path() { return eng::Platform::dataPath() + "/" + kFileName; }

std::string SaveSystem::encode(const PlayerData& data) {
    Json fields = Json::object();
    for (const PlayerData::Field& f : PlayerData::fields()) {
        if (f.isText()) {
            const ProfileText& t = data.*f.storedText;
            fields[f.name] = t ? Json(*t) : Json(nullptr);
        } else {
            fields[f.name] = data.*f.storedInt;
        }
    }
    Json doc = Json::object();
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    doc["fields"] = std::move(fields);
    // Invalid UTF-8 in a text is replaced rather than thrown on: a save must not crash.
    return doc.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PlayerData> SaveSystem::decode(std::string_view bytes, std::string* why) {
    Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) return fail(why, "not a JSON document (truncated or damaged)");
    if (!doc.is_object()) return fail(why, "not a profile document");
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return fail(why, "no profile format marker");
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion)
        return fail(why, "unknown profile version");
    auto fields = doc.find("fields");
    if (fields == doc.end() || !fields->is_object() || fields->size() != PlayerData::kFieldCount)
        return fail(why, "the profile does not hold its thirty fields");

    // By name: a tool that rewrote the file with its keys sorted has not damaged it.
    PlayerData data;
    for (const PlayerData::Field& f : PlayerData::fields()) {
        auto it = fields->find(f.name);
        if (it == fields->end()) return fail(why, std::string("field \"") + f.name + "\" missing");
        const Json& v = it.value();
        if (f.isText()) {
            if (v.is_null()) data.*f.storedText = std::nullopt;
            else if (v.is_string()) data.*f.storedText = v.get<std::string>();
            else return fail(why, std::string("field \"") + f.name + "\" is not a text");
        } else if (!readInt(v, data.*f.storedInt)) {
            return fail(why, std::string("field \"") + f.name + "\" is not a 32-bit integer");
        }
    }
    return data;
}

bool SaveSystem::SavePlayer(const Player& player) {
    const std::string file = path();
    if (blockedPath() == file) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            eng::Log::error("Profile: not saved, \"", file, "\" holds an unreadable profile that could not be moved aside");
            return false;
        }
        blockedPath().clear();
    }
    if (!eng::Platform::writeFileAtomic(file, encode(PlayerData(player)))) {
        eng::Log::error("Profile: could not write \"", file, "\"; the previous profile is kept");
        return false;
    }
    return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string file = path();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        eng::Log::info("Error. Save file not found in", file);
        return std::nullopt;
    }
    std::string bytes;
    if (!eng::Platform::readFile(file, bytes)) {
        moveAside(file, "cannot be read");
        return std::nullopt;
    }
    std::string why;
    std::optional<PlayerData> data = decode(bytes, &why);
    if (!data) {
        moveAside(file, why);
        return std::nullopt;
    }
    if (blockedPath() == file) blockedPath().clear();
    return data;
}
