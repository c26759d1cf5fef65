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
    // One sleep to the deadline. It wakes up to a few tenths of a millisecond late, and the
    // schedule keeps time (it moves by whole periods); yielding through the last stretch to be
    // punctual cost a tenth of the CPU at the 60 fps cap.
    const double left = next_ - t;
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    next_ += period_;
}

}  // namespace eng
