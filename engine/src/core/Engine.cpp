/*
 * Runs the game frame by frame and gives the rest of the program static access to it. The single
 * Engine registers itself in gEngine, which the time, scene and object helpers go through, while
 * the screen size lives in file-level variables. A frame advances clocks, input, fixed steps,
 * updates, animation and rendering in turn, calling modules in sorted order. A requested scene
 * load waits in pendingScene_ until the frame's end, so the scene is not torn down during an
 * update.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

namespace eng {

namespace {
Engine* gEngine = nullptr;
int gScreenW = 1280, gScreenH = 720;

// Built on first use, so scenes can be registered from static initialisers whatever order those
// run in.
std::map<std::string, SceneSetup>& sceneRegistry() {
    static std::map<std::string, SceneSetup> r;
    return r;
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void SceneRegistry::add(const std::string& name, SceneSetup setup) { sceneRegistry()[name] = std::move(setup); }
bool SceneRegistry::has(const std::string& name) { return sceneRegistry().count(name) > 0; }
std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : sceneRegistry()) out.push_back(k);
    return out;
}
const SceneSetup* SceneRegistry::get(const std::string& name) {
    auto it = sceneRegistry().find(name);
    return it == sceneRegistry().end() ? nullptr : &it->second;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    assert(!gEngine && "one Engine at a time");
    gEngine = this;
    scene_ = std::make_unique<Scene>();
    if (!config_.dataDir.empty()) Platform::setDataPath(config_.dataDir);
    Prefs::reload();
    Random::initState(config_.seed);
    Screen::setSize(config_.screenWidth, config_.screenHeight);
    clock_ = steadySeconds;
    // The first reading is taken here, so the first frame measures from construction and not from
    // the clock's epoch.
    clockStart_ = lastClock_ = clock_();
}

Engine::~Engine() {
    // The order matters: modules are told while the scene exists, the scene goes while the modules
    // still live, and gEngine is cleared last so that destructors can still reach the engine.
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->sceneWillUnload();
    scene_.reset();
    ordered_.clear();
    modules_.clear();
    Prefs::save();
    gEngine = nullptr;
}

Engine& Engine::get() {
    assert(gEngine && "no Engine");
    return *gEngine;
}
bool Engine::exists() { return gEngine != nullptr; }

void Engine::addModule(const void* key, std::unique_ptr<EngineModule> m) {
    // Phases walk ordered_ by index, so a module created inside a phase (a click handler that
    // spawns the first collider) does not invalidate the walk.
    EngineModule* raw = m.get();
    modules_.emplace_back(key, std::move(m));
    ordered_.clear();
    for (auto& [k, mod] : modules_) ordered_.push_back(mod.get());
    // Modules of equal order stay in the order they were added.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](EngineModule* a, EngineModule* b) { return a->order() < b->order(); });
    (void)raw;
}

void Engine::frame() {
    auto t0 = std::chrono::steady_clock::now();
    // 1. clocks
    double real;
    if (config_.fixedFrameDelta > 0) {
        real = config_.fixedFrameDelta;
    } else {
        double now = clock_();
        real = std::max(0.0, now - lastClock_);
        lastClock_ = now;
    }
    TimeState& t = time_;
    t.unscaledDeltaTime = static_cast<float>(real);
    // The cap comes before the scale and touches game time only: a long stall adds at most
    // kMaxDelta times the scale to time, but its full length to unscaledTime.
    t.deltaTime = static_cast<float>(std::min(real, static_cast<double>(Time::kMaxDelta)) * t.timeScale);
    t.time += t.deltaTime;
    t.unscaledTime += real;
    t.realtimeSinceStartup += real;
    ++t.frameCount;

    // 2. input
    input_.beginFrame(t.realtimeSinceStartup);
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->afterInput();

    // 3. fixed steps
    t.accumulator += t.deltaTime;
    const float frameDelta = t.deltaTime;
    // An accumulator worth 2.5 steps runs two and keeps half a step for the next frame. The
    // tolerance admits a sum that rounding left just short, and the scale is read again on each
    // pass, so a step that pauses the game ends the loop.
    while (t.timeScale > 0 && t.accumulator >= Time::kFixedStep - 1e-7) {
        t.accumulator -= Time::kFixedStep;
        t.inFixedStep = true;
        // Time::deltaTime() reads this field, so code in a fixed step sees the step length; the
        // frame's value is put back afterwards.
        t.deltaTime = Time::kFixedStep;
        t.fixedTime += Time::kFixedStep;
        ++t.fixedStepCount;
        scene_->runStarts();
        scene_->runFixedUpdate();
        for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->physicsStep(Time::kFixedStep);
        scene_->runRoutines(WaitKind::FixedStep);
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }

    // 4. start, update
    scene_->runStarts();
    scene_->runUpdate();

    // 5. delayed calls, routines
    scene_->runDelayedCalls(t.time);
    scene_->runRoutines(WaitKind::NextFrame);

    // 6. animation
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->animate(t.deltaTime);

    // 7. late update
    scene_->runLateUpdate();

    // 8. visibility, 9. render
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->visibility();
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->render();

    // 10. end of frame
    scene_->flushDestroyed(t.time);
    applySceneLoad();
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->endFrame();

    lastFrameMicros_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void Engine::runSeconds(double seconds) {
    // Counted in unscaled time, so a paused game still reaches the end. The small margin in the
    // loop test stops rounding from adding a frame: ten steps of 0.1 can sum to just under 1.
    double end = time_.unscaledTime + seconds;
    while (time_.unscaledTime < end - 1e-9 && !quit_) frame();
}

void Engine::requestSceneLoad(const std::string& name) {
    if (!SceneRegistry::has(name)) {
        Log::error("loadScene: no scene named \"", name, "\"; staying in \"", scene_->name(), "\"");
        return;
    }
    // The last valid request in a frame wins; an unknown name leaves an earlier one pending.
    pendingScene_ = name;
}

void Engine::applySceneLoad() {
    if (pendingScene_.empty()) return;
    // Emptied before the load, so a request made by the setup function survives until the next
    // frame's end. The clear() is needed because a moved-from string has no guaranteed content.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    loadSceneNow(name);
}

bool Engine::loadSceneNow(const std::string& name) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scene intact.
    const SceneSetup* setup = SceneRegistry::get(name);
    if (!setup) {
        Log::error("loadScene: no scene named \"", name, "\"; staying in \"", scene_->name(), "\"");
        return false;
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->sceneWillUnload();
    scene_->unloadNonPersistent();
    scene_->name_ = name;
    scene_->beginBuild();
    (*setup)(*scene_);
    scene_->endBuild();
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    sceneLoads_.push_back({name, time_.unscaledTime, micros});
    Log::info("scene \"", name, "\" loaded");
    return true;
}

// Replaces the Scene object itself, unlike loadSceneNow, so persistent objects go too and
// references to the old scene dangle.
Scene& Engine::resetScene(const std::string& name) {
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->sceneWillUnload();
    scene_ = std::make_unique<Scene>();
    scene_->name_ = name;
    return *scene_;
}

// ---- facades ----

float Time::deltaTime() { return Engine::get().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::get().time().unscaledDeltaTime; }
float Time::time() {
    const TimeState& t = Engine::get().time();
    // Inside a fixed step this is the fixed clock; timeAsDouble() gives frame time in both cases.
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() { return Engine::get().time().time; }
float Time::unscaledTime() { return static_cast<float>(Engine::get().time().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::get().time().realtimeSinceStartup); }
float Time::fixedTime() { return static_cast<float>(Engine::get().time().fixedTime); }
uint64_t Time::frameCount() { return Engine::get().time().frameCount; }
float Time::timeScale() { return Engine::get().time().timeScale; }
void Time::setTimeScale(float scale) { Engine::get().time().timeScale = scale < 0 ? 0 : scale; }

int Screen::width() { return gScreenW; }
int Screen::height() { return gScreenH; }
void Screen::setSize(int w, int h) {
    gScreenW = w > 0 ? w : 1;
    gScreenH = h > 0 ? h : 1;
}
float Screen::dpi() { return 96.0f; }

void SceneManager::loadScene(const std::string& name) { Engine::get().requestSceneLoad(name); }
const std::string& SceneManager::activeSceneName() { return Engine::get().scene().name(); }

GameObject* instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
    return Engine::get().scene().instantiate(prefab, position, rotation, parent);
}
GameObject* instantiate(const Prefab& prefab) { return Engine::get().scene().instantiate(prefab); }
void destroy(Object* object, float delay) { Engine::get().scene().destroy(object, delay); }
GameObject* createGameObject(std::string name, Transform* parent) {
    return Engine::get().scene().createGameObject(std::move(name), parent);
}

}  // namespace eng
