#pragma once
/// The desktop window: an SDL2 window with an OpenGL 3.3 core context, and the input source
/// that turns its mouse, touch-screen and keyboard events into engine pointers and keys.
///
/// The left mouse button held is one touch; each touch-screen finger is another. Positions are
/// drawable pixels from the bottom-left corner, so they match `Screen` on high-DPI displays.
/// Keys mapped: Escape (and the Android back key), S, R, Space; key repeats are ignored.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Input.h"

struct SDL_Window;

namespace eng {

struct WindowConfig {
    std::string title = "TT Stadium";
    /// Size in screen coordinates (the drawable may be larger on high-DPI). Default 1280x720.
    int width = 1280;
    int height = 720;
    bool resizable = true;
    /// Not shown (offscreen rendering, tests). Default false.
    bool hidden = false;
    /// Swap interval request: 0 off (default: the frame pacer caps the rate), 1 vsync.
    int swapInterval = 0;
};

class DesktopWindow final : public InputSource {
public:
    DesktopWindow() = default;
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Opens the window and makes its GL context current; false (logged) on failure.
    bool open(const WindowConfig& config);

    /// Mesa's software rasteriser (llvmpipe) runs a thread per core and wakes every one of them
    /// for each frame; past a handful our frames draw no faster and the wake-ups cost CPU. Sets
    /// LP_NUM_THREADS to `kSoftwareRasterThreads` on larger machines unless it is already set.
    /// It changes the environment: call it before any other thread starts.
    static void limitSoftwareRasterThreads();
    static constexpr int kSoftwareRasterThreads = 6;
    /// Destroys the context and window; safe to call twice.
    void close();
    bool isOpen() const { return window_ != nullptr; }

    /// Reads every pending SDL event: pointers and keys into `input`, size changes into
    /// `Screen`, the close button into `closeRequested()`.
    void pump(Input& input) override;
    /// Polls events without an engine (before the first frame, loading screens).
    void pollWindowEvents();
    bool closeRequested() const { return closeRequested_; }

    /// Presents the back buffer.
    void swap();
    /// Drawable size in pixels.
    int drawableWidth() const { return drawableW_; }
    int drawableHeight() const { return drawableH_; }

private:
    struct ActivePointer {
        int64_t sdlId;  // -1: the mouse
        int id;
    };
    int acquireId_(int64_t sdlId);
    int findId_(int64_t sdlId) const;
    void releaseId_(int64_t sdlId);
    void refreshSize_();
    Vec2 mouseToPixels_(int x, int y) const;
    void handleEvent_(const void* event, Input* input);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int windowW_ = 0, windowH_ = 0;
    int drawableW_ = 0, drawableH_ = 0;
    bool closeRequested_ = false;
    bool sdlVideo_ = false;
    std::vector<ActivePointer> pointers_;
};

}  // namespace eng
