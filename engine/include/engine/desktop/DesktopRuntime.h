#pragma once
/// Puts the desktop back ends behind a running engine: opens the window, installs the GL
/// renderer module, the SDL input source and the SDL_mixer audio output, and runs paced
/// frames. Used by the game window, the render tests and the render benchmark.
#include <future>
#include <memory>
#include <string>

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/FramePacer.h"

namespace eng {

class Engine;
class SdlAudioOutput;
class GlRenderer;

struct DesktopRunConfig {
    WindowConfig window;
    /// Frame-rate cap; 0 uncapped (benchmarks). Default 60.
    int maxFps = 60;
    /// Open an audio device (falls back to silence without one). Default true. The device is
    /// opened on a worker thread, so the first frames do not wait for it: they play silently and
    /// the voices carry on on the device once it is there.
    bool audio = true;
};

class DesktopRuntime {
public:
    DesktopRuntime();
    ~DesktopRuntime();

    /// Opens everything on `engine`; false (logged) when the window or GL cannot be had.
    bool start(Engine& engine, const DesktopRunConfig& config);
    /// Removes the input source and closes the window; safe to call twice.
    void stop();

    /// One frame: engine frame (input, logic, render), present, then wait for the frame cap.
    /// Returns false once the window was asked to close or the engine to quit.
    bool frame();
    /// As `frame` without presenting or pacing, for measurements that time the render only.
    void frameUnpaced(bool present);

    /// Saves the frame just rendered (before it is presented) as a PNG; false (logged) on failure.
    bool saveScreenshot(const std::string& path) const;
    /// The next `frame()` saves its picture to `path` before presenting it.
    void requestScreenshot(std::string path);
    /// Whether the requested screenshot was taken, and whether it was written.
    bool screenshotTaken() const { return shotTaken_; }
    bool screenshotWritten() const { return shotOk_; }

    DesktopWindow& window() { return window_; }
    GlRenderer& renderer() { return *renderer_; }
    FontLibrary& fonts() { return fonts_; }
    FramePacer& pacer() { return pacer_; }

private:
    void adoptAudio_();

    Engine* engine_ = nullptr;
    std::future<std::unique_ptr<SdlAudioOutput>> audioOpening_;
    DesktopWindow window_;
    FontLibrary fonts_;
    FramePacer pacer_;
    GlRenderer* renderer_ = nullptr;
    bool started_ = false;
    std::string pendingShot_;
    bool shotTaken_ = false, shotOk_ = false;
};

}  // namespace eng
