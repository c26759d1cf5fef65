#include "engine/services/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/services/Settings.h"

namespace eng {

namespace {
struct LocState {
    bool resolved = false;
    std::string flag;
    std::string current;
};
LocState& state() {
    static LocState s;
    return s;
}
}  // namespace

bool Localization::isKnown(std::string_view name) {
    return std::find(kLanguages.begin(), kLanguages.end(), name) != kLanguages.end();
}

std::string Localization::resolve(std::string_view flag, std::string_view setting, std::string_view system) {
    std::string_view chosen = !flag.empty() ? flag : !setting.empty() ? setting : system;
    if (chosen.empty()) return std::string(kDefault);
    if (!isKnown(chosen)) {
        Log::warning("Localization: unknown language \"", chosen, "\"; using English");
        return std::string(kDefault);
    }
    return std::string(chosen);
}

const std::string& Localization::currentLanguage() {
    auto& s = state();
    if (!s.resolved) refresh();
    return s.current;
}

void Localization::setFlagLanguage(std::string name) {
    state().flag = std::move(name);
    refresh();
}

void Localization::refresh() {
    auto& s = state();
    s.current = resolve(s.flag, Settings::getString(Settings::kLanguage), Platform::systemLanguageName());
    s.resolved = true;
}

}  // namespace eng
