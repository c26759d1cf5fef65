#include "scenes/StartArt.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "assets/Image.h"
#include "assets/Models.h"
#include "assets/Sounds.h"
#include "assets/Sprites.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "scenes/AssetResources.h"

namespace scenes {

namespace {
// The home menu's sprites in the order its build loads them, the match's few others after the
// buttons they sit among, then the panels the home menu builds hidden (paddles, legends,
// lessons): the workers keep ahead of the build, which then only takes what they made.
constexpr const char* kStartSprites[] = {
    "Sprites/Panel",         "Sprites/Icon_Settings",   "Sprites/Button_Blue",
    "Sprites/Button_Grey",   "Sprites/Button_Green",    "Sprites/Button_Red",
    "Sprites/Button_Purple", "Sprites/Button_Orange",   "Sprites/Button_Yellow",
    "Sprites/Button_Pink",   "Sprites/ServeIndicator",  "Sprites/GameBall_Filled",
    "Sprites/Banner_Start",  "Sprites/Icon_Pause",      "Sprites/PromptPlate",
    "Sprites/Dot",           "Sprites/Loading_1",       "Sprites/Loading_2",
    "Sprites/Loading_3",     "Sprites/Loading_4",       "Sprites/Logo",
    "Sprites/Icon_Cash",     "Sprites/Icon_Cookie",     "Sprites/Glow",
    "Sprites/Icon_Check",    "Sprites/GameBall_Empty",  "Sprites/Icon_Star",
    "Sprites/Paddle_Base",   "Sprites/Paddle_Vozivude", "Sprites/Paddle_LotusPink",
    "Sprites/Paddle_VAV",    "Sprites/Paddle_ZIZ",      "Sprites/Paddle_VUV",
    "Sprites/Icon_Lock",     "Sprites/Icon_Unlock",     "Sprites/Legend_01",
    "Sprites/Legend_02",     "Sprites/Legend_03",       "Sprites/Legend_04",
    "Sprites/Legend_05",     "Sprites/Legend_06",       "Sprites/Lesson_1",
    "Sprites/Lesson_2",      "Sprites/Lesson_3",        "Sprites/Lesson_4",
    "Sprites/Lesson_5",      "Sprites/Lesson_6",        "Sprites/Lesson_7",
    "Sprites/Sponsor_2",
};
// The match's chime; then the home menu's music (a long loop), which the menu loads at the
// opening page's tap: made there it would hold that frame up about as long as start-up. Last
// the stadium's crowd and the two songs played under the rally, long loops too, which a match,
// a lesson or the warm-up loads as it is built. The menu's other sounds take well under a
// millisecond together.
constexpr const char* kStartSounds[] = {"Sounds/ScoreChime", "Sounds/Music_Menu", "Sounds/CrowdAmbience",
                                        "Sounds/Music_Match", "Sounds/Music_Practice"};
constexpr const char* kMenuMusic = "Sounds/Music_Menu";
// Beyond this the pieces are too few to share out, and the machine has other work.
constexpr unsigned kMaxWorkers = 6;

template <class Catalogue>
auto entry(const Catalogue& catalogue, const char* path) {
    return std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& e) { return e.first == path; });
}
}  // namespace

struct StartArt::Queue {
    struct Job {
        std::function<std::shared_ptr<void>()> make;  // a pure function of the assets library
        std::atomic<bool> claimed{false};
        std::promise<std::shared_ptr<void>> promise;
        std::shared_future<std::shared_ptr<void>> result = promise.get_future().share();

