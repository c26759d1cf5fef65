/*
 * Keeps a process-wide table from property name to setter and getter. Registering an existing name
 * replaces its pair, and unknown names are reported through return values, not logged.
 */
#include "engine/anim/AnimatedProperties.h"

#include <map>

namespace eng {

namespace {
struct Entry {
    AnimatedProperties::Setter set;
    AnimatedProperties::Getter get;
};
// Built on the first call, so registering during static initialisation works. The transparent
// std::less<> lets string_view names be looked up without building a string.
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> r;
    return r;
}
}  // namespace

void AnimatedProperties::registerFloat(const std::string& name, Setter setter, Getter getter) {
    registry()[name] = {std::move(setter), std::move(getter)};
}

bool AnimatedProperties::has(std::string_view name) { return registry().find(name) != registry().end(); }

bool AnimatedProperties::set(std::string_view name, GameObject& go, float value) {
    auto it = registry().find(name);
    if (it == registry().end() || !it->second.set) return false;
    it->second.set(go, value);
    return true;
}

float AnimatedProperties::get(std::string_view name, GameObject& go, float fallback) {
    auto it = registry().find(name);
    if (it == registry().end() || !it->second.get) return fallback;
    return it->second.get(go);
}

}  // namespace eng
