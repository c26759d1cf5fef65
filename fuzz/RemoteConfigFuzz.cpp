// The remote-configuration reply reader (the server's reply, and the copy kept in the data
// folder) on any bytes: no crash, and a refusal says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    eng::RemoteConfig::Values values;
    std::string error;
    if (!eng::RemoteConfig::parseReply(body, values, error) && error.empty()) __builtin_trap();
    return 0;
}
