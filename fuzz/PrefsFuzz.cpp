// The preferences reader on any bytes: no crash, and what it keeps is saved in a form it reads
// back whole, without refusing an entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    eng::Prefs::Values values, again;
    std::vector<std::string> rejected;
    std::string why;
    if (!eng::Prefs::decode(bytes, values, rejected, why)) {
        if (why.empty() || !values.empty()) __builtin_trap();
        return 0;
    }
    rejected.clear();
    if (!eng::Prefs::decode(eng::Prefs::encode(values), again, rejected, why) || !rejected.empty() || again != values)
        __builtin_trap();
    return 0;
}
