#include "scenes/pieces/CourtPieces.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/core/Pong_Sound.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/ui/MusicCrossfade.h"
#include "scenes/AssetResources.h"

namespace scenes::pieces {

namespace {
eng::BoxCollider* solidBox(eng::GameObject& go, const eng::Vec3& center, const eng::Vec3& size, float bounciness,
                           float friction) {
    auto* box = go.addComponent<eng::BoxCollider>();
    box->setCenter(center);
    box->setSize(size);
    box->setMaterial(eng::PhysicMaterial::make(bounciness, friction));
    return box;
}
}  // namespace

eng::GameObject* createTagged(eng::Scene& scene, const char* name, const char* tag, const eng::Vec3& at) {
    eng::GameObject* go = scene.createGameObject(name);
    go->setTag(tag);
    go->transform().setPosition(at);
    return go;
}

eng::GameObject* createStadium(eng::Scene& scene) {
    // The meshes are modelled in court coordinates, so every piece sits at the origin. None of
    // them moves: the renderer lights them once and merges them.
    const auto part = [&](const char* name, const char* mesh, eng::Transform* parent) {
        auto* r = scene.createGameObject(name, parent)->addComponent<eng::MeshRenderer>();
        r->setMesh(mesh);
        r->isStatic = true;
        return r;
    };
    eng::MeshRenderer* stadium = part("Stadium", meshes::kStadium, nullptr);
    // Drawn after what stands on it, so what that hides is turned away by the depth test
    // rather than painted and painted over.
    part("StadiumBackdrop", meshes::kStadiumBackdrop, &stadium->transform())->setSortingOrder(1);
    eng::MeshRenderer* crowd = part("Crowd", meshes::kCrowd, &stadium->transform());
    crowd->material().setMainTexture(textures::kCrowdAtlas);
    crowd->material().setFloat(eng::Material::kAlphaCutoff, 0.5f);
    return &stadium->gameObject();
}

void createCourt(eng::Scene& scene) {
    createStadium(scene);

    eng::GameObject* table = createTagged(scene, "Table", tags::kTable, {});
    auto* tableMesh = table->addComponent<eng::MeshRenderer>();
    tableMesh->setMesh(meshes::kTable);
    tableMesh->isStatic = true;
    // A 4 cm slab whose top face is the playing surface.
    solidBox(*table, {0, court::kTableTopY - 0.02f, 0}, {2 * court::kTableHalfWidth, 0.04f, 2 * court::kTableHalfLength},
             kTableBounciness, 0.3f);
    // The bounce sound, which also remembers where the ball last touched the table.
    auto* bounce = table->addComponent<eng::AudioSource>();
    bounce->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/TableBounce"));
    bounce->setPlayOnAwake(false);
    table->addComponent<Pong_Sound>()->PongSound = bounce;

    eng::GameObject* net = scene.createGameObject("Net");
    net->addComponent<eng::MeshRenderer>()->setMesh(meshes::kNet);
    // A dead net: the ball drops off it instead of bouncing back.
    solidBox(*net, {0, court::kTableTopY + court::kNetHeight * 0.5f, 0}, {1.83f, court::kNetHeight, 0.01f}, 0.1f, 0.5f);

    eng::GameObject* floor = createTagged(scene, "Floor", tags::kGround, {});
    solidBox(*floor, {0, -0.1f, 0}, {40, 0.2f, 40}, kFloorBounciness, 0.5f);
}

eng::GameObject* createMatchCamera(eng::Scene& scene) {
    eng::GameObject* holder = createTagged(scene, "CameraHolder", tags::kCameraHolder, {});
    eng::GameObject* cam = createTagged(scene, "Main Camera", tags::kMainCamera, kCameraPosition);
    cam->transform().setParent(&holder->transform(), true);
    cam->transform().setLocalEulerAngles({kCameraPitchDegrees, 0, 0});
    auto* camera = cam->addComponent<eng::Camera>();
    camera->setFieldOfView(kCameraFieldOfView);
    camera->setNearClipPlane(0.05f);
    camera->setFarClipPlane(120.0f);
    // The ears: without a listener the mixer plays every sound at gain 0.
    cam->addComponent<eng::AudioListener>();
    return cam;
}

void addStadiumSound(eng::GameObject& go, StadiumMusic music) {
    const auto crowdClip = eng::Resources::loadShared<eng::AudioClip>("Sounds/CrowdAmbience");
    const auto musicClip = eng::Resources::loadShared<eng::AudioClip>(
        music == StadiumMusic::Match ? "Sounds/Music_Match" : "Sounds/Music_Practice");
    auto* crowd = go.addComponent<eng::AudioSource>();
    crowd->setClip(crowdClip);
    crowd->setLoop(true);
    auto* tune = go.addComponent<eng::AudioSource>();
    tune->setPlayOnAwake(false);
    MusicCrossfade* fade = music == StadiumMusic::Match
                               ? static_cast<MusicCrossfade*>(go.addComponent<OSSoundManager>())
                               : go.addComponent<WUSoundManager>();
    fade->audiosource = {crowd, tune};
    fade->audioclips = {crowdClip, musicClip};
}

eng::GameObject* createStadiumSound(eng::Scene& scene, StadiumMusic music) {
    eng::GameObject* go = scene.createGameObject(kStadiumSound);
    addStadiumSound(*go, music);
    return go;
}

What_Scene_Is_This* createSceneKindMarker(eng::Scene& scene) {
    return createTagged(scene, "What_Scene", tags::kWhatScene, {})->addComponent<What_Scene_Is_This>();
}

void createDepthMarkers(eng::Scene& scene) {
    // Distances from "Empty_Centre" split the space behind the player's end into the bands of
    // the invisible blocks: 0.3 m fore-front, 0.75 m front, 1.15 m back (see the paddle holder).
    const float y = 1.156f;
    createTagged(scene, "Empty_Centre", tags::kEmptyCentre, {0, y, -1.2f});
    createTagged(scene, "Empty_ForeFront", tags::kEmptyForeFront, {0, y, -1.5f});
    createTagged(scene, "Empty_Front", tags::kEmptyFront, {0, y, -1.95f});
    createTagged(scene, "Empty_Back", tags::kEmptyBack, {0, y, -2.35f});
}

}  // namespace scenes::pieces
