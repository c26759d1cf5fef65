#pragma once
/// The runner's outside view of a run: the --input script, the --log file and the report
/// sections about scenes, stored data, links and the user interface.
#include <cstdio>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/InputScript.h"
#include "app/RunOptions.h"

namespace eng {
class Engine;
}

namespace app {

/// Writes every log line with its unscaled time ("12.345 info text") while it lives.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    /// False (printed) when the file cannot be created.
    bool open(const std::string& path);

private:
    std::FILE* file_ = nullptr;
};

/// Reads and parses --input; 0 (with `script` set when asked for), or 2 with the reason printed.
int loadInputScript(const RunOptions& options, std::unique_ptr<ScriptedInput>& script);

/// Adds "scenesLoaded", "profile", "prefs", "openedURLs", "interactable" and "inputWarnings".
/// Flushes the stored preferences first, so the report shows what the next start reads.
void addRunExtras(nlohmann::json& report, const eng::Engine& engine, const ScriptedInput* script);

}  // namespace app
