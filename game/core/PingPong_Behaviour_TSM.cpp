/*
 * Turns the player's swipe into an aim point on the opponent's half and launches the ball through
 * it. Aiming copies the swipe flags and paddle bands, then runs up to three blocks that move the
 * same aim object, so the last one to place it decides. Tables supply most of the points, with the
 * lesson group and the side of the target plane choosing between them. Aiming has to come before
 * launching, because the launch reads the band flags and target stored by the aim and then clears
 * the speed flags that both steps use.
 */
#include "game/core/PingPong_Behaviour_TSM.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"

using court::LessonGroup;
using eng::GameObject;
using eng::Vec3;

namespace {
constexpr std::string_view kAcquireOp = "PingPong_Behaviour_TSM.AcquireTargetAIS";
constexpr std::string_view kLaunchOp = "PingPong_Behaviour_TSM.LaunchToAIS";
constexpr float kY = court::kAimYOpponentHalf;
constexpr float kDeepZ = 1.16f;

// Launch angles of the player's return, degrees.
constexpr float kSlowStraightAngle = 11.5f;
constexpr float kSlowOtherAngle = 10.5f;
// Used for a slow swipe with `swipeOthers` set while the last aim found the paddle in the medium
// band.
constexpr float kSlowOtherMediumDepthAngle = 12.0f;
constexpr float kFastAngle = 10.5f;

/// x and z drawn between two bounds each (x first); swipeUp depends on the lesson group.
struct DirectionAim {
    // Pointer to a direction flag of the input component, which lets one loop both test and clear
    // the flag of its row.
    bool InputControls4StadiumV::*flag;
    float xa, xb, za, zb;
    bool byLessonGroup;
};
// Rows are tried from top to bottom and each set flag places the aim, so with two flags set the
// lower row wins. The zeros of the swipeUp row are not used as bounds, because `byLessonGroup`
// sends it to `swipeUpAim`.
constexpr DirectionAim kFastAims[] = {
    {&InputControls4StadiumV::swipeFortyFiveUpRight, 0.5f, 0.67f, 0.96f, 1.06f, false},
    {&InputControls4StadiumV::swipeThirtyUpRight, 0.3f, 0.45f, 0.96f, 1.06f, false},
    {&InputControls4StadiumV::swipeUp, 0, 0, 0, 0, true},
    {&InputControls4StadiumV::swipeThirtyUpLeft, -0.45f, -0.3f, 0.96f, 1.06f, false},
    {&InputControls4StadiumV::swipeFortyFiveUpLeft, -0.67f, -0.5f, 0.96f, 1.06f, false},
};
// The diagonal rows reach as deep as z 1.16 here, against 1.06 for a fast swipe.
constexpr DirectionAim kSlowAims[] = {
    {&InputControls4StadiumV::swipeFortyFiveUpRight, 0.5f, 0.67f, 0.96f, 1.16f, false},
    {&InputControls4StadiumV::swipeThirtyUpRight, 0.35f, 0.45f, 0.96f, 1.16f, false},
    {&InputControls4StadiumV::swipeUp, 0, 0, 0, 0, true},
    {&InputControls4StadiumV::swipeThirtyUpLeft, -0.35f, -0.45f, 0.96f, 1.16f, false},
    {&InputControls4StadiumV::swipeFortyFiveUpLeft, -0.6f, -0.7f, 0.96f, 1.16f, false},
};

/// A cell of the paddle-location override table: three (x, z) points, or the target-plane rule.
struct LocationCell {
    // When true, `points` is ignored and `targetPlaneRule` places the aim.
    bool targetPlane;
    std::array<eng::Vec2, 3> points;
};
constexpr LocationCell kRule{true, {}};
constexpr LocationCell cell(float x0, float z0, float x1, float z1, float x2, float z2) {
    return {false, {{{x0, z0}, {x1, z1}, {x2, z2}}}};
}
constexpr LocationCell kFhWide = cell(-0.35f, kDeepZ, -0.38f, kDeepZ, -0.41f, kDeepZ);
constexpr LocationCell kFhNarrow = cell(-0.33f, kDeepZ, -0.35f, kDeepZ, -0.37f, kDeepZ);
constexpr LocationCell kBh = cell(0.35f, kDeepZ, 0.38f, kDeepZ, 0.41f, kDeepZ);

// The order must match both the `bands` array in `locationOverride` and the columns of
// `kLocationTable`.
enum Band { kFrontLeft, kFrontMid, kFrontRight, kMedLeft, kMedMid, kMedRight, kBandCount };

// Rows by lesson group (forehand, backhand, target plane, other), columns by band.
constexpr LocationCell kLocationTable[4][kBandCount] = {
    {kFhWide, kFhNarrow, kFhNarrow, kRule, kFhWide, kFhNarrow},
    {kBh, kBh, kBh, kBh, kBh, kRule},
    {kRule, kRule, kRule, kRule, kRule, kRule},
    {
        cell(-0.35f, 0.70f, -0.38f, 0.72f, -0.41f, 0.71f),
        cell(0.0f, 0.69f, -0.02f, 0.70f, -0.04f, 0.71f),
        cell(0.33f, 0.71f, 0.35f, 0.70f, 0.37f, 0.69f),
        cell(-0.35f, 0.85f, -0.38f, 0.87f, -0.41f, 0.84f),
        cell(0.0f, 0.85f, -0.02f, 0.87f, -0.04f, 0.84f),
        cell(0.33f, 0.85f, 0.35f, 0.87f, 0.37f, 0.84f),
    },
};

// Must stay in step with the row order of `kLocationTable`; a group without a row of its own gets
// row 3.
int rowOf(LessonGroup g) {
    switch (g) {
        case LessonGroup::Forehand: return 0;
        case LessonGroup::Backhand: return 1;
        case LessonGroup::TargetPlane: return 2;
        case LessonGroup::None: break;
    }
    return 3;
}

void placeXZ(GameObject& aim, float x, float z) { aim.transform().setPosition({x, kY, z}); }
}  // namespace

