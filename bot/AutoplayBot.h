#pragma once
/// The autoplay bot: plays the game through the touch input only, as a person would. It reads
/// the scene (the ball, the paddle holder, the camera, the buttons) to decide, then moves one
/// finger: it puts the finger where the paddle must meet the ball, swipes through the contact,
/// taps buttons, double-taps for the opponent's serve, swipes up to serve, and lifts between
/// rallies. Skill is a scale: at 1 it goes for every ball, at once and on target, and swipes
/// well; as skill falls it goes for fewer balls, reacts later, misses the spot by more and
/// swipes worse; at 0 the finger stays down at one spot and never follows the ball.
#include <cstdint>
#include <string>
#include <vector>

#include "bot/BallPredictor.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace bot {

/// What a skill means for one ball coming to the player.
struct SkillProfile {
    float reachChance = 1;      ///< chance that the player goes for the ball at all
    float reactionSeconds = 0;  ///< from the ball turning towards him to the first move
    float aimErrorX = 0;        ///< spread (metres, one sigma) of where the paddle meets the path
    float aimErrorZ = 0;
    float fastSwipeChance = 1;  ///< a fast swipe rather than a slow push
    float aimedSwipeChance = 1; ///< straight up the table rather than a random angle
    static SkillProfile of(float skill);
};

struct BotStats {
    int swings = 0;
    int serveSwipes = 0;
    int serveRequests = 0;
    int buttonTaps = 0;
};

class AutoplayBot : public eng::InputSource {
public:
    AutoplayBot(float skill, uint64_t seed);
    void pump(eng::Input& input) override;

    const BotStats& stats() const { return stats_; }
    /// Names of buttons the bot presses whenever they are shown and interactable, in order.
    /// The legend scenes' entry card has its start button.
    std::vector<std::string> buttonsToPress{"BttnRdy", "BttnLegendStart"};

    static constexpr int kFinger = 0;

private:
    enum class Gesture { None, Tap, ServeSwipe };

    void pressIfUp(eng::Input& in, eng::Vec2 at);
    void release(eng::Input& in);
    bool runGesture(eng::Input& in);
    bool tapButtonIfShown(eng::Input& in);
    void playBall(eng::Input& in, eng::GameObject& ball, const eng::Camera& cam, float planeY);
    void betweenRallies(eng::Input& in);
    bool playerServeArmed() const;
    bool matchManaged() const;
    static bool anyBallInPlay();
    // Practice lessons (LessonPlay.cpp): the entry and time-up taps, and the drill ball
    // returned onto the lesson's target.
    static bool inLesson();
    bool lessonScreens(eng::Input& in);
    void waitForDrillBall(eng::Input& in);
    void playLessonBall(eng::Input& in, eng::GameObject& ball, const eng::Camera& cam, float planeY);
    float uniform();
    float gaussian();
    eng::Vec2 clampToScreen(eng::Vec2 p) const;

    float skill_;
    uint64_t rng_;
    SkillProfile profile_;
    eng::Vec2 restSpot_;  ///< share of the screen's width and height
    BotStats stats_;
    bool down_ = false;
    eng::Vec2 finger_;
    double now_ = 0;

    // The ball being played.
    eng::Ref<eng::GameObject> ball_;
    bool approachDrawn_ = false;
    double approachSeenAt_ = 0;
    bool goesForIt_ = true;
    eng::Vec3 aimError_;
    eng::Vec2 swingDir_{0, 1};
    float swingPixelsPerFrame_ = 20;
    bool swungThisApproach_ = false;
    std::vector<PathPoint> path_;

    // Gestures that span frames.
    Gesture gesture_ = Gesture::None;
    int gestureFrame_ = 0;
    eng::Vec2 gestureAt_;
    eng::Vec2 serveDir_{0.7071f, 0.7071f};
    int tapsLeft_ = 0;
    double lastBallGone_ = 0;
    double lastServeRequest_ = -100;
    double lastButtonTap_ = -100;
    double lastServeSwipe_ = -100;
    double lastLessonTap_ = -100;
};

}  // namespace bot
