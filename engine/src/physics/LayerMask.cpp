/*
 * Converts layer numbers and names into 32-bit masks in which bit n stands for layer n. Names sit
 * in one process-wide table without locking, so renames must not overlap lookups on other threads.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::array<std::string, 32>& names() {
    // Built on first use; layers 3 and 6 to 31 start unnamed.
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

uint32_t LayerMask::of(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("LayerMask: layer ", layer, " outside 0..31");
        return 0;
    }
    return 1u << layer;
}

uint32_t LayerMask::of(std::initializer_list<int> layers) {
    uint32_t m = 0;
    // An invalid number adds no bits: {0, 40, 2} logs 40 and returns 5.
    for (int l : layers) m |= of(l);
    return m;
}

uint32_t LayerMask::getMask(std::initializer_list<std::string_view> list) {
    uint32_t m = 0;
    for (std::string_view n : list) {
        int l = nameToLayer(n);
        if (l < 0) Log::error("LayerMask: no layer named \"", n, "\"");
        else m |= 1u << l;
    }
    return m;
}

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty query would otherwise match one of them.
    if (name.empty()) return -1;
    auto& n = names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names()[static_cast<size_t>(layer)];
}

void LayerMask::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::error("LayerMask: cannot name layer ", layer, " (outside 0..31)");
        return;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace eng