PingPong_Behaviour_TSM::PingPong_Behaviour_TSM() {
    TT_OP(PingPong_Behaviour_TSM, AcquireTargetAIS);
    TT_OP(PingPong_Behaviour_TSM, LaunchToAIS);
}

void PingPong_Behaviour_TSM::AcquireTargetAIS() {
    GameObject* holder = findTagged(tags::kPlayerBatHolder, kAcquireOp);
    if (!holder) return;
    auto* input = holder->getComponent<InputControls4StadiumV>();
    if (!input) {
        eng::Log::error(kAcquireOp, ": \"", tags::kPlayerBatHolder, "\" has no InputControls4StadiumV");
        return;
    }
    // Has to run before `fastAndSlowAims`, which clears direction flags on the input component.
    copySwipeFlags(*holder, *input);
    BatMeLocationScriptToAccess = holder->getComponent<BatMeLocation>();
    if (const BatMeLocation* loc = BatMeLocationScriptToAccess.get()) {
        batMeAtFrontS2 = loc->batMeAtFront;
        batMeAtMedS2 = loc->batMeAtMed;
        batMeAtRightS2 = loc->batMeAtRight;
        batMeAtMidS2 = loc->batMeAtMid;
        batMeAtLeftS2 = loc->batMeAtLeft;
    } else {
        eng::Log::error(kAcquireOp, ": \"", tags::kPlayerBatHolder, "\" has no BatMeLocation, no location band");
        // Cleared so that bands from an earlier aim can steer neither `locationOverride` nor the
        // launch angle.
        batMeAtFrontS2 = batMeAtMedS2 = batMeAtRightS2 = batMeAtMidS2 = batMeAtLeftS2 = false;
    }
    GameObject* aim = findTagged(tags::kTargetAIS, kAcquireOp);
    targetAIS = aim;
    if (!aim) return;

    if (input->swipeFast) fastAndSlowAims(*input, true, *aim);
    // The base aim goes first so that a point remains when no location band matches or the target
    // plane cannot decide.
    if (input->swipeOthers) {
        othersBaseAim(*aim);
        locationOverride(*aim);
    }
    // Runs last, so a slow swipe with a direction flag still set replaces the location aim;
    // without one, that aim stands. The speed flags are left set because `LaunchToAIS` needs them
    // for the angle.
    if (input->swipeSlow) fastAndSlowAims(*input, false, *aim);
}

