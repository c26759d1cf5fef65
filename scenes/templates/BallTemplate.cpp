/*
 * Assembles a complete live ball from a set of options and wraps that assembly as a prefab. The
 * body and the audio source are made first, since the shot families need the one and the tracking
 * and sound behaviours need the other. Every ball carries all shot families and rally rules at
 * once; the options only choose the tag, contact counting, the bounce sound and the spin looks.
 */
#include "scenes/templates/BallTemplate.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/TrailEffect.h"
#include "engine/services/TrailRenderer.h"
#include "game/core/Ball_Null_Notification.h"
#include "game/core/BriskoBallSpins.h"
#include "game/core/CourtFrame.h"
#include "game/core/HitCounts.h"
#include "game/core/LustroBallSpins.h"
#include "game/core/Magnus.h"
#include "game/core/PingPong_Behaviour_Bot.h"
#include "game/core/PingPong_Behaviour_L.h"
#include "game/core/PingPong_Behaviour_LMe.h"
#include "game/core/PingPong_Behaviour_RS.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/core/PingPong_Behaviour_SM.h"
#include "game/core/PingPong_Behaviour_T.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/PingPong_Direction.h"
#include "game/core/PingPong_Location.h"
#include "game/core/Pong_Sound_Opening.h"
#include "game/core/DeadBallRule.h"
#include "game/core/Self_Destruct.h"
#include "game/core/Self_Destruct_For_L.h"
#include "game/core/Sounds_On_Ball.h"
#include "game/core/trailSelect.h"
#include "game/rally/Avoid_Collision_Choice.h"
#include "game/rally/Avoid_Collision_Layer.h"
#include "game/rally/Avoid_Collision_Tag_Change.h"
#include "game/rally/Thrid_Collision_Executor.h"
#include "game/rally/Thrid_Collision_Executor_P.h"
#include "game/rally/Thrid_Collision_Executor_WL.h"
#include "scenes/templates/SpinLooks.h"

