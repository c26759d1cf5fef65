// UI hit routing over 40 canvases with 400 elements, and 50 animators advancing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Ui.h"

using namespace eng;

namespace {

// Each benchmark keeps the returned pointer for its whole run, because the modules and scene it
// uses belong to this engine. Call it before buildUi, which takes no engine argument and builds
// into the current one.
std::unique_ptr<Engine> makeEngine() {
    Log::setEcho(false);
    EngineConfig cfg;
    cfg.dataDir = "/tmp/tt-bench-ui";
    cfg.screenWidth = 1920;
    cfg.screenHeight = 1080;
    auto e = std::make_unique<Engine>(cfg);
    e->resetScene("Bench");
    return e;
}

// 40 canvases of 10 buttons each (a panel holding 9 buttons), spread over the screen.
void buildUi() {
    ui::createEventSystem();
    for (int c = 0; c < 40; ++c) {
        // The second argument repeats every seven canvases, so canvases 0, 7 and 14 all pass 0 and
        // ties are part of the load.
        GameObject* canvas = ui::createCanvas("Canvas" + std::to_string(c), c % 7);
        GameObject* panel = ui::createElement("Panel", canvas->transform(), {0, 0}, {1800, 1000});
        // The panel covers nearly the whole screen, so it is taken out of raycasts to leave the
        // buttons as the targets.
        panel->addComponent<Image>()->raycastTarget = false;
        for (int i = 0; i < 9; ++i) {
            // Integer remainders give the same scattered layout on every run, with x in -850..849
            // and y in -450..449. For c = 1, i = 2, x is 447 - 850 = -403 and y is 297 - 450 =
            // -153.
            Vec2 pos{static_cast<float>((i * 197 + c * 53) % 1700 - 850), static_cast<float>((i * 113 + c * 71) % 900 - 450)};
            GameObject* b = ui::createElement("Button" + std::to_string(i), panel->transform(), pos, {120, 60});
            b->addComponent<Image>();
            b->addComponent<Button>()->onClick.addListener([] {});
        }
    }
}

void BM_UiRaycast400(benchmark::State& state) {
    auto engine = makeEngine();
    buildUi();
    UiModule& ui = engine->module<UiModule>();
    int k = 0;
    for (auto _ : state) {
        // The point jumps across the screen so that successive casts meet different buttons or
        // none: k = 5 gives (25, 125).
        Vec2 p{static_cast<float>((k * 389) % 1920), static_cast<float>((k * 241) % 1080)};
        benchmark::DoNotOptimize(ui.raycast(p));
        ++k;
    }
}
BENCHMARK(BM_UiRaycast400);

// A whole tap: the frame it begins and the frame it ends, routed through the event system.
void BM_UiTapFrames400(benchmark::State& state) {
    auto engine = makeEngine();
    buildUi();
    int k = 0;
    for (auto _ : state) {
        Vec2 p{static_cast<float>((k * 389) % 1920), static_cast<float>((k * 241) % 1080)};
        engine->input().pointerDown(0, p);
        // Press and release each get their own frame, so one iteration times two whole engine
        // frames.
        engine->frame();
        engine->input().pointerUp(0, p);
        engine->frame();
        ++k;
    }
}
BENCHMARK(BM_UiTapFrames400);

void BM_Animators50(benchmark::State& state) {
    auto engine = makeEngine();
    auto clip = std::make_shared<AnimationClip>("Bob");
    clip->setLoop(true);
    clip->addPositionCurve("", {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 0}}});
    clip->addScaleCurve("", {{0, {1, 1, 1}}, {1, {2, 2, 2}}});
    clip->addEvent(0.5f, "Tick");
    auto idle = std::make_shared<AnimationClip>("Idle");
    idle->addEulerCurve("", {{0, {0, 0, 0}}, {2, {0, 360, 0}}});
    auto c = std::make_shared<AnimatorController>("Bench");
    c->addTrigger("Go").addInt("Mode");
    // Go leads from Idle to Bob, and Mode equal to 1 leads back, so the two parameters set below
    // decide who keeps switching.
    c->addState("Idle", idle).addTransition("Bob").when(ConditionMode::If, "Go").withDuration(0.25f);
    c->addState("Bob", clip).addTransition("Idle").when(ConditionMode::Equals, "Mode", 1).withDuration(0.25f);
    std::vector<Animator*> animators;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = engine->scene().createGameObject("Anim" + std::to_string(i));
        auto* a = go->addComponent<Animator>();
        a->setController(c);
        animators.push_back(a);
    }
    AnimationModule& m = engine->module<AnimationModule>();
    int frame = 0;
    for (auto _ : state) {
        // Parameters change once per 60 steps, one second of animation time, which leaves room for
        // the 0.25 s transitions to finish.
        if (frame % 60 == 0)
            for (size_t i = 0; i < animators.size(); ++i) {
                animators[i]->setTrigger("Go");
                // Neighbours get opposite modes, and each animator's mode flips at the next
                // change: animator 0 gets 0 at frame 0 and 1 at frame 60.
                animators[i]->setInteger("Mode", (frame / 60 + static_cast<int>(i)) % 2);
            }
        // Only the animation module is stepped, so the rest of the engine's frame stays out of the
        // timing.
        m.animate(1.0f / 60.0f);
        ++frame;
    }
}
BENCHMARK(BM_Animators50);

}  // namespace
