/*
 * Keeps a material's colours, textures and floats as three separate lists of name and value.
 * Setters overwrite an existing entry or append one, and getters fall back to a default when the
 * name is missing.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
// A linear search shared by const and mutable lists; end() means the name is absent.
template <class V> auto findProp(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

void Material::setColor(std::string_view name, const Color& c) {
    auto it = findProp(colors_, name);
    if (it != colors_.end()) it->second = c;
    else colors_.emplace_back(std::string(name), c);
}

Color Material::getColor(std::string_view name) const {
    auto it = findProp(colors_, name);
    if (it != colors_.end()) return it->second;
    // A missing kColor is normal and gives white silently; other names are logged.
    if (name != kColor) Log::warning("Material ", this->name, ": no colour \"", name, "\"");
    return Color::white();
}

bool Material::hasProperty(std::string_view name) const {
    return findProp(colors_, name) != colors_.end() || findProp(textures_, name) != textures_.end() ||
           findProp(floats_, name) != floats_.end();
}

void Material::setTexture(std::string_view name, std::string path) {
    auto it = findProp(textures_, name);
    // An empty path removes the entry, so hasProperty() no longer finds it there.
    if (path.empty()) {
        if (it != textures_.end()) textures_.erase(it);
        return;
    }
    if (it != textures_.end()) it->second = std::move(path);
    else textures_.emplace_back(std::string(name), std::move(path));
}

const std::string& Material::getTexture(std::string_view name) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    auto it = findProp(textures_, name);
    return it != textures_.end() ? it->second : kNone;
}

void Material::setFloat(std::string_view name, float v) {
    auto it = findProp(floats_, name);
    if (it != floats_.end()) it->second = v;
    else floats_.emplace_back(std::string(name), v);
}

float Material::getFloat(std::string_view name) const {
    auto it = findProp(floats_, name);
    // Unlike getColor(), a missing name gives 0 without a warning.
    return it != floats_.end() ? it->second : 0.0f;
}

}  // namespace eng
