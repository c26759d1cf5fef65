// Audio model cost per frame: many sources playing and one-shots starting and ending.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

std::unique_ptr<Engine> makeEngine() {
    Log::setEcho(false);
    EngineConfig cfg;
    cfg.dataDir = "/tmp/tt-bench-audio";
    auto e = std::make_unique<Engine>(cfg);
    e->resetScene("Bench");
    createGameObject("Camera")->addComponent<AudioListener>();
    return e;
}

std::shared_ptr<AudioClip> clip(float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    return AudioClip::createFromFloats("Bench", std::move(s), 22050);
}

// A whole engine frame of a scene holding only 64 looping sources whose volume changes, with a
// bounce one-shot started every frame.
void BM_AudioFrame64Sources(benchmark::State& state) {
    auto engine = makeEngine();
    auto music = clip(2.0f);
    auto bounce = clip(0.1f);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 64; ++i) {
        auto* s = createGameObject("Source" + std::to_string(i))->addComponent<AudioSource>();
        s->setClip(music);
        s->setLoop(true);
        s->play();
        sources.push_back(s);
    }
    int frame = 0;
    for (auto _ : state) {
        for (AudioSource* s : sources) s->setVolume(0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.01f));
        sources[static_cast<size_t>(frame) % sources.size()]->playOneShot(bounce.get(), 0.8f);
        engine->frame();
        ++frame;
    }
}
BENCHMARK(BM_AudioFrame64Sources);

}  // namespace
