#pragma once
/// The art every start scene shows in its first frame (the interface buttons, panel, banner and
/// markers, the stadium), painted on worker threads while the window opens instead of one piece
/// after the other while the first scene loads. Create it after `registerAssetResources()`;
/// call `install()` on the main thread before the scene loads.
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace assets {
struct Image;
struct Mesh;
}  // namespace assets

namespace scenes {

class StartArt {
public:
    StartArt();
    /// Waits for the workers; what was not installed is dropped (the generators stay).
    ~StartArt();
    StartArt(const StartArt&) = delete;
    StartArt& operator=(const StartArt&) = delete;

    /// Waits for the workers and puts what they made into the resources under the paths their
    /// generators have, so loading them costs nothing. Once; later calls do nothing.
    void install();

private:
    struct Made {
        std::vector<std::pair<std::string, std::shared_ptr<assets::Image>>> images;
        std::vector<std::pair<std::string, std::shared_ptr<assets::Mesh>>> meshes;
    };
    std::vector<std::future<Made>> workers_;
};

}  // namespace scenes
