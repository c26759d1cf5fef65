// Start-up to the first drawn frame: from before the process is started to the moment its first
// frame (the game's default scene, 1280x720 window, audio on, as tt-stadium starts) has been
// presented, on a private Xvfb with llvmpipe. Each run is a fresh process (this program again,
// with --child), so dynamic loading, the GL context and every lazy resource are paid each time.
// Prints the median, the fastest and the slowest run, and the child's peak memory.
//
//   startup_frame [--runs N] [--scene NAME] [--size WxH]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../tests/render/XvfbDisplay.h"
#include "app/Headless.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/DesktopWindow.h"
#include "scenes/AssetResources.h"
#include "scenes/StartArt.h"

namespace {

int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What tt-stadium does up to its first frame; then the time goes down the pipe and the process
// leaves without tearing down (that is not start-up).
int child(int fd, const std::string& scene, int width, int height) {
    app::RunOptions o;
    o.scene = scene;
    o.width = width;
    o.height = height;
    eng::Engine engine(app::engineConfig(o, false, false));
    scenes::registerAssetResources();
    const std::string name = app::resolveScene(o);
    if (name.empty()) return 2;
    scenes::StartArt art(name);
    eng::DesktopRunConfig run;
    run.window.width = width;
    run.window.height = height;
    eng::DesktopRuntime desktop;
    if (!desktop.start(engine, run)) return 1;
    engine.loadSceneNow(name);
    desktop.frame();
    const int64_t t = nowNs();
    if (write(fd, &t, sizeof t) != static_cast<ssize_t>(sizeof t)) return 1;
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    eng::DesktopWindow::limitSoftwareRasterThreads();  // as the game does
    int runs = 11, width = 1280, height = 720;
    std::string scene;
    int childFd = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--runs") {
            runs = std::max(1, std::atoi(next()));
        } else if (a == "--scene") {
            scene = next();
        } else if (a == "--size") {
            if (std::sscanf(next(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
                std::fprintf(stderr, "startup_frame: --size needs WxH\n");
                return 2;
            }
        } else if (a == "--child") {
            childFd = std::atoi(next());
        } else {
            std::fprintf(stderr, "startup_frame: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (childFd >= 0) return child(childFd, scene, width, height);

    tt_test::XvfbDisplay xvfb;
    if (!xvfb.start(width, height)) {
        std::fprintf(stderr, "startup_frame: %s\n", xvfb.error().c_str());
        return 1;
    }
    std::vector<double> ms;
    long peakKb = 0;
    for (int r = 0; r < runs; ++r) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const std::string fd = std::to_string(fds[1]), size = std::to_string(width) + "x" + std::to_string(height);
        const int64_t t0 = nowNs();
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The child's own output (log lines) is not part of the figures.
            if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
            std::vector<const char*> args = {argv[0], "--child", fd.c_str(), "--size", size.c_str()};
            if (!scene.empty()) args.insert(args.end(), {"--scene", scene.c_str()});
            args.push_back(nullptr);
            execv("/proc/self/exe", const_cast<char* const*>(args.data()));
            _exit(127);
        }
        close(fds[1]);
        int64_t t1 = 0;
        const bool got = read(fds[0], &t1, sizeof t1) == static_cast<ssize_t>(sizeof t1);
        close(fds[0]);
        int status = 0;
        rusage use{};
        wait4(pid, &status, 0, &use);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "startup_frame: the game did not draw its first frame (status %d)\n", status);
            return 1;
        }
        ms.push_back(static_cast<double>(t1 - t0) * 1e-6);
        peakKb = std::max(peakKb, use.ru_maxrss);
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("startup_frame %dx%d runs=%d median_ms=%.1f min_ms=%.1f max_ms=%.1f peak_rss_mb=%.1f\n", width, height, runs,
                sorted[sorted.size() / 2], sorted.front(), sorted.back(), static_cast<double>(peakKb) / 1024.0);
    return 0;
}
