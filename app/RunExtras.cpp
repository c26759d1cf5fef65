/*
 * Connects a run to the files around it: the log on the way, the input script at the start, and
 * stored data in the report at the end. The log works through a sink that holds the open file, so
 * the sink and the file must go together. The report sections mix two sources: profile and
 * preferences are read back from disk, while scene loads, links and tappable buttons come from the
 * running engine. addRunExtras must therefore be called before the engine is destroyed.
 */
#include "app/RunExtras.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/UiQuery.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SaveSystem.h"

namespace app {

LogFile::~LogFile() {
    if (!file_) return;
    // The sink holds the raw file pointer, so it is removed before the file is closed; a line
    // logged in between would otherwise write to a closed file.
    eng::Log::setSink({});
    std::fclose(file_);
}

bool LogFile::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        std::fprintf(stderr, "tt-stadium: cannot write the log to \"%s\"\n", path.c_str());
        return false;
    }
    eng::Log::setSink([f = file_](const eng::LogLine& line) {
        // Lines can arrive before the engine is built or after it is gone; those are stamped
        // 0.000.
        const double t = eng::Engine::exists() ? eng::Engine::get().time().unscaledTime : 0.0;
        const char* level = line.level == eng::LogLevel::Info ? "info" : line.level == eng::LogLevel::Warning ? "warning" : "error";
        std::fprintf(f, "%.3f %s %s\n", t, level, line.text.c_str());
    });
    return true;
}

int loadInputScript(const RunOptions& o, std::unique_ptr<ScriptedInput>& script) {
    if (o.inputPath.empty()) return 0;
    std::ifstream in(o.inputPath);
    if (!in) {
        std::fprintf(stderr, "tt-stadium: cannot read the input script \"%s\"\n", o.inputPath.c_str());
        return 2;
    }
    std::stringstream text;
    // An empty file is no error: it gives a script without steps.
    text << in.rdbuf();
    std::vector<ScriptStep> steps;
    std::string error;
    if (!parseInputScript(text.str(), steps, error)) {
        std::fprintf(stderr, "tt-stadium: %s: %s\n", o.inputPath.c_str(), error.c_str());
        return 2;
    }
    script = std::make_unique<ScriptedInput>(std::move(steps));
    return 0;
}

namespace {

// Gives null when no save can be read or decoded, so the report tells a missing profile from one
// with default values.
nlohmann::json profileAtExit() {
    std::string bytes;
    if (!eng::Platform::readFile(SaveSystem::path(), bytes)) return nullptr;
    std::optional<PlayerData> data = SaveSystem::decode(bytes);
    if (!data) return nullptr;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const PlayerData::Field& f : PlayerData::fields()) {
        // A field is either a number or an optional text. An absent text is written as null, so
        // its key still appears.
        if (!f.isText()) fields[f.name] = (*data).*f.storedInt;
        else if (const ProfileText& t = (*data).*f.storedText) fields[f.name] = *t;
        else fields[f.name] = nullptr;
    }
    return nlohmann::json::parse(fields.dump());
}

nlohmann::json prefsAtExit() {
    eng::Prefs::save();
    nlohmann::json out = nlohmann::json::object();
    std::string bytes;
    if (!eng::Platform::readFile(eng::Platform::dataPath() + "/" + eng::Prefs::kFileName, bytes)) return out;
    // Stored as {"key": {"i": 3}}; the report shows the plain values.
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    // Parsing without exceptions turns malformed text into a value that is not an object, so a
    // damaged file gives an empty section instead of ending the run.
    if (!doc.is_object()) return out;
    // The inner key names the stored type and is dropped: {"volume": {"i": 3}} becomes {"volume":
    // 3}. Entries of another shape are left out.
    for (auto& [key, entry] : doc.items())
        if (entry.is_object() && entry.size() == 1) out[key] = entry.begin().value();
    return out;
}

}  // namespace

void addRunExtras(nlohmann::json& r, const eng::Engine& engine, const ScriptedInput* script) {
    nlohmann::json scenes = nlohmann::json::array();
    for (const eng::SceneLoadRecord& l : engine.sceneLoads())
        scenes.push_back({{"name", l.name}, {"atSeconds", l.atSeconds}, {"loadMillis", l.micros / 1000.0}});
    r["scenesLoaded"] = scenes;
    r["profile"] = profileAtExit();
    r["prefs"] = prefsAtExit();
    r["openedURLs"] = eng::Platform::openedURLs();
    nlohmann::json ui = nlohmann::json::array();
    for (const UiObjectInfo& o : interactableObjects())
        ui.push_back({{"name", o.name},
                      {"path", o.path},
                      {"rect", {o.rect.x, o.rect.y, o.rect.width, o.rect.height}},
                      {"text", o.text}});
    r["interactable"] = ui;
    // Without a script this is an empty array, not null, so readers can loop over it either way.
    r["inputWarnings"] = script ? script->warnings() : std::vector<std::string>{};
}

}  // namespace app
