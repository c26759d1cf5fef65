#pragma once
/// Float properties animation curves can drive by name, beyond the built-in channels.
///
/// Modules register their own ("fieldOfView" belongs to the camera; the animation module
/// registers "Image.fillAmount" and "Text.fontSize"); the setter receives the object at the
/// curve's path and finds its component there. Unknown names are logged once per clip binding.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class GameObject;

class AnimatedProperties {
public:
    using Setter = std::function<void(GameObject&, float)>;
    using Getter = std::function<float(GameObject&)>;

    /// Registers (or replaces) a property. The getter gives the value a cross-fade starts from.
    static void registerFloat(const std::string& name, Setter setter, Getter getter = {});
    static bool has(std::string_view name);
    /// Writes it; false when the name is unknown.
    static bool set(std::string_view name, GameObject& go, float value);
    /// Reads it; `fallback` when unknown or without a getter.
    static float get(std::string_view name, GameObject& go, float fallback = 0.0f);

    static constexpr const char* kFieldOfView = "fieldOfView";
};

}  // namespace eng
