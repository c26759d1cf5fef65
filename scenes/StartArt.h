#pragma once
/// The art the start scenes load while they build (the home menu's buttons, pictures and
/// portraits, the match's banner and markers, the stadium, the score chime), made on worker
/// threads while the window opens instead of one piece after the other on the main thread;
/// a home-menu start's sounds only once its first frame is shown (`firstFrameShown`).
/// Create it right after `registerAssetResources()`: it puts a generator in front of each piece
/// that takes the workers' result, waiting only if a worker is still on that very piece, and
/// makes a piece no worker has started on the spot. Nothing is made twice, and resources load
/// as before whether or not the workers got there first.
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "game/core/Names.h"

namespace scenes {

class StartArt {
public:
    /// `firstScene` is the scene the run starts in: its pieces are made first.
    explicit StartArt(std::string_view firstScene = kStartMenu);
    /// Stops the workers after the piece each is on; what they did not start is made on load.
    ~StartArt();
    /// The first frame is on the screen: the pieces it does not need (a home-menu start's
    /// sounds) are made from now on, or on load if wanted earlier.
    void firstFrameShown();
    StartArt(const StartArt&) = delete;
    StartArt& operator=(const StartArt&) = delete;

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
    std::vector<std::thread> workers_;
};

}  // namespace scenes
