#pragma once
// Base of the render suites that play a real scene: the game in a window on the suite's private
// X server, with a fresh data folder, played by the autoplay bot through the touch input.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "XvfbSuite.h"
#include "assets/Image.h"
#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "scenes/AssetResources.h"

namespace tt_test {

template <int Width, int Height>
class BotWindowSuite : public XvfbSuite<Width, Height> {
protected:
    /// Opens a `width` x `height` window with the bot playing (seeded `seed` like the engine);
    /// the caller loads the scene. Fails the test (fatally) without an OpenGL 3.3 window.
    void openWindow(const char* dataFolder, uint64_t seed, int width = Width, int height = Height) {
        dataDir_ = (std::filesystem::temp_directory_path() / dataFolder).string();
        std::filesystem::remove_all(dataDir_);
        eng::EngineConfig cfg;
        cfg.fixedFrameDelta = 1.0 / 60.0;
        cfg.seed = seed;
        cfg.dataDir = dataDir_;
        cfg.screenWidth = width;
        cfg.screenHeight = height;
        cfg.headless = false;
        engine_ = std::make_unique<eng::Engine>(cfg);
        scenes::registerAssetResources();
        eng::DesktopRunConfig run;
        run.window.width = width;
        run.window.height = height;
        run.window.resizable = false;
        run.maxFps = 0;
        run.audio = false;
        ASSERT_TRUE(desktop_.start(*engine_, run)) << "no OpenGL 3.3 window under Xvfb";
        bot_ = std::make_unique<bot::AutoplayBot>(1.0f, seed);
        engine_->input().addSource(bot_.get());
        botOn_ = true;
    }
    void closeWindow() {
        if (engine_ && bot_ && botOn_) engine_->input().removeSource(bot_.get());
        botOn_ = false;
        desktop_.stop();
        engine_.reset();
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
    }
    void TearDown() override { closeWindow(); }
    /// The player's hands off: the bot stops touching.
    void botOff() {
        if (botOn_) engine_->input().removeSource(bot_.get());
        botOn_ = false;
    }
    /// The frame last drawn; TT_RENDER_SHOTS=<folder> keeps it as `name`.
    assets::Image picture(const std::string& name) {
        assets::Image img;
        EXPECT_TRUE(desktop_.renderer().readPixels(img));
        if (const char* dir = std::getenv("TT_RENDER_SHOTS")) eng::PngWriter::write(std::string(dir) + "/" + name, img);
        return img;
    }

    std::string dataDir_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<bot::AutoplayBot> bot_;
    bool botOn_ = false;
    eng::DesktopRuntime desktop_;
};

}  // namespace tt_test
