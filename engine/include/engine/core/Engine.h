#pragma once
/// The main loop: clocks, input, fixed steps, behaviours, routines, modules, scene loads.
///
/// One `Engine` exists at a time; game code reaches it through the static facades
/// (`Time`, `Input`, `SceneManager`, `GameObject::find...`, `Prefs`, `Random`).
///
/// Frame order of `frame()`:
///  1. clocks (deltaTime = min(real, 1/3 s) x timeScale)    6. animation modules
///  2. input, then modules' afterInput (UI routing)         7. lateUpdate
///  3. fixed steps of 0.02 s game time: starts due,         8. visibility modules
///     fixedUpdate, physics modules, fixed-step routines     9. render modules
///  4. starts due, update                                   10. destroy, then a requested
///  5. delayed calls due, then routines                         scene load
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"

namespace eng {

/// A back-end or subsystem plugged into the frame (physics, animation, visibility, UI, audio, render).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void afterInput() {}
    virtual void physicsStep(float /*dt*/) {}
    virtual void animate(float /*dt*/) {}
    virtual void visibility() {}
    virtual void render() {}
    /// After destroys and scene loads of the frame.
    virtual void endFrame() {}
    virtual void sceneWillUnload() {}
    /// Lower runs first within a phase.
    virtual int order() const { return 0; }
};

struct EngineConfig {
    /// > 0: every frame advances the clocks by exactly this (headless, tests); 0: wall clock.
    double fixedFrameDelta = 1.0 / 60.0;
    uint64_t seed = 1;
    /// Where stored preferences and save files live; empty: the platform default.
    std::string dataDir;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool headless = true;
};

struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double time = 0, unscaledTime = 0, realtimeSinceStartup = 0, fixedTime = 0;
    uint64_t frameCount = 0, fixedStepCount = 0;
    bool inFixedStep = false;
    double accumulator = 0;
};

using SceneSetup = std::function<void(Scene&)>;

/// One scene load of the run (the runner's report, the load benchmark).
struct SceneLoadRecord {
    std::string name;
    /// Unscaled seconds since the engine started, when the load ran.
    double atSeconds = 0;
    /// Wall time of unloading the old scene and building the new one, microseconds.
    double micros = 0;
};

class SceneRegistry {
public:
    static void add(const std::string& name, SceneSetup setup);
    static bool has(const std::string& name);
    static std::vector<std::string> names();
    static const SceneSetup* get(const std::string& name);
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; asserts one exists.
    static Engine& get();
    static bool exists();

    void frame();
    void runFrames(int count) { for (int i = 0; i < count; ++i) frame(); }
    /// Runs frames until `seconds` of unscaled time have passed.
    void runSeconds(double seconds);

    /// Loads a registered scene now (outside a frame): unloads the current one first.
    bool loadSceneNow(const std::string& name);
    /// Requests a load at the end of this frame. An unknown name logs and keeps the scene.
    void requestSceneLoad(const std::string& name);
    /// Replaces the scene with an empty one named `name` (tests, fixtures).
    Scene& resetScene(const std::string& name = "Fixture");

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    Input& input() { return input_; }
    const EngineConfig& config() const { return config_; }

    /// The module of type M, created on first use.
    template <class M> M& module() {
        const void* key = &detail::kTypeKey<M>;
        for (auto& [k, m] : modules_)
            if (k == key) return static_cast<M&>(*m);
        auto owned = std::make_unique<M>();
        M& ref = *owned;
        addModule(key, std::move(owned));
        return ref;
    }
    template <class M> M* findModule() {
        const void* key = &detail::kTypeKey<M>;
        for (auto& [k, m] : modules_)
            if (k == key) return static_cast<M*>(m.get());
        return nullptr;
    }
    /// Installs a specific implementation for the module key of `M` (back ends, test twins).
    template <class M> void setModule(std::unique_ptr<EngineModule> impl) {
        const void* key = &detail::kTypeKey<M>;
        for (auto it = modules_.begin(); it != modules_.end(); ++it)
            if (it->first == key) { modules_.erase(it); break; }
        addModule(key, std::move(impl));
    }

    /// Clock source for wall-clock runs; returns seconds. Tests may replace it.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    /// Every scene load so far, in order.
    const std::vector<SceneLoadRecord>& sceneLoads() const { return sceneLoads_; }

    /// Frame cost statistics of the last frame, in microseconds (for the runner's report).
    double lastFrameMicros() const { return lastFrameMicros_; }

private:
    void addModule(const void* key, std::unique_ptr<EngineModule> m);
    void applySceneLoad();

    EngineConfig config_;
    TimeState time_;
    Input input_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::pair<const void*, std::unique_ptr<EngineModule>>> modules_;
    std::vector<EngineModule*> ordered_;
    std::function<double()> clock_;
    double clockStart_ = 0, lastClock_ = 0;
    std::string pendingScene_;
    bool quit_ = false;
    double lastFrameMicros_ = 0;
    std::vector<SceneLoadRecord> sceneLoads_;
};

/// Game-time and real-time clocks.
class Time {
public:
    /// Seconds of game time of this frame (0.02 inside a fixed step), scaled.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedStep; }
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static uint64_t frameCount();
    static float timeScale();
    /// 0 pauses game time: no fixed steps, delayed calls and game-time waits hold.
    static void setTimeScale(float scale);
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxDelta = 1.0f / 3.0f;
};

/// Window size in pixels (headless: set by the runner).
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
    static float dpi();
};

class SceneManager {
public:
    /// Loads the scene at the end of this frame.
    static void loadScene(const std::string& name);
    static const std::string& activeSceneName();
};

/// Scene-level helpers for game code.
GameObject* instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
GameObject* instantiate(const Prefab& prefab);
void destroy(Object* object, float delay = 0.0f);
GameObject* createGameObject(std::string name, Transform* parent = nullptr);

}  // namespace eng
