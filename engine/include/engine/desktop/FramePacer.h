#pragma once
/// Caps the frame rate by sleeping until the next frame is due, instead of spinning a core.
/// Vsync is not available everywhere (Xvfb, some drivers), so the game paces itself.
namespace eng {

class FramePacer {
public:
    /// `maxFps` frames per second; 0 or less: uncapped. Default 60.
    explicit FramePacer(int maxFps = 60) { setMaxFps(maxFps); }
    void setMaxFps(int maxFps);
    int maxFps() const { return maxFps_; }

    /// Waits until one frame period has passed since the previous call. A frame that ran late
    /// does not make the next ones rush: the schedule restarts from now.
    void wait();

    /// Seconds of the steady clock.
    static double now();

private:
    int maxFps_ = 60;
    double period_ = 1.0 / 60.0;
    double next_ = 0;
};

}  // namespace eng
