#include "engine/desktop/FramePacer.h"

#include <chrono>
#include <thread>

namespace eng {

double FramePacer::now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FramePacer::setMaxFps(int maxFps) {
    maxFps_ = maxFps > 0 ? maxFps : 0;
    period_ = maxFps_ > 0 ? 1.0 / maxFps_ : 0.0;
    next_ = 0;
}

void FramePacer::wait() {
    if (maxFps_ <= 0) return;
    double t = now();
    if (next_ == 0 || t > next_ + period_) {
        next_ = t + period_;
        return;
    }
    // Sleep most of the gap, then yield for the last stretch: sleeps overshoot (by well under
    // half a millisecond here), and yielding keeps a core busy, which at 60 fps adds up.
    while (true) {
        double left = next_ - now();
        if (left <= 0) break;
        if (left > 0.0008) std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.0005));
        else std::this_thread::yield();
    }
    next_ += period_;
}

}  // namespace eng
