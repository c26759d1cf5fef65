/*
 * Turns the profile into JSON and back, and keeps a file that could not be used from being
 * overwritten. Loading reads the bytes and decodes them; on failure it moves the file aside or
 * blocks its path, and saving checks that block before it encodes and writes. The block, the
 * moved-aside path and the path already reported are function-local statics, so they outlive a
 * scene and are shared by every Player that loads or saves.
 */
#include "game/profile/SaveSystem.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/profile/Player.h"

namespace {
using Json = nlohmann::ordered_json;

// A profile that could not be read, or neither read nor moved aside; saving over it would lose it.
struct Blocked {
    // Empty means nothing is blocked; a real path is never empty because `path` appends the file
    // name.
    std::string path;
    bool refusalLogged = false;
};
Blocked& blocked() {
    static Blocked b;
    return b;
}
void block(const std::string& path) {
    // Blocking the same path again keeps `refusalLogged`, so a reload in the next scene does not
    // repeat the refusal message.
    if (blocked().path != path) blocked() = {path, false};
}

// The last profile moved aside in this run, until the home menu has told the player.
std::string& movedAside() {
    static std::string path;
    return path;
}

// Said once per file and run: every scene loads the profile again.
std::string& reportedUnreadable() {
    static std::string path;
    return path;
}

// Moves an unusable profile out of the way; the next save then starts a fresh file.
void moveAside(const std::string& path, const std::string& why) {
    std::string err;
    std::string aside = eng::Platform::moveAside(path, SaveSystem::kAsideSuffix, &err);
    // An empty result means the move failed and the file is still in place, so it has to be
    // blocked from saving.
    if (aside.empty()) {
        block(path);
        eng::Log::error("Profile: \"", path, "\" is not a usable profile (", why, ") and could not be moved aside (", err,
                        "); saving is refused so it is not overwritten");
        return;
    }
    eng::Log::error("Profile: \"", path, "\" is not a usable profile (", why, "); moved it to \"", aside,
                    "\" and kept the current profile");
    movedAside() = aside;
}

bool readInt(const Json& v, int32_t& out) {
    // Unsigned values come first because the library counts them as integers too. Read as signed,
    // 18446744073709551615 would become -1 and pass the range check below. Here 2147483647 is
    // accepted and 2147483648 refused.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    // A number written with a fraction, such as 1.0, is held as a float and refused.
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

// Exchanging with an empty string returns the path and forgets it in one step.
std::string SaveSystem::takeMovedAside() { return std::exchange(movedAside(), std::string()); }

std::string SaveSystem::encode(const PlayerData& data) {
    Json fields = Json::object();
    for (const PlayerData::Field& f : PlayerData::fields()) {
        if (f.isText()) {
            const ProfileText& t = data.*f.storedText;
            // Both branches are wrapped in Json because the conditional needs one common type.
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
    // The last argument turns parse exceptions off, so damaged text comes back as a discarded
    // value that the next line can test.
    Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) return fail(why, "not a JSON document (truncated or damaged)");
    if (!doc.is_object()) return fail(why, "not a profile document");
    auto format = doc.find("format");
    // The order of the tests matters: the end check guards the dereference, and the type check
    // guards `get`, which throws on a wrong type.
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return fail(why, "no profile format marker");
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion)
        return fail(why, "unknown profile version");
    auto fields = doc.find("fields");
    // With the count fixed and each table name looked up below, a file with an extra or unknown
    // field is refused too. Adding a field to the table makes files written before it fail here.
    if (fields == doc.end() || !fields->is_object() || fields->size() != PlayerData::kFieldCount)
        return fail(why, "the profile does not hold its thirty fields");

    // By name: a tool that rewrote the file with its keys sorted has not damaged it.
    PlayerData data;
    for (const PlayerData::Field& f : PlayerData::fields()) {
        auto it = fields->find(f.name);
        // Returning early drops the partly filled record, so a caller gets a whole profile or
        // none.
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
    if (blocked().path == file) {
        std::error_code ec;
        // Once the file is gone there is nothing left to protect, and the block is lifted below.
        // `symlink_status` looks at the link itself, so a dangling link still counts as present. A
        // failed query does not report not_found either, so it keeps the block.
        if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
            if (!blocked().refusalLogged)
                eng::Log::error("Profile: not saved, \"", file,
                                "\" holds a profile that could not be used (said at load); it is kept as it is");
            blocked().refusalLogged = true;
            return false;
        }
        blocked() = {};
    }
    const std::string bytes = encode(PlayerData(player));
    // Checked before writing, because `LoadPlayer` moves a file it finds too large aside and the
    // progress in it would no longer load.
    if (bytes.size() > eng::Platform::kMaxDataFileBytes) {
        eng::Log::error("Profile: not saved, the profile would exceed ", eng::Platform::kMaxDataFileBytes, " bytes");
        return false;
    }
    if (!eng::Platform::writeFileAtomic(file, bytes)) {
        eng::Log::error("Profile: could not write \"", file, "\"; the previous profile is kept");
        return false;
    }
    return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string file = path();
    std::string bytes, why;
    switch (eng::Platform::readDataFile(file, bytes, &why)) {
    // An earlier block is left alone here; `SavePlayer` lifts it when it finds the file gone.
    case eng::Platform::ReadStatus::Missing:
        eng::Log::info("Error. Save file not found in", file);
        return std::nullopt;
    case eng::Platform::ReadStatus::Unreadable:
        // Not damage: the file stays where it is, and nothing is saved over it.
        block(file);
        if (reportedUnreadable() != file)
            eng::Log::error("Profile: cannot read \"", file, "\" (", why,
                            "); playing on the starting profile, and nothing is saved over it until it can be read");
        reportedUnreadable() = file;
        return std::nullopt;
    case eng::Platform::ReadStatus::NotAFile:
    case eng::Platform::ReadStatus::TooLarge:
        moveAside(file, why);
        return std::nullopt;
    case eng::Platform::ReadStatus::Ok:
        break;
    }
    std::optional<PlayerData> data = decode(bytes, &why);
    if (!data) {
        moveAside(file, why);
        return std::nullopt;
    }
    // A profile that decoded lifts the block, so saving works again without a restart. Clearing
    // the reported path lets a later read failure be logged again.
    if (blocked().path == file) blocked() = {};
    if (reportedUnreadable() == file) reportedUnreadable().clear();
    return data;
}
