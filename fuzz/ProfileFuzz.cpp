// The profile reader on any bytes: no crash, no hang, and whatever it accepts is saved in a form
// it reads back to the same profile.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/PlayerData.h"
#include "game/profile/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::optional<PlayerData> profile = SaveSystem::decode(bytes, &why);
    if (!profile) {
        if (why.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    std::optional<PlayerData> again = SaveSystem::decode(SaveSystem::encode(*profile), &why);
    if (!again || !(*again == *profile)) __builtin_trap();
    return 0;
}