void PingPong_Behaviour_TSM::fastAndSlowAims(InputControls4StadiumV& input, bool fast, GameObject& aim) {
    for (const DirectionAim& d : fast ? std::span<const DirectionAim>(kFastAims) : std::span<const DirectionAim>(kSlowAims)) {
        if (!(input.*d.flag)) continue;
        if (d.byLessonGroup) {
            swipeUpAim(aim);
        } else {
            // Drawn in its own statement because C++ does not fix the order in which arguments are
            // evaluated; this keeps x ahead of z in the random sequence.
            const float x = drawBetween(d.xa, d.xb);
            placeXZ(aim, x, drawBetween(d.za, d.zb));
        }
        anticipate(aim);
        // Spends the direction, so aiming again before a new swipe does not draw another point for
        // it.
        input.*d.flag = false;
    }
}

// A straight swipe follows the lesson: negative x for forehand, positive x for backhand, the
// target plane's side, or within 0.035 of the centre line. It does not inform the paddle itself;
// `fastAndSlowAims` does that afterwards.
void PingPong_Behaviour_TSM::swipeUpAim(GameObject& aim) {
    switch (court::activeLessonGroup()) {
        case LessonGroup::Forehand: {
            const float x = drawBetween(-0.3f, -0.45f);
            placeXZ(aim, x, drawBetween(0.96f, kDeepZ));
            break;
        }
        case LessonGroup::Backhand: {
            const float x = drawBetween(0.3f, 0.45f);
            placeXZ(aim, x, drawBetween(0.96f, kDeepZ));
            break;
        }
        case LessonGroup::TargetPlane: targetPlaneRule(aim); break;
        case LessonGroup::None: {
            const float x = drawBetween(-0.035f, 0.035f);
            placeXZ(aim, x, drawBetween(0.96f, 1.06f));
            break;
        }
    }
}

// Target-plane lessons and scenes without a lesson group share the last branch, where the scene
// marker decides: outside practice the aim is x -0.02, in practice it takes the side of the target
// plane. A plane at exactly x 0 leaves the aim where it was.
void PingPong_Behaviour_TSM::othersBaseAim(GameObject& aim) {
    const LessonGroup group = court::activeLessonGroup();
    if (group == LessonGroup::Forehand) {
        placeXZ(aim, drawBetween(-0.3f, -0.45f), kDeepZ);
    } else if (group == LessonGroup::Backhand) {
        placeXZ(aim, drawBetween(0.3f, 0.45f), kDeepZ);
    } else {
        const What_Scene_Is_This* marker = What_Scene_Is_This::find();
        if (!marker) eng::Log::error(kAcquireOp, ": no scene-kind marker, aiming as in a match");
        if (!marker || !marker->Practice_Scene) {
            placeXZ(aim, -0.02f, kDeepZ);
        } else if (const GameObject* plane = GameObject::find(objects::kPlaneTarget)) {
            const float side = plane->transform().position().x;
            if (side > 0.0f) placeXZ(aim, drawBetween(0.3f, 0.45f), kDeepZ);
            else if (side < 0.0f) placeXZ(aim, drawBetween(-0.3f, -0.45f), kDeepZ);
        } else {
            eng::Log::error(kAcquireOp, ": no object named \"", objects::kPlaneTarget, "\", aim kept");
        }
    }
    anticipate(aim);
}

