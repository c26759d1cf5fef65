#pragma once
/// Bit sets of layers (bit n = layer n, 0..31) and the layer name table.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

struct LayerMask {
    uint32_t value = 0;

    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t kNothing = 0u;
    /// Layer 2 is skipped by default ray casts.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t v) : value(v) {}  // NOLINT: masks are written as plain ints
    constexpr operator uint32_t() const { return value; }  // NOLINT

    /// Mask with only `layer` set; 0 (logged) for a layer outside 0..31.
    static uint32_t of(int layer);
    static uint32_t of(std::initializer_list<int> layers);
    /// Mask of the named layers; unknown names are logged and skipped.
    static uint32_t getMask(std::initializer_list<std::string_view> names);
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    /// Layer number of a name, or -1. Built in: "Default" 0, "TransparentFX" 1,
    /// "Ignore Raycast" 2, "Water" 4, "UI" 5.
    static int nameToLayer(std::string_view name);
    /// Name of a layer, or empty.
    static std::string layerToName(int layer);
    /// Names a layer (scene set-ups name the game's layers once).
    static void setLayerName(int layer, std::string name);
};

}  // namespace eng
