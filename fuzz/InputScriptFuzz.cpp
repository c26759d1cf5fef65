// The input-script reader (--input) on any bytes: no crash, a refusal names its line, and every
// accepted step has a finite time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptStep> steps;
    std::string error;
    if (!app::parseInputScript(text, steps, error)) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();
        return 0;
    }
    // Every step the runner may play has a time it can reach.
    for (const app::ScriptStep& s : steps)
        if (!std::isfinite(s.at) || s.at < 0) __builtin_trap();
    return 0;
}
