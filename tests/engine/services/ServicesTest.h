#pragma once
// An engine test with its own config folder, so every test starts from its own settings file.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "engine/services/Localization.h"
#include "engine/services/Settings.h"

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        configDir = dataDir + "/config";
        std::filesystem::create_directories(configDir);
        eng::Settings::clearOverrides();
        eng::Settings::setConfigDir(configDir);
        eng::Localization::setFlagLanguage("");
    }
    void TearDown() override {
        eng::Settings::clearOverrides();
        EngineTest::TearDown();
    }
    void writeSettings(const std::string& text) {
        std::ofstream(configDir + "/" + eng::Settings::kFileName) << text;
        eng::Settings::reload();
    }
    std::string configDir;
};
