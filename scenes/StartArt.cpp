#include "scenes/StartArt.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "assets/Image.h"
#include "assets/Models.h"
#include "assets/Sprites.h"
#include "engine/core/Resources.h"
#include "scenes/AssetResources.h"

namespace scenes {

namespace {
// The sprites the match and the menus show at once; the buttons are most of the painting.
constexpr const char* kStartSprites[] = {
    "Sprites/Button_Blue", "Sprites/Button_Green", "Sprites/Button_Red",    "Sprites/Button_Orange",
    "Sprites/Button_Grey", "Sprites/Button_Yellow", "Sprites/Banner_Sponsor", "Sprites/Panel",
    "Sprites/ServeIndicator", "Sprites/GameBall_Filled", "Sprites/GameBall_Empty",
};
constexpr int kWorkers = 3;
}  // namespace

StartArt::StartArt() {
    // The painters are plain functions of the assets library (no engine, no shared state), so
    // they may run on other threads; only `install` touches the resources.
    std::vector<std::pair<std::string, std::function<assets::Image()>>> painters;
    for (auto& [path, paint] : assets::spriteCatalogue())
        if (std::find_if(std::begin(kStartSprites), std::end(kStartSprites), [&](const char* p) { return path == p; }) !=
            std::end(kStartSprites))
            painters.emplace_back(kImagePrefix + path, paint);
    for (int w = 0; w < kWorkers; ++w) {
        std::vector<std::pair<std::string, std::function<assets::Image()>>> mine;
        for (size_t i = static_cast<size_t>(w); i < painters.size(); i += kWorkers) mine.push_back(painters[i]);
        const bool stadium = w == kWorkers - 1;
        workers_.push_back(std::async(std::launch::async, [mine = std::move(mine), stadium] {
            Made made;
            for (const auto& [path, paint] : mine) made.images.emplace_back(path, std::make_shared<assets::Image>(paint()));
            if (stadium) made.meshes.emplace_back(meshes::kStadium, std::make_shared<assets::Mesh>(assets::makeStadium()));
            return made;
        }));
    }
}

StartArt::~StartArt() {
    for (auto& w : workers_)
        if (w.valid()) w.wait();
}

void StartArt::install() {
    for (auto& w : workers_) {
        if (!w.valid()) continue;
        Made made = w.get();
        for (auto& [path, image] : made.images) eng::Resources::add(path, std::move(image));
        for (auto& [path, mesh] : made.meshes) eng::Resources::add(path, std::move(mesh));
    }
    workers_.clear();
}

}  // namespace scenes