void PingPong_Behaviour_TSM::locationOverride(GameObject& aim) {
    const bool bands[kBandCount] = {
        batMeAtFrontS2 && batMeAtLeftS2, batMeAtFrontS2 && batMeAtMidS2, batMeAtFrontS2 && batMeAtRightS2,
        batMeAtMedS2 && batMeAtLeftS2,   batMeAtMedS2 && batMeAtMidS2,   batMeAtMedS2 && batMeAtRightS2,
    };
    for (int band = 0; band < kBandCount; ++band) {
        if (!bands[band]) continue;
        // For example, a backhand lesson with the paddle at medium depth on the right reads row 1,
        // column 5, which is the target-plane rule.
        const LocationCell& c = kLocationTable[rowOf(court::activeLessonGroup())][band];
        if (c.targetPlane) {
            targetPlaneRule(aim);
        } else {
            // The index must stay within 0 to 2, as a cell holds three points. The second
            // component of the `Vec2` is a z, not a height.
            const eng::Vec2 p = c.points[static_cast<size_t>(eng::Random::range(0, 3))];
            placeXZ(aim, p.x, p.y);
            anticipate(aim);
        }
        // Only the first matching band counts, so front wins over medium, and left over mid over
        // right.
        return;
    }
}

bool PingPong_Behaviour_TSM::targetPlaneRule(GameObject& aim) {
    const GameObject* plane = GameObject::find(objects::kPlaneTarget);
    if (!plane) {
        eng::Log::error(kAcquireOp, ": no object named \"", objects::kPlaneTarget, "\", aim kept");
        return false;
    }
    const float side = plane->transform().position().x;
    if (side > 0.0f) placeXZ(aim, drawBetween(0.35f, 0.41f), kDeepZ);
    else if (side < 0.0f) placeXZ(aim, drawBetween(-0.35f, -0.41f), kDeepZ);
    return side != 0.0f;
}

// Reads the aim's position, so it must follow the placement. `PingPong_Direction::classifyStroke`
// compares the stored z with 0.8: a front-band point at z 0.70 can count as a drop shot, a
// medium-band one at 0.85 cannot.
void PingPong_Behaviour_TSM::anticipate(GameObject& aim) {
    BatAI = findTagged(tags::kBatAI, kAcquireOp);
    _BatFollowsBall = BatAI ? BatAI->getComponent<BatFollowsBall>() : nullptr;
    if (_BatFollowsBall) _BatFollowsBall->AnticipatedPos = aim.transform().position();
}

void PingPong_Behaviour_TSM::LaunchToAIS() {
    GameObject* holder = findTagged(tags::kPlayerBatHolder, kLaunchOp);
    InputControls4StadiumV* input = holder ? holder->getComponent<InputControls4StadiumV>() : nullptr;
    if (input) {
        // Slow is tested before fast and wins if both are set. With neither set, `LaunchAngle`
        // keeps its previous value.
        if (input->swipeSlow) {
            if (!input->swipeOthers) LaunchAngle = kSlowStraightAngle;
            else LaunchAngle = batMeAtMedS2 ? kSlowOtherMediumDepthAngle : kSlowOtherAngle;
        } else if (input->swipeFast) {
            LaunchAngle = kFastAngle;
        }
    } else if (holder) {
        eng::Log::error(kLaunchOp, ": \"", tags::kPlayerBatHolder, "\" has no InputControls4StadiumV, angle kept");
    }
    // Normally set by the aim; looked up here only when that left it empty.
    if (!targetAIS) targetAIS = findTagged(tags::kTargetAIS, kLaunchOp);
    launchAngledDegrees(targetAIS.get(), LaunchAngle, kLaunchOp);
    // Cleared after the launch so that the next shot does not inherit this swipe's speed.
    if (input) input->swipeFast = input->swipeSlow = input->swipeOthers = false;
}
