/*
 * Recognises special strokes and rewards each with a rising label and a count. The check
 * operations only raise flags, from positions held at the moment of the call. `update` then passes
 * three of the flags through `runLabel`, which counts a stroke once and starts one `LerpUP` step
 * per frame. The label's arrival at the top lowers the flags again, while the block flag has no
 * label and is ended by a timer.
 */
#include "game/player/PlayerBehaviourDetector.h"

#include <climits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasSettings.h"
#include "game/extras/Handedness.h"
#include "game/profile/Player.h"

PlayerBehaviourDetector::PlayerBehaviourDetector() {
    TT_OP(PlayerBehaviourDetector, TopspinCheck);
    TT_OP(PlayerBehaviourDetector, StepArdFHCheck);
    TT_OP(PlayerBehaviourDetector, BlockOnBounceCheck);
    TT_OP(PlayerBehaviourDetector, DropshotCheck);
    TT_OP(PlayerBehaviourDetector, TopSpinBackToFalse);
    TT_OP(PlayerBehaviourDetector, StepArdFHBackToFalse);
    TT_OP(PlayerBehaviourDetector, DropShotBackToFalse);
    TT_OP(PlayerBehaviourDetector, BlockOnBounceBackToFalse);
}

void PlayerBehaviourDetector::awake() {
    leftHanded = extras::leftHandedOn();
    Table = eng::GameObject::findWithTag(tags::kTable);
    Pong_Sound_Of_Table_Script = Table ? Table->getComponent<Pong_Sound>() : nullptr;
    // A follower assigned in the set-up wins; the tag lookup only fills an empty reference.
    if (!_BatFollowsBall)
        if (eng::GameObject* batAI = eng::GameObject::findWithTag(tags::kBatAI))
            _BatFollowsBall = batAI->getComponent<BatFollowsBall>();

    // All gaps are gathered into a single message, and the object keeps running because each check
    // tests its own references again.
    std::string missing;
    auto need = [&missing](bool present, const char* field) {
        if (!present) missing += std::string(missing.empty() ? "" : ", ") + field;
    };
    need(BatMe, "BatMe");
    need(EmptyFront && EmptyBack, "EmptyFront/EmptyBack");
    need(EmptySpecUpperPos && EmptySpecBottomPos, "EmptySpecUpperPos/EmptySpecBottomPos");
    need(TopSpin_label && Step_Around_FH_label && DropShot_label, "labels");
    need(Pong_Sound_Of_Table_Script, "the table's bounce sound");
    need(_BatFollowsBall, "BatFollowsBall on \"BatAI\"");
    if (!missing.empty())
        eng::Log::error("PlayerBehaviourDetector on \"", name(), "\": set-up lacks ", missing,
                        "; the checks that need them recognise nothing");
}

float PlayerBehaviourDetector::paddleToBall() const {
    const eng::GameObject* bat = BatMe.get();
    // A distance is never negative, so -1 can stand for a missing object here and in
    // `referenceLength`.
    return bat ? eng::Vec3::distance(bat->transform().position(), _BallCollisionPos) : -1.0f;
}

float PlayerBehaviourDetector::referenceLength() const {
    const eng::GameObject* front = EmptyFront.get();
    const eng::GameObject* back = EmptyBack.get();
    if (!front || !back) return -1.0f;
    return eng::Vec3::distance(front->transform().position(), back->transform().position());
}

bool PlayerBehaviourDetector::paddleFar(const char* check) const {
    const float d = paddleToBall();
    const float length = referenceLength();
    // This test must precede the comparison: with a missing marker the length would be -1, and
    // every real distance would count as far.
    if (d < 0.0f || length < 0.0f) {
        eng::Log::error("PlayerBehaviourDetector.", check, ": no paddle or depth markers; not recognised");
        return false;
    }
    // The limit is a share of the distance between the depth markers, so moving the markers also
    // moves it.
    return d > kFarFraction * length;
}

void PlayerBehaviourDetector::TopspinCheck() {
    if (paddleFar("TopspinCheck")) TopSpin = true;
}

void PlayerBehaviourDetector::StepArdFHCheck() {
    // `paddleFar` has to stay first, as it returns false without a paddle and so guards the use of
    // `BatMe`.
    if (paddleFar("StepArdFHCheck") && handedness::isFarBackhandSide(BatMe->transform().position().x, kStepAroundX, leftHanded))
        StepArdFH = true;
}

