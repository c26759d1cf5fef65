// Every registered scene loads and runs a few hundred frames headless without an error line.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class SceneSmoke : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneSmoke, LoadsAndRunsWithoutErrors) {
    auto dir = std::filesystem::temp_directory_path() / "tt-scene-smoke";
    std::filesystem::remove_all(dir);
    eng::Log::setEcho(false);
    eng::Log::clear();
    eng::EngineConfig cfg;
    cfg.dataDir = dir.string();
    eng::Engine engine(cfg);
    ASSERT_TRUE(engine.loadSceneNow(GetParam()));
    engine.runFrames(300);
    for (const auto& line : eng::Log::lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    EXPECT_GT(engine.scene().objectCount(), 0u);
}

std::string readable(const ::testing::TestParamInfo<std::string>& info) {
    std::string s;
    for (char c : info.param) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneSmoke, ::testing::ValuesIn(eng::SceneRegistry::names()), readable);

}  // namespace
