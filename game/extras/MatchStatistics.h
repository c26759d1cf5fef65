#pragma once
/// The figures of one match: every bounce on the table with the side whose stroke it was, the
/// length of each rally, points won on the own and on the other side's serve, and the strokes.
/// It follows the live ball itself (a new "PingPongBall" starts a rally; each turn of its
/// direction along the table is a stroke), hears the table's contacts from `TableBounceWatcher`
/// and the points from `PointWatcher`. Storage is fixed: nothing is allocated while a match runs
/// except the run report's series, once per bounce and per point.
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class PlayerBehaviourDetector;

class MatchStatistics : public eng::Behaviour {
public:
    enum class Side : uint8_t { Player = 0, Opponent = 1 };
    struct Bounce {
        float x = 0, z = 0;  ///< court metres, where the ball touched the table
        Side striker = Side::Player;
    };
    static constexpr int kMaxBounces = 1024;
    /// Three games with long deuces fit; later points are still counted, their lengths not kept.
    static constexpr int kMaxRallies = 400;
    /// Speed along the table below which the ball is not going anywhere (a throw-in, a drop).
    static constexpr float kLegSpeed = 0.5f;
    /// A ball turning upwards below this height over the table was caught by a serve cube.
    static constexpr float kServeCatchHeight = 1.0f;
    /// Frames within which two sightings are one bounce.
    static constexpr uint64_t kSameBounceFrames = 3;

    /// The one in the loaded scene, or null (statistics switched off).
    static MatchStatistics* find();

    void awake() override;
    void update() override;

    /// A contact of `ball` with the table at `point`; counts only the rally ball.
    void onTableContact(const eng::GameObject& ball, eng::Vec3 point);
    /// A point to `winner` (the score displays' messages).
    void onPoint(Side winner);

    int bounceCount() const { return bounceCount_; }
    const Bounce& bounce(int i) const { return bounces_[static_cast<size_t>(i)]; }
    int rallyCount() const { return rallyCount_ < kMaxRallies ? rallyCount_ : kMaxRallies; }
    /// Strokes of rally `i`, the serve included.
    int rallyLength(int i) const { return rallyLengths_[static_cast<size_t>(i)]; }
    int longestRally() const { return longestRally_; }
    int pointsWon(Side s) const { return wonServing_[idx(s)] + wonReceiving_[idx(s)]; }
    int pointsWonServing(Side s) const { return wonServing_[idx(s)]; }
    int pointsWonReceiving(Side s) const { return wonReceiving_[idx(s)]; }
    int strokes(Side s) const { return strokes_[idx(s)]; }
    /// The player's strokes as the stroke detector named them.
    int topSpins() const { return topSpins_; }
    int stepAroundForehands() const { return stepArounds_; }
    int dropShots() const { return dropShots_; }
    /// The player's returns by the side the paddle was turned to at the stroke.
    int forehands() const { return forehands_; }
    int backhands() const { return backhands_; }
    /// The side that served the rally in play (or the last one).
    Side server() const { return server_; }

private:
    static size_t idx(Side s) { return static_cast<size_t>(s); }
    void followBall();
    void countDetectorStrokes();
    void stroke(Side by);
    void addBounce(eng::Vec3 point);
    void report() const;

    std::array<Bounce, kMaxBounces> bounces_{};
    std::array<uint16_t, kMaxRallies> rallyLengths_{};
    int bounceCount_ = 0;
    int reportedBounces_ = 0;
    int rallyCount_ = 0;
    int longestRally_ = 0;
    std::array<int, 2> wonServing_{};
    std::array<int, 2> wonReceiving_{};
    std::array<int, 2> strokes_{};
    int topSpins_ = 0, stepArounds_ = 0, dropShots_ = 0;
    int forehands_ = 0, backhands_ = 0;

    eng::Ref<eng::GameObject> ball_;
    eng::Ref<eng::GameObject> pointBall_;
    eng::Ref<PlayerBehaviourDetector> detector_;
    eng::Ref<eng::GameObject> paddleHolder_;
    float lastVy_ = 0;
    uint64_t lastBounceFrame_ = 0;
    bool bounceOfRally_ = false;
    int legDirection_ = 0;  ///< +1 towards the opponent, -1 towards the player, 0 none yet
    int rallyStrokes_ = 0;
    Side server_ = Side::Opponent;
    Side striker_ = Side::Opponent;
    bool topSpinWas_ = false, stepAroundWas_ = false, dropShotWas_ = false;
};
