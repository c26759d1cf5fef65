/*
 * Maps paths to shared objects, each tagged with a type pointer that a load must match exactly. An
 * object is either registered ready-made or built by its generator at the first load and then
 * kept.
 */
#include "engine/core/Resources.h"

namespace eng {

namespace {
struct Entry {
    const void* type = nullptr;
    std::shared_ptr<void> value;
    std::function<std::shared_ptr<void>()> generator;
};
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
std::unordered_map<std::string, Entry, Hash, std::equal_to<>>& registry() {
    static std::unordered_map<std::string, Entry, Hash, std::equal_to<>> r;
    return r;
}
}  // namespace

void Resources::addRaw(const std::string& path, const void* type, std::shared_ptr<void> value) {
    // An existing entry at the path is replaced; those who hold the old shared pointer keep their
    // object.
    registry()[path] = Entry{type, std::move(value), {}};
}
void Resources::addGeneratorRaw(const std::string& path, const void* type, std::function<std::shared_ptr<void>()> gen) {
    registry()[path] = Entry{type, nullptr, std::move(gen)};
}
std::shared_ptr<void> Resources::loadSharedRaw(std::string_view path, const void* type) {
    auto& r = registry();
    auto it = r.find(path);
    if (it == r.end()) {
        Log::warning("Resources: nothing at \"", path, "\"");
        return nullptr;
    }
    if (it->second.type != type) {
        Log::warning("Resources: \"", path, "\" is of another type");
        return nullptr;
    }
    // A generator that returns null is tried again at the next load.
    if (!it->second.value && it->second.generator) it->second.value = it->second.generator();
    return it->second.value;
}
// The raw pointer does not keep the object alive; it may dangle after clear() or a replacement.
void* Resources::loadRaw(std::string_view path, const void* type) { return loadSharedRaw(path, type).get(); }
bool Resources::has(std::string_view path) { return registry().find(path) != registry().end(); }
void Resources::clear() { registry().clear(); }

}  // namespace eng
