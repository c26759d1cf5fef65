#include "game/extras/InstantReplay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/RunReport.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasNames.h"

namespace {

// World pose; a missing object gives the default pose, so optional parts need no check in
// `record`.
ReplayPose poseOf(const eng::GameObject* go) {
    if (!go) return {};
    return {go->transform().position(), go->transform().rotation()};
}

void place(eng::GameObject* go, const ReplayPose& pose) {
    if (!go) return;
    go->transform().setPosition(pose.position);
    go->transform().setRotation(pose.rotation);
}

// The stand-in takes the live object's look (the equipped paddle, the legend's figure and build).
void copyLook(const eng::GameObject* from, eng::GameObject* to) {
    if (!from || !to) return;
    const auto* src = from->getComponent<eng::MeshRenderer>();
    auto* dst = to->getComponent<eng::MeshRenderer>();
    if (src && dst && !src->mesh().empty() && src->mesh() != dst->mesh()) dst->setMesh(src->mesh());
    to->transform().setLocalScale(from->transform().lossyScale());
}

}  // namespace

InstantReplay::InstantReplay() { TT_OP(InstantReplay, playReplay); }

void InstantReplay::start() {
    // `buttonShown_` starts out true, so this call does reach the button and hides it.
    setButtonShown(false);
    if (eng::GameObject* cam = replayCamera.get()) sideAt_ = cam->transform().position();
}

void InstantReplay::update() {
    if (eng::Input::getKeyDown(eng::Key::P)) {
        if (playing_) stopReplay();
        else playReplay();
    }
    eng::GameObject* live = eng::GameObject::findWithTag(tags::kPingPongBall);
    if (playing_) {
        bool tapped = false;
        if (eng::Time::unscaledTime() - playStartReal_ > kSkipGuardSeconds)
            for (int i = 0; i < eng::Input::getTouchCount(); ++i) tapped |= eng::Input::getTouch(i).phase == eng::TouchPhase::Began;
        // The match goes on by its own clock: a new rally ends the replay.
        if (tapped || live) stopReplay();
        else advancePlayback();
    }
    // Decided after playback has been handled, so a replay that ends in this frame can bring the
    // button back at once.
    setButtonShown(available() && !playing_ && !live && !courtCovered());
}

bool InstantReplay::courtCovered() const {
    for (const auto& screen : coveringScreens)
        if (const eng::GameObject* go = screen.get(); go && go->activeInHierarchy()) return true;
    return false;
}

void InstantReplay::lateUpdate() {
    eng::GameObject* live = eng::GameObject::findWithTag(tags::kPingPongBall);
    // Comparing with `ball_` keeps the last point's ball, which may linger, from opening a second
    // segment.
    const bool newBall = live && live != ball_.get();
    // The next serve came before the tail of the last point was recorded.
    if (recording_ && tailLeft_ >= 0 && newBall) {
        recording_ = false;
        segmentEnd_ = buffer_.pushed();
    }
    if (!recording_ && newBall) {
        ball_ = live;
        recording_ = true;
        tailLeft_ = -1;
        // Start and end are equal until the segment closes, which also drops the previous point's
        // replay.
        segmentStart_ = segmentEnd_ = buffer_.pushed();
    }
    if (!recording_) return;
    record(ball_.get());
    // With 30 set by `onPoint`, the 30th recorded frame brings the count to 0 and closes the
    // segment. At -1 the first test fails and nothing is counted down.
    if (tailLeft_ >= 0 && --tailLeft_ <= 0) {
        recording_ = false;
        segmentEnd_ = buffer_.pushed();
    }
}

void InstantReplay::record(eng::GameObject* ball) {
    ReplayFrame f;
    // A ball destroyed this frame is gone from the next picture on.
    if (ball && ball->isDestroyed()) ball = nullptr;
    f.ballShown = ball != nullptr;
    if (ball) {
        f.ball.position = ball->transform().position();
        // The printed mark turns on its own (the spin view); replay shows it as it was.
        const eng::Transform* mark = ball->transform().find(extras::kSpinMarkObject);
        f.ball.rotation = mark ? mark->rotation() : ball->transform().rotation();
    }
    f.playerPaddle = poseOf(playerPaddle.get());
    f.opponentPaddle = poseOf(opponentPaddle.get());
    f.opponentFigure = poseOf(opponentFigure.get());
    f.opponentUpperArm = poseOf(opponentUpperArm.get());
    f.opponentForearm = poseOf(opponentForearm.get());
    if (const eng::Camera* cam = liveCamera.get()) {
        f.camera = poseOf(&cam->gameObject());
        f.fieldOfView = cam->fieldOfView();
    }
    // Playback measures its progress on this same unscaled clock, so the two can be compared
    // directly.
    f.time = eng::Time::unscaledTime();
    buffer_.push(f);
}

void InstantReplay::onPoint() {
    // A second call during the tail is ignored and does not lengthen it.
    if (recording_ && tailLeft_ < 0) tailLeft_ = kTailFrames;
}