        /// Makes the piece unless someone has; then its result, waiting for the one who took it.
        std::shared_ptr<void> take() {
            if (!claimed.exchange(true)) run();
            return result.get();
        }
        void run() {
            try {
                promise.set_value(make());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
    };
    std::vector<std::unique_ptr<Job>> jobs;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    // Jobs from `gate` on wait for `open` (the first frame shown).
    size_t gate = std::numeric_limits<size_t>::max();
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void work() {
        for (size_t i; !stop.load(std::memory_order_relaxed) && (i = next.fetch_add(1)) < jobs.size();) {
            if (i >= gate) {
                std::unique_lock lock(mutex);
                opened.wait(lock, [this] { return open || stop.load(); });
            }
            if (!stop.load(std::memory_order_relaxed) && !jobs[i]->claimed.exchange(true)) jobs[i]->run();
        }
    }
    void release(bool stopping) {
        {
            std::lock_guard lock(mutex);
            open = true;
            if (stopping) stop = true;
        }
        opened.notify_all();
    }
};

StartArt::StartArt(std::string_view firstScene) : queue_(std::make_shared<Queue>()) {
    // Jobs are listed and their generators put in place here, on the main thread, in the list's
    // order; the workers touch only the jobs, never the resources.
    const auto addJob = [this](std::function<std::shared_ptr<void>()> make) {
        queue_->jobs.push_back(std::make_unique<Queue::Job>());
        queue_->jobs.back()->make = std::move(make);
        return queue_->jobs.back().get();
    };
    // The court, then the pictures in the order the home menu asks for them.
    const auto addMesh = [&](const char* path, assets::Mesh (*make)()) {
        Queue::Job* job = addJob([make] { return std::static_pointer_cast<void>(std::make_shared<assets::Mesh>(make())); });
        eng::Resources::addGenerator<assets::Mesh>(path, [q = queue_, job] { return std::static_pointer_cast<assets::Mesh>(job->take()); });
    };
    const auto addImage = [&](const std::string& path, std::function<assets::Image()> paint) {
        Queue::Job* job = addJob(
            [paint = std::move(paint)] { return std::static_pointer_cast<void>(std::make_shared<assets::Image>(paint())); });
        eng::Resources::addGenerator<assets::Image>(kImagePrefix + path, [q = queue_, job] {
            return std::static_pointer_cast<assets::Image>(job->take());
        });
    };
    const auto sounds = assets::soundCatalogue();
    const auto addSound = [&](const char* path) {
        auto it = entry(sounds, path);
        if (it == sounds.end()) return;
        Queue::Job* job = addJob(
            [synth = it->second] { return std::static_pointer_cast<void>(std::make_shared<assets::Pcm>(synth())); });
        // The clip itself is an engine object: made here, on the thread that loads it.
        const std::string name = it->first.substr(it->first.find_last_of('/') + 1);
        eng::Resources::addGenerator<eng::AudioClip>(it->first, [q = queue_, job, name] {
            const auto pcm = std::static_pointer_cast<assets::Pcm>(job->take());
            auto clip = eng::AudioClip::createFromInt16(name, pcm->samples, pcm->sampleRate, pcm->channels);
            std::vector<int16_t>().swap(pcm->samples);  // the clip has them now; this runs once
            return clip;
        });
    };
    // Any other first scene (a match, a lesson, the warm-up) loads the crowd and a song while it
    // builds, and those keep a worker longest: they start first, the menu's song last. The
    // home menu's first frame waits only for pictures.
    const bool menuFirst = firstScene == kStartMenu;
    if (!menuFirst)
        for (const char* path : kStartSounds)
            if (std::string_view(path) != kMenuMusic) addSound(path);
    addMesh(meshes::kStadium, [] { return assets::makeStadiumStands(); });
    addMesh(meshes::kStadiumBackdrop, [] { return assets::makeStadiumBackdrop(); });
    addMesh(meshes::kCrowd, [] { return assets::makeCrowd(); });
    addImage(textures::kCrowdAtlas, [] { return assets::makeCrowdAtlas(); });
    const auto catalogue = assets::spriteCatalogue();
    for (const char* path : kStartSprites) {
        auto it = entry(catalogue, path);
        if (it != catalogue.end()) addImage(it->first, it->second);
    }
    // The home menu's first frame is its opening page: its sounds are made after it, so that
    // they take no time from the window opening meanwhile (the menu's song, the longest, is
    // wanted at the page's tap).
    if (menuFirst) {
        queue_->gate = queue_->jobs.size();
        for (const char* path : kStartSounds) addSound(path);
    } else
        addSound(kMenuMusic);
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned count = std::min({cores - 1, kMaxWorkers, static_cast<unsigned>(queue_->jobs.size())});
    try {
        for (unsigned w = 0; w < count; ++w) workers_.emplace_back([q = queue_] { q->work(); });
    } catch (const std::system_error&) {
        // No more threads to be had: fewer workers, and what they do not reach is made on load.
    }
}

StartArt::~StartArt() {
    queue_->release(true);
    for (std::thread& w : workers_) w.join();
}

void StartArt::firstFrameShown() { queue_->release(false); }

}  // namespace scenes
