// The settings file as the game reads it (through a file, as at start-up) on any bytes, then
// every kind of look-up on what was read: no crash, no exception.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

namespace {
std::string gDir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/tt-settings-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl)) std::abort();
    gDir = tmpl;
    eng::Log::setEcho(false);
    eng::Settings::setConfigDir(gDir);
    std::atexit([] {
        std::remove((gDir + "/" + eng::Settings::kFileName).c_str());
        ::rmdir(gDir.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen((gDir + "/" + eng::Settings::kFileName).c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    eng::Settings::reload();
    for (const char* key : {eng::Settings::kServerTimeUrl, eng::Settings::kRemoteConfigUrl, eng::Settings::kLanguage,
                            eng::Settings::kTestAdReadiness, eng::Settings::kTestAdSeconds, eng::Settings::kRemoteConfig})
        eng::Settings::require(key, "fuzz");
    eng::Settings::getTable(eng::Settings::kRemoteConfig);
    eng::Settings::getTable(eng::Settings::kMediationConfig);
    eng::Settings::getNestedTable(eng::Settings::kMediationConfig);
    eng::Settings::getNestedTable(eng::Settings::kRemoteConfig);
    eng::Settings::fileIsValid();
    eng::Log::clear();
    return 0;
}