void InstantReplay::playReplay() {
    if (playing_ || !available() || eng::GameObject::findWithTag(tags::kPingPongBall)) return;
    // A long rally may have overwritten its own first frames; play from the oldest one still held.
    const int64_t first = std::max(segmentStart_, buffer_.oldest());
    if (first >= segmentEnd_) return;
    const float endTime = buffer_.at(segmentEnd_ - 1).time;
    // Skips to the last seconds: with frames from 10 s to 25 s it stops at the first one at or
    // after 19 s, and those 6 s take 12 s to play.
    playhead_ = first;
    while (playhead_ + 1 < segmentEnd_ && buffer_.at(playhead_).time < endTime - kReplaySeconds) ++playhead_;
    // Playback keeps its own end, because `lateUpdate` moves `segmentEnd_` when a new rally opens.
    playEnd_ = segmentEnd_;
    playStartReal_ = eng::Time::unscaledTime();
    playStartRecorded_ = buffer_.at(playhead_).time;
    const std::pair<eng::GameObject*, eng::GameObject*> looks[] = {
        {playerPaddle.get(), standInPlayerPaddle.get()}, {opponentPaddle.get(), standInOpponentPaddle.get()},
        {opponentFigure.get(), standInFigure.get()},      {opponentUpperArm.get(), standInUpperArm.get()},
        {opponentForearm.get(), standInForearm.get()}};
    for (const auto& [live, standIn] : looks) {
        copyLook(live, standIn);
        // Only what the live scene has (a figure without arms has none to show).
        setActive(standIn, live != nullptr);
    }
    setActive(replayCamera.get(), true);
    setActive(replayLabel.get(), true);
    playing_ = true;
    const ReplayFrame& opening = buffer_.at(playhead_);
    // Starts level with the ball, so the camera does not glide in from where an earlier replay
    // left it.
    sideZ_ = opening.ballShown ? std::clamp(opening.ball.position.z, -kSideTravel, kSideTravel) : 0.0f;
    showFrame(opening);
    eng::RunReport::add("replaysPlayed");
}

void InstantReplay::advancePlayback() {
    // Three real seconds after the start, the target is 1.5 s past the first played frame. Frames
    // are chosen by time, so playback speed does not depend on the frame rate.
    const float target = playStartRecorded_ + (eng::Time::unscaledTime() - playStartReal_) * kPlaybackSpeed;
    while (playhead_ + 1 < playEnd_ && buffer_.at(playhead_ + 1).time <= target) ++playhead_;
    // The last frame stays on show until the target has passed its time.
    if (playhead_ + 1 >= playEnd_ && target > buffer_.at(playhead_).time) {
        stopReplay();
        return;
    }
    showFrame(buffer_.at(playhead_));
}

void InstantReplay::showFrame(const ReplayFrame& f) {
    setActive(standInBall.get(), f.ballShown);
    place(standInBall.get(), f.ball);
    place(standInPlayerPaddle.get(), f.playerPaddle);
    place(standInOpponentPaddle.get(), f.opponentPaddle);
    place(standInFigure.get(), f.opponentFigure);
    place(standInUpperArm.get(), f.opponentUpperArm);
    place(standInForearm.get(), f.opponentForearm);
    followWithSideCamera(f);
}

void InstantReplay::followWithSideCamera(const ReplayFrame& f) {
    eng::GameObject* cam = replayCamera.get();
    if (!cam) return;
    // Without a ball the camera stays put. For a ball at z = 2 the goal is clamped to 1.4, so from
    // 0 the camera moves to 0.112, then to about 0.215.
    if (f.ballShown) sideZ_ += (std::clamp(f.ball.position.z, -kSideTravel, kSideTravel) - sideZ_) * kSideFollowShare;
    const eng::Vec3 at{sideAt_.x, sideAt_.y, sideZ_};
    cam->transform().setPosition(at);
    // Camera and look point share `sideZ_`, so the view slides along the table without turning.
    cam->transform().setRotation(eng::Quat::lookRotation(eng::Vec3{0, kSideLookHeight, sideZ_} - at));
}

void InstantReplay::stopReplay() {
    // The segment is left untouched, so the same point can be played again until the next rally.
    if (!playing_) return;
    playing_ = false;
    for (eng::GameObject* go : {standInBall.get(), standInPlayerPaddle.get(), standInOpponentPaddle.get(), standInFigure.get(),
                                standInUpperArm.get(), standInForearm.get(), replayCamera.get(), replayLabel.get()})
        setActive(go, false);
}

void InstantReplay::setButtonShown(bool shown) {
    // Compares with the remembered state, not the object's own: a change made elsewhere is not
    // noticed here.
    if (shown == buttonShown_) return;
    buttonShown_ = shown;
    setActive(replayButton.get(), shown);
}

void InstantReplay::setActive(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->setActive(on);
}
