// "PracticeMenus": the home menu's lesson menu and quest panel in a scene of their own, for
// checks and pictures of them (the home menu builds the same pieces). The lesson menu is open.
#include "engine/audio/AudioListener.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/practice/LessonNames.h"
#include "game/profile/Player.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/PracticeMenuPieces.h"

namespace {

void buildPracticeMenus(eng::Scene& scene) {
    using namespace scenes::pieces;
    createCourt(scene);
    eng::GameObject* camera = createMatchCamera(scene);
    if (!camera->getComponent<eng::AudioListener>()) camera->addComponent<eng::AudioListener>();
    createTagged(scene, "Saving", tags::kSaving, {})->addComponent<Player>();
    buildQuestPanel(scene);
    buildLessonMenu(scene)->getComponent<eng::Canvas>()->setEnabled(true);
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kPracticeMenus, buildPracticeMenus);
