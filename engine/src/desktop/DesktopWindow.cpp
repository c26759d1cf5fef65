/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL events into engine input in
 * drawable pixels, with y counted up from the bottom. pump() delivers pointers and keys to the
 * Input, while pollWindowEvents() acts on quit and size events and discards the rest; both go
 * through handleEvent_. pointers_ ties a pressed mouse or finger to a small id until release or
 * lost focus. refreshSize_ stores the window and drawable sizes that the coordinate conversion
 * uses, and passes the drawable size to Screen.
 */
#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

DesktopWindow::~DesktopWindow() { close(); }

// LP_NUM_THREADS is read by Mesa's software rasterizer, llvmpipe, so this has to run before the GL
// context is created. A value already in the environment wins. A machine with no more cores than
// the limit is left alone, as is one whose core count is unknown and reported as 0.
void DesktopWindow::limitSoftwareRasterThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    if (std::thread::hardware_concurrency() <= static_cast<unsigned>(kSoftwareRasterThreads)) return;
    setenv("LP_NUM_THREADS", std::to_string(kSoftwareRasterThreads).c_str(), 0);
}

bool DesktopWindow::open(const WindowConfig& config) {
    if (window_) return true;
    // Touch screens send their own finger events; without these hints SDL would also turn them
    // into mouse clicks (and the mouse into fingers) and every touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The game takes no typed text, yet Xlib's input method parses the locale's whole compose
    // table (half a megabyte for UTF-8 locales, a tenth of the time to the first frame) when
    // SDL opens it. An empty table for that moment only: programs we start (the browser) must
    // get the player's own.
    const bool composeSet = !std::getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 1) == 0;
    const int videoRc = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (composeSet) unsetenv("XCOMPOSEFILE");
    if (videoRc != 0) {
        Log::error("window: SDL video could not start: ", SDL_GetError());
        return false;
    }
    sdlVideo_ = true;
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int w = std::max(config.width, 64), h = std::max(config.height, 64);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::error("window: could not open a ", w, "x", h, " OpenGL window: ", SDL_GetError());
        // close() releases whatever has been set up so far, so a failed open leaves nothing behind
        // and can be tried again.
        close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::error("window: no OpenGL 3.3 core context: ", SDL_GetError());
        close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // The swap interval belongs to the current context, hence after MakeCurrent. A refusal is not
    // fatal, and asking for 0 logs nothing.
    if (SDL_GL_SetSwapInterval(config.swapInterval) != 0 && config.swapInterval != 0)
        Log::info("window: vsync not available; the frame cap paces the game");
    closeRequested_ = false;
    refreshSize_();
    return true;
}

// Undoes open() in reverse: the context needs its window, and the window needs the video
// subsystem. The checks and resets make a second call harmless and cope with a half-finished open.
void DesktopWindow::close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlVideo_ = false;
    pointers_.clear();
}

void DesktopWindow::refreshSize_() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    // If no usable drawable size is reported, assume one pixel per window unit.
    if (drawableW_ <= 0 || drawableH_ <= 0) {
        drawableW_ = windowW_;
        drawableH_ = windowH_;
    }
    Screen::setSize(drawableW_, drawableH_);
}

// Scales window units to pixels and flips y. With an 800x600 window and a 1600x1200 drawable,
// mouse (100, 150) becomes (200, 900).
Vec2 DesktopWindow::mouseToPixels_(int x, int y) const {
    float sx = windowW_ > 0 ? static_cast<float>(drawableW_) / static_cast<float>(windowW_) : 1.0f;
    float sy = windowH_ > 0 ? static_cast<float>(drawableH_) / static_cast<float>(windowH_) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(windowH_ - y) * sy};
}

int DesktopWindow::findId_(int64_t sdlId) const {
    for (const ActivePointer& p : pointers_)
        if (p.sdlId == sdlId) return p.id;
    return -1;
}

// A repeated press of the same pointer keeps its id. With ids 0 and 2 taken, the loop stops at 1;
// the break skips the ++id that would step past the free one.
int DesktopWindow::acquireId_(int64_t sdlId) {
    int existing = findId_(sdlId);
    if (existing >= 0) return existing;
    // Lowest free id, as phones number their fingers.
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const ActivePointer& p : pointers_) taken = taken || p.id == id;
        if (!taken) break;
    }
    pointers_.push_back({sdlId, id});
    return id;
}

void DesktopWindow::releaseId_(int64_t sdlId) {
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [&](const ActivePointer& p) { return p.sdlId == sdlId; }),
                    pointers_.end());
}

namespace {
// Finger keys have their sign bit cleared, so -1 cannot collide with one.
constexpr int64_t kMouse = -1;

bool mapKey(SDL_Keycode code, Key& out) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: out = Key::Escape; return true;
        case SDLK_s: out = Key::S; return true;
        case SDLK_r: out = Key::R; return true;
        case SDLK_SPACE: out = Key::Space; return true;
        case SDLK_p: out = Key::P; return true;
        default: return false;
    }
}
}  // namespace

void DesktopWindow::handleEvent_(const void* raw, Input* input) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) refreshSize_();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input) {
                // A release we will never see must not leave the paddle stuck to a ghost finger.
                for (const ActivePointer& p : pointers_) input->pointerCancel(p.id);
                pointers_.clear();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The touch check backs up the hint set in open(), so a finger is not counted as a
            // mouse too.
            if (input && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input->pointerDown(acquireId_(kMouse), mouseToPixels_(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (input && e.motion.which != SDL_TOUCH_MOUSEID) {
                // The mouse has an id just while its left button is held, so hovering reports
                // nothing.
                int id = findId_(kMouse);
                if (id >= 0) input->pointerMove(id, mouseToPixels_(e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (input && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                int id = findId_(kMouse);
                if (id >= 0) {
                    input->pointerUp(id, mouseToPixels_(e.button.x, e.button.y));
                    releaseId_(kMouse);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input) break;
            // Finger ids are unique per touch device only.
            int64_t key = static_cast<int64_t>((static_cast<uint64_t>(e.tfinger.touchId) << 20) ^
                                               static_cast<uint64_t>(e.tfinger.fingerId)) & 0x7fffffffffffffffLL;
            // SDL gives finger positions as 0 to 1 from the top left: (0.25, 0.1) on a 1600x1200
            // drawable becomes (400, 1080).
            Vec2 pos{e.tfinger.x * static_cast<float>(drawableW_), (1.0f - e.tfinger.y) * static_cast<float>(drawableH_)};
            if (e.type == SDL_FINGERDOWN) {
                input->pointerDown(acquireId_(key), pos);
            } else {
                int id = findId_(key);
                // The press was not seen, or lost focus has already cancelled this finger.
                if (id < 0) break;
                if (e.type == SDL_FINGERMOTION) {
                    input->pointerMove(id, pos);
                } else {
                    input->pointerUp(id, pos);
                    releaseId_(key);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            // mapKey must come last, because k is set just when it returns true. Key repeats are
            // dropped, so holding a key gives a single keyDown.
            if (!input || e.key.repeat || !mapKey(e.key.keysym.sym, k)) break;
            if (e.type == SDL_KEYDOWN) input->keyDown(k);
            else input->keyUp(k);
            break;
        }
        default: break;
    }
}

void DesktopWindow::pump(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent_(&e, &input);
}

void DesktopWindow::pollWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent_(&e, nullptr);
}

void DesktopWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace eng