void PlayerBehaviourDetector::BlockOnBounceCheck() {
    const Pong_Sound* table = Pong_Sound_Of_Table_Script.get();
    if (!table) {
        eng::Log::error("PlayerBehaviourDetector.BlockOnBounceCheck: no bounce sound on \"Table\"; not recognised");
        return;
    }
    if (eng::Vec3::distance(table->ballTableCollisionPos, _BallCollisionPos) >= kBlockDistance) return;
    // A topspin already recognised takes precedence, so calling `TopspinCheck` before this check
    // or after it gives different results.
    if (!TopSpin) BlockOnBounce = true;
    // The timer finds the operation by its name, so this text must match the one registered in the
    // constructor.
    invoke("BlockOnBounceBackToFalse", kBlockDuration);
}

void PlayerBehaviourDetector::DropshotCheck() {
    const BatFollowsBall* follower = _BatFollowsBall.get();
    if (!follower) {
        eng::Log::error("PlayerBehaviourDetector.DropshotCheck: no opponent paddle follower; not recognised");
        return;
    }
    if (follower->AnticipatedPos.z < kDropShotZ) DropShot = true;
}

void PlayerBehaviourDetector::update() {
    // Each stroke has its own latch, so one being shown does not stop another from being counted.
    runLabel(TopSpin, true, TopSpin_label.get(), allowedRePos1, Counter::TopSpin);
    runLabel(StepArdFH, false, Step_Around_FH_label.get(), allowedRePos2, Counter::StepAroundFH);
    runLabel(DropShot, false, DropShot_label.get(), allowedRePos3, Counter::DropShot);
}

void PlayerBehaviourDetector::runLabel(bool& flag, bool relightWhileShown, eng::GameObject* label, bool& allowed,
                                       Counter counter) {
    // The topspin lasts while its label floats, so the trail and the opponent's angle follow it.
    if (relightWhileShown && label && label->activeSelf()) flag = true;
    // A lowered flag re-arms the latch; a flag that stays up for 40 frames is therefore counted
    // once, in the first of them.
    if (!flag) {
        allowed = true;
        return;
    }
    if (allowed) {
        if (label) {
            // The label restarts from the bottom marker's height and keeps its own x and z. Hiding
            // it is brief, since `LerpUP` shows it again when it takes a step.
            label->setActive(false);
            const eng::GameObject* bottom = EmptySpecBottomPos.get();
            eng::Vec3 p = label->transform().position();
            if (bottom) p.y = bottom->transform().position().y;
            label->transform().setPosition(p);
        }
        ++specScore;
        countStroke(counter);
        allowed = false;
    }
    if (!label) {
        // Nothing can rise to end it: the stroke was counted, let the next one count too.
        flag = false;
        return;
    }
    // Each routine makes a single step, so the climb goes on only as long as the flag is up and
    // this line is reached every frame.
    startRoutine(LerpUP(label));
}

void PlayerBehaviourDetector::countStroke(Counter counter) {
    Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("PlayerBehaviourDetector: no profile on \"", tags::kSaving, "\"; stroke not counted for ever");
        return;
    }
    profile->change([counter](Player& p) {
        int32_t& n = counter == Counter::TopSpin        ? p.topSpinCounts
                     : counter == Counter::StepAroundFH ? p.stepAroundFHCounts
                                                        : p.dropShotCounts;
        // The count stops at the largest value, because signed overflow is undefined.
        if (n < INT32_MAX) ++n;
    });
}

eng::Routine PlayerBehaviourDetector::LerpUP(eng::Ref<eng::GameObject> Label) {
    eng::GameObject* label = Label.get();
    const eng::GameObject* upper = EmptySpecUpperPos.get();
    if (label && upper) {
        label->setActive(true);
        const eng::Vec3 from = label->transform().position();
        const eng::Vec3 to{from.x, upper->transform().position().y, from.z};
        // The step is a share of the remaining gap, so the label slows as it rises: with a share
        // of 0.1, a gap of 1 shrinks to 0.9, then 0.81. It would approach the top without quite
        // reaching it, which is why arrival is tested by distance.
        const eng::Vec3 p = eng::Vec3::lerp(from, to, kLabelRiseRate * eng::Time::deltaTime());
        label->transform().setPosition(p);
        if (eng::Vec3::distance(p, to) < kLabelArrival) {
            label->setActive(false);
            if (eng::GameObject* stepAround = Step_Around_FH_label.get()) stepAround->setActive(false);
            // Whichever label arrives first lowers all three flags. In the next `update`, flags
            // still down re-arm their latches, but topspin is raised again if its own label is
            // still shown.
            TopSpin = false;
            StepArdFH = false;
            DropShot = false;
        }
    }
    co_await eng::nextFrame();
}
