/*
 * Turns the outcome of a rally into effects on the scene. Score displays, the reminder and the
 * profile are looked up by tag at each call, and no state is kept here. Awarding a point and
 * ending the rally are separate steps: awardPoint neither clears the hit counter nor destroys the
 * ball, and endRally gives no point.
 */
#include "game/core/BallRallyRules.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/core/PingPong_Location.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/practice/HitCountDisplay.h"
#include "game/profile/Player.h"

namespace ballrules {

bool isMatchScene(const What_Scene_Is_This* marker) {
    return marker && (marker->Career_Scene || marker->Legends_Scene);
}

bool anyModeFlag(const What_Scene_Is_This* marker) {
    return marker && (marker->Legends_Scene || marker->Career_Scene || marker->Zen_Scene ||
                      marker->Practice_Scene || marker->Shop_Scene);
}

// The image and the text are switched independently, so a missing one does not keep the other from
// changing.
void setTouchReminder(bool shown) {
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kReminder))
        if (auto* image = go->getComponent<eng::Image>()) image->setEnabled(shown);
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kReminderText))
        if (auto* text = go->getComponent<eng::Text>()) text->setEnabled(shown);
}

HitCountDisplay* hitCounterOn(const eng::GameObject* holder) {
    return holder ? holder->getComponent<HitCountDisplay>() : nullptr;
}

bool sendMessageUpwards(eng::GameObject* object, std::string_view op) {
    // The walk starts at the object itself and stops at the first level that answers, so a parent
    // gets nothing once a child has handled the message. A null object gives false.
    for (eng::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().sendMessage(op) > 0) return true;
    return false;
}

void awardPoint(PointTo winner, bool flourish, eng::GameObject* ballNullManager) {
    const bool toPlayer = winner == PointTo::Player;
    const char* tag = toPlayer ? tags::kMyScoreText : tags::kAIScoreText;
    const char* message = toPlayer ? messages::kAddToMyScore : messages::kAddToAIScore;
    eng::GameObject* display = eng::GameObject::findWithTag(tag);
    // Returning here also skips the run report, so it does not count a point that no display could
    // receive.
    if (!display) {
        eng::Log::error("No score display tagged \"", tag, "\": the point is not counted");
        return;
    }
    if (display->sendMessage(message) == 0)
        eng::Log::error("Score display \"", display->name(), "\" does not answer ", message);
    eng::RunReport::add(toPlayer ? "pointsPlayer" : "pointsOpponent");
    if (!flourish) return;
    sendMessageUpwards(display, messages::kScoringColourChange);
    sendMessageUpwards(display, messages::kPlayScoringSound);
    // The camera request depends on the manager passed in; with null the colour and sound messages
    // have still gone out.
    if (auto* checker = ballNullManager ? ballNullManager->getComponent<Ball_Checker_If_Null>() : nullptr)
        checker->notify_AutoCam_E7();
}

void restoreGameSpeed() {
    int speed = 0;
    if (eng::GameObject* saving = eng::GameObject::findWithTag(tags::kSaving))
        if (auto* player = saving->getComponent<Player>()) speed = player->speed;
    switch (speed) {
        case 0: eng::Time::setTimeScale(1.0f); break;
        case 1: eng::Time::setTimeScale(0.9f); break;
        case 2: eng::Time::setTimeScale(0.8f); break;
        default: break;
    }
}

void endRally(eng::GameObject& ball, eng::GameObject* hitCounterHolder) {
    eng::RunReport::add("rallies");
    if (HitCountDisplay* counter = hitCounterOn(hitCounterHolder)) {
        // The count is reported before it is cleared; the other order would record 0 for each
        // rally.
        eng::RunReport::append("rallyHits", counter->HitCounts);
        counter->HitCounts = 0;
    }
    setTouchReminder(false);
    restoreGameSpeed();
    eng::destroy(&ball);
}

eng::AudioSource* throwInSound() {
    eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPPBallThrowIn);
    return ball ? ball->getComponent<eng::AudioSource>() : nullptr;
}

int ballHalf(const eng::GameObject& ball) {
    // A tracker with neither flag set gives 0 and does not fall back to the position. With both
    // flags set, MySide decides.
    if (const auto* location = ball.getComponent<PingPong_Location>()) {
        if (location->MySide) return -1;
        if (location->AISide) return 1;
        return 0;
    }
    const float z = ball.transform().position().z;
    // For example z = -0.4 gives -1 and z = 0.4 gives 1.
    return z < 0.0f ? -1 : (z > 0.0f ? 1 : 0);
}

}  // namespace ballrules
