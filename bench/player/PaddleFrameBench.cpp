// Frame cost of the touch paddle: a finger sweeping across the screen drives the input (ray onto
// the maneuver plane, sampling, classification), the location bands and the visibility manager.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Names.h"
#include "game/player/BatInvisibleManager.h"
#include "game/player/BatMeLocation.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/ManeuverPlane.h"

namespace {

// Measures whole engine frames while a held finger circles the screen. The scene is assembled once
// between beginBuild and endBuild, with tags and input settings already in place when the build
// ends. Each pass then moves the pointer and runs a frame, so input, scripts and the rest of the
// frame are timed together.
void buildScene(eng::Scene& s) {
    s.beginBuild();
    eng::GameObject* cam = s.createGameObject("Main Camera");
    cam->setTag(tags::kMainCamera);
    cam->transform().setPosition({0.219f, 1.9f, -3.9f});
    cam->transform().lookAt({0.219f, 0.9f, -0.6f});
    cam->addComponent<eng::Camera>()->setFieldOfView(47.0f);
    ManeuverPlane::create(s);
    for (const char* tag : {tags::kEmptyCentre, tags::kEmptyForeFront, tags::kEmptyFront, tags::kEmptyBack}) {
        eng::GameObject* m = s.createGameObject(tag);
        m->setTag(tag);
    }
    eng::GameObject* holder = s.createGameObject("BatMeHolder");
    holder->setTag(tags::kPlayerBatHolder);
    auto* input = holder->addComponent<InputControls4StadiumV>();
    // This field takes a mask, not a layer index; only the maneuver plane's layer is in it.
    input->layer = eng::LayerMask::of(layers::kManeuverPlane);
    input->_autoControls = true;
    holder->addComponent<BatMeLocation>();
    // The bat hangs under the holder and the model under the bat, so moving the holder carries the
    // renderer along.
    eng::GameObject* bat = s.createGameObject("BatMe", &holder->transform());
    bat->setTag(tags::kPlayerBat);
    s.createGameObject("Model", &bat->transform())->addComponent<eng::MeshRenderer>();
    s.createGameObject("BatInvisible")->addComponent<BatInvisibleManager>();
    s.endBuild();
}

void BM_PaddleFrameWithSweepingFinger(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    buildScene(engine.resetScene(scenes::kStandardMatch));
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    engine.input().pointerDown(0, {0.5f * w, 0.45f * h});
    // Takes in the press before timing starts, so the loop sees only moves of a pointer that is
    // already down.
    engine.frame();
    float phase = 0;
    for (auto _ : state) {
        phase += 0.05f;
        // The path is an ellipse over 0.2 to 0.8 of the width and 0.37 to 0.53 of the height,
        // closed in about 126 frames.
        engine.input().pointerMove(0, {w * (0.5f + 0.3f * std::sin(phase)), h * (0.45f + 0.08f * std::cos(phase))});
        engine.frame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaddleFrameWithSweepingFinger);

}  // namespace