namespace scenes {
namespace {

// The body is returned because each shot family keeps a pointer to it. Continuous dynamic
// detection matters for so small a ball: at 10 m/s and 50 physics steps a second it moves 20 cm
// per step, far more than its own size.
eng::Rigidbody* createBody(eng::GameObject& ball) {
    auto* body = ball.addComponent<eng::Rigidbody>();
    body->setMass(kBallMass);
    body->setDrag(kBallDrag);
    body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    return body;
}

// Two spheres share one object. The solid one bounces and so needs the material; the trigger only
// reports overlaps, so it has none. The trigger's radius must stay larger than the solid one's, or
// the early report of a paddle is lost.
void createColliders(eng::GameObject& ball) {
    auto* solid = ball.addComponent<eng::SphereCollider>();
    solid->setRadius(court::kBallRadius);
    solid->setMaterial(eng::PhysicMaterial::make(kBallBounciness, kBallFriction));
    auto* trigger = ball.addComponent<eng::SphereCollider>();
    trigger->setRadius(kBallTriggerRadius);
    trigger->setIsTrigger(true);
}

void createLooks(eng::GameObject& ball) {
    auto* mesh = ball.addComponent<eng::MeshRenderer>();
    mesh->setMesh(resources::kBallMesh);
    // Bounds of the sphere itself: a lost ball is one whose sphere left every camera's view.
    mesh->setLocalBounds({eng::Vec3::zero(), eng::Vec3::one() * court::kBallRadius});
    ball.addComponent<eng::TrailRenderer>();
    // The effect is added switched off, while the plain trail added just before it keeps its
    // default state.
    ball.addComponent<eng::TrailEffect>()->setEnabled(false);
}

// Works for any behaviour that has both a PingPongPrefab and a LaunchAngle member; a type lacking
// either does not compile.
template <class Family> void addFamily(eng::GameObject& ball, eng::Rigidbody* body, float launchAngle) {
    auto* family = ball.addComponent<Family>();
    family->PingPongPrefab = body;
    family->LaunchAngle = launchAngle;
}

// All families push the same body, so they sit side by side on the ball, each with its own
// starting angle.
void createShotFamilies(eng::GameObject& ball, eng::Rigidbody* body) {
    addFamily<PingPong_Behaviour_T>(ball, body, 14.0f);
    addFamily<PingPong_Behaviour_TSM>(ball, body, 11.5f);
    addFamily<PingPong_Behaviour_S1>(ball, body, 20.0f);
    addFamily<PingPong_Behaviour_L>(ball, body, 14.0f);
    addFamily<PingPong_Behaviour_LMe>(ball, body, 10.5f);
    addFamily<PingPong_Behaviour_RS>(ball, body, 12.0f);
    addFamily<PingPong_Behaviour_Bot>(ball, body, 30.0f);
    // The flat smash has no launch angle.
    ball.addComponent<PingPong_Behaviour_SM>()->PingPongPrefab = body;
}

// The sound source must already be on the ball, because up to three behaviours play through it.
// The paddle clip is loaded once and put first in each of their clip lists.
void createTrackingAndLifetime(eng::GameObject& ball, eng::AudioSource* sound, const BallTemplateOptions& options) {
    auto paddleHit = eng::Resources::loadShared<eng::AudioClip>(resources::kPaddleHitSound);
    auto* direction = ball.addComponent<PingPong_Direction>();
    direction->_audioSource = sound;
    direction->_audioClips = {paddleHit};
    direction->RNG_Change_Ball_Tag = 0;
    direction->timeScaling = 1.0f;
    ball.addComponent<PingPong_Location>();
    // Left out by default, since return tracking already counts the contacts.
    if (options.countPaddleContacts) ball.addComponent<HitCounts>();
    ball.addComponent<trailSelect>();
    // Three separate spin forces, each with its own constant. The constants are tied to the ball's
    // mass: acceleration is force divided by mass, so halving the mass would double every curve.
    ball.addComponent<Magnus>()->MagnusConst = kBallMagnusConst;
    ball.addComponent<BriskoBallSpins>()->MagnusConst = kBriskoMagnusConst;
    ball.addComponent<LustroBallSpins>()->MagnusConst = kLustroMagnusConst;
    ball.addComponent<Self_Destruct>();
    ball.addComponent<DeadBallRule>();
    ball.addComponent<Self_Destruct_For_L>();
    ball.addComponent<Ball_Null_Notification>();
    auto* sounds = ball.addComponent<Sounds_On_Ball>();
    sounds->audioSource = sound;
    sounds->audioClips = {paddleHit};
    if (options.demonstrationSound) {
        // Added only for demonstration balls; its clip order matters, as the list is addressed by
        // index.
        auto* opening = ball.addComponent<Pong_Sound_Opening>();
        opening->audioSource = sound;
        // Clip 1 is the bounce; clip 0 stays the ball's own sound.
        opening->audioClips = {paddleHit, eng::Resources::loadShared<eng::AudioClip>(resources::kTableBounceSound)};
    }
}

// The net band (by layers in matches, by tag in practising lessons) and the third-collision
// executors, one per checker variant: each checker orders only its own.
void createRallyRules(eng::GameObject& ball) {
    ball.addComponent<Avoid_Collision_Layer>();
    ball.addComponent<Avoid_Collision_Tag_Change>();
    ball.addComponent<Avoid_Collision_Choice>();
    ball.addComponent<Thrid_Collision_Executor>();
    ball.addComponent<Thrid_Collision_Executor_P>();
    ball.addComponent<Thrid_Collision_Executor_WL>();
}

// The order of the steps carries the dependencies: body before shot families, sound source before
// tracking, layer before spin looks, which copy the layer to their children.
eng::GameObject* buildBall(eng::Scene& scene, const BallTemplateOptions& options) {
    eng::GameObject* ball = scene.createGameObject(tags::kPingPongBall);
    // Only the tag follows the options. A serve throw-in is tagged "PPBall_ThrowIn" yet still
    // named "PingPongBall", so code that must tell balls apart has to compare tags.
    ball->setTag(options.tag);
    ball->setLayer(layers::kBall);
    eng::Rigidbody* body = createBody(*ball);
    createColliders(*ball);
    createLooks(*ball);
    auto* sound = ball->addComponent<eng::AudioSource>();
    // Without this the source could sound as soon as the ball appears.
    sound->setPlayOnAwake(false);
    createShotFamilies(*ball, body);
    createTrackingAndLifetime(*ball, sound, options);
    createRallyRules(*ball);
    if (options.spinView) createSpinLooks(scene, *ball);
    return ball;
}

}  // namespace

// The options are captured by value, so the prefab stays valid after the caller's copy is gone and
// each ball is built from the same settings.
eng::Prefab makeBallPrefab(BallTemplateOptions options) {
    return {tags::kPingPongBall, [options](eng::Scene& scene) { return buildBall(scene, options); }};
}

}  // namespace scenes
