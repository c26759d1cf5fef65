#pragma once
/// Instant replay of the last point. Every frame of a rally (from the serve to a moment after the
/// point) goes into a fixed `ReplayBuffer`; once the point is over, the score board's "Replay"
/// button (or the key P) plays its last seconds at half speed through the side camera, with
/// stand-ins for the ball and the paddles, then hands back to the live camera. A tap skips it,
/// and a new rally ball ends it: the match runs on its own clock and never waits for a replay.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/extras/ReplayBuffer.h"

namespace eng {
class Camera;
}

class InstantReplay : public eng::Behaviour {
public:
    /// Played back: at most this many seconds before the end of the point.
    static constexpr float kReplaySeconds = 6.0f;
    /// Playback runs at this share of real time.
    static constexpr float kPlaybackSpeed = 0.5f;
    /// Frames still recorded after the point (the ball's fall).
    static constexpr int kTailFrames = 30;
    /// Real seconds after the start in which a touch does not skip (the tap that asked for it).
    static constexpr float kSkipGuardSeconds = 0.3f;
    /// The side camera travels along the table after the ball, at most this far from the net
    /// (metres), closing this share of the gap each shown frame, and looks at this height.
    static constexpr float kSideTravel = 1.4f;
    static constexpr float kSideFollowShare = 0.08f;
    static constexpr float kSideLookHeight = 0.95f;

    /// What is recorded (set-up): the paddles, the opponent figure and its two arm segments
    /// (optional) and the live camera.
    eng::Ref<eng::GameObject> playerPaddle;
    eng::Ref<eng::GameObject> opponentPaddle;
    eng::Ref<eng::GameObject> opponentFigure;
    eng::Ref<eng::GameObject> opponentUpperArm;
    eng::Ref<eng::GameObject> opponentForearm;
    eng::Ref<eng::Camera> liveCamera;
    /// The replay's side camera and the stand-ins, kept inactive between replays (set-up).
    eng::Ref<eng::GameObject> replayCamera;
    eng::Ref<eng::GameObject> standInBall;
    eng::Ref<eng::GameObject> standInPlayerPaddle;
    eng::Ref<eng::GameObject> standInOpponentPaddle;
    eng::Ref<eng::GameObject> standInFigure;
    eng::Ref<eng::GameObject> standInUpperArm;
    eng::Ref<eng::GameObject> standInForearm;
    /// The score board's button and the label shown while a replay plays (set-up).
    eng::Ref<eng::GameObject> replayButton;
    eng::Ref<eng::GameObject> replayLabel;
    /// Screens over the court (the result panels): no button while one is up (set-up).
    std::array<eng::Ref<eng::GameObject>, 2> coveringScreens;

    InstantReplay();
    void start() override;
    void update() override;
    void lateUpdate() override;

    /// A point has been awarded: the rally's recording ends a few frames later.
    void onPoint();
    /// Plays the last point (button, key P); nothing when there is none or a rally is on.
    void playReplay();
    /// Back to the live camera at once.
    void stopReplay();

    bool playing() const { return playing_; }
    bool available() const { return !recording_ && segmentEnd_ > segmentStart_; }
    const ReplayBuffer& buffer() const { return buffer_; }
    /// Frame numbers of the last point in `buffer()`: [segmentStart, segmentEnd).
    int64_t segmentStart() const { return segmentStart_; }
    int64_t segmentEnd() const { return segmentEnd_; }
    /// The frame on show while playing.
    int64_t playhead() const { return playhead_; }

private:
    void record(eng::GameObject* ball);
    void advancePlayback();
    void showFrame(const ReplayFrame& f);
    void followWithSideCamera(const ReplayFrame& f);
    void setButtonShown(bool shown);
    bool courtCovered() const;
    static void setActive(eng::GameObject* go, bool on);

    ReplayBuffer buffer_;
    eng::Ref<eng::GameObject> ball_;
    bool recording_ = false;
    int tailLeft_ = -1;  ///< frames still to record after a point; -1 while the rally is on
    int64_t segmentStart_ = 0, segmentEnd_ = 0;
    bool playing_ = false;
    int64_t playhead_ = 0, playEnd_ = 0;
    float playStartReal_ = 0, playStartRecorded_ = 0;
    bool buttonShown_ = true;
    eng::Vec3 sideAt_;  ///< the side camera's set-up position, read at start
    float sideZ_ = 0;
};
