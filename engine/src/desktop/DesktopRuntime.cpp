/*
 * Runs the engine on a desktop: opens the window, installs the GL renderer as an engine module,
 * adds the window as an input source and paces the frames. After a successful start, frame() is
 * meant to be repeated until it returns false, followed by stop(), which the destructor also
 * calls. The audio device opens on another thread, and the frame calls pick up the result once it
 * is ready.
 */
#include "engine/desktop/DesktopRuntime.h"

#include <chrono>

#include "assets/Image.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "engine/desktop/SdlAudioOutput.h"

namespace eng {

DesktopRuntime::DesktopRuntime() = default;
DesktopRuntime::~DesktopRuntime() { stop(); }

bool DesktopRuntime::start(Engine& engine, const DesktopRunConfig& config) {
    if (started_) return true;
    if (!window_.open(config.window)) return false;
    fonts_.init();
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->init(&fonts_)) {
        window_.close();
        return false;
    }
    engine_ = &engine;
    // The engine takes ownership on the next line; renderer_ is a plain pointer kept for
    // screenshots and shutdown.
    renderer_ = renderer.get();
    engine.setModule<GlRenderer>(std::move(renderer));
    engine.input().addSource(&window_);
    // Opening the device can take a tenth of a second (driver probing): not before the first frame.
    if (config.audio) audioOpening_ = std::async(std::launch::async, [] {
        auto out = std::make_unique<SdlAudioOutput>();
        return out->open() ? std::move(out) : nullptr;
    });
    pacer_.setMaxFps(config.maxFps);
    started_ = true;
    return true;
}

void DesktopRuntime::adoptAudio_() {
    // A zero wait only polls, so a frame is not held up by a device still opening. get() empties
    // the future, so the result is handled once.
    if (!audioOpening_.valid() || audioOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::unique_ptr<SdlAudioOutput> out = audioOpening_.get();
    if (out) Log::info("audio: SDL_mixer output at ", out->deviceRate(), " Hz");
    else Log::info("audio: no audio device; playing silently");
    if (out && Engine::exists() && &Engine::get() == engine_)
        if (auto* audio = engine_->findModule<AudioModule>()) audio->setOutput(std::move(out));
}

void DesktopRuntime::stop() {
    if (!started_) return;
    started_ = false;
    // Waits for the opening thread, so that adoptAudio_ can take its result and no future is left
    // over for a later start.
    if (audioOpening_.valid()) audioOpening_.wait();
    adoptAudio_();
    // The engine may already be gone, and its modules with it; then renderer_ must not be touched.
    if (Engine::exists() && &Engine::get() == engine_) {
        engine_->input().removeSource(&window_);
        // GL objects must go while their context still exists; the module stays as a no-op.
        if (engine_->findModule<GlRenderer>() == renderer_) renderer_->shutdown();
        if (auto* audio = engine_->findModule<AudioModule>()) audio->setOutput(std::make_unique<NullAudioOutput>());
    }
    renderer_ = nullptr;
    engine_ = nullptr;
    window_.close();
}

bool DesktopRuntime::frame() {
    if (!started_) return false;
    adoptAudio_();
    engine_->frame();
    if (!pendingShot_.empty()) {
        // Read after drawing and before the swap, since the back buffer's content is undefined
        // once swapped.
        shotOk_ = saveScreenshot(pendingShot_);
        pendingShot_.clear();
        shotTaken_ = true;
    }
    window_.swap();
    pacer_.wait();
    return !window_.closeRequested() && !engine_->quitRequested();
}

void DesktopRuntime::frameUnpaced(bool present) {
    if (!started_) return;
    adoptAudio_();
    engine_->frame();
    if (present) window_.swap();
}

void DesktopRuntime::requestScreenshot(std::string path) {
    pendingShot_ = std::move(path);
    shotTaken_ = false;
}

bool DesktopRuntime::saveScreenshot(const std::string& path) const {
    if (!renderer_) return false;
    assets::Image img;
    if (!renderer_->readPixels(img)) {
        Log::error("screenshot: could not read the frame");
        return false;
    }
    if (!PngWriter::write(path, img)) return false;
    Log::info("screenshot: saved \"", path, "\" (", img.width, "x", img.height, ")");
    return true;
}

}  // namespace eng
