/*
 * Adapts rally objects for practice scenes and adds the small pieces those scenes need: a follower
 * camera, a tips button, a touch reminder and a pause button. The paddle conversion reads its
 * settings from the rally components it stands down, so the rally paddle must be complete before
 * it runs. Most objects are found by tag, and much of the result is again reached by tag, so the
 * tags act as the link between the pieces. The pause function first prepares the named objects
 * that the shared pause menu looks for and then calls it.
 */
#include "scenes/pieces/PracticePieces.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/camera/AutoCam.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/player/BatMeLocation.h"
#include "game/player/BatMe_Sound_P.h"
#include "game/player/BatMe_Trigger_III_P.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/freeze.h"
#include "game/practice/MannuallyTurnOffInstructions.h"
#include "game/practice/colourChangeTiips.h"
#include "game/rally/SecondaryCollisionDetection_P.h"
#include "game/rally/SecondaryCollisionDetection_WL.h"
#include "scenes/pieces/PausePieces.h"
#include "scenes/pieces/PracticeUi.h"

namespace scenes::pieces {

// Switches the rally components off instead of removing them, because their block list, collider
// and layer masks are copied into the practice components afterwards. The paddle must carry both
// rally components; they are used without a null test.
void makePracticePaddle(eng::Scene& scene, eng::GameObject& holder) {
    eng::GameObject* bat = scene.findWithTag(tags::kPlayerBat);
    auto* rallySwept = bat->getComponent<SecondaryCollisionDetection_WL>();
    auto* rally = bat->getComponent<BatMe_Trigger_III_WL>();
    // The trigger is stopped by its own flag while the swept test is disabled as a component; both
    // must be off, or rally and practice logic would act on the same ball.
    rally->isAllowedToTrigger = false;
    rallySwept->setEnabled(false);

    auto* practice = bat->addComponent<BatMe_Trigger_III_P>();
    practice->BatMe = bat;
    practice->invisibleBlocks = rally->invisibleBlocks;
    auto* swept = bat->addComponent<SecondaryCollisionDetection_P>();
    // Collider, masks and blocks are taken over unchanged, so the practice test works with the
    // same geometry as the rally test. A mask added to the rally component has to be copied here
    // too.
    swept->batsCollider = rallySwept->batsCollider;
    swept->layermaskRight = rallySwept->layermaskRight;
    swept->layermaskLeft = rallySwept->layermaskLeft;
    swept->layermaskRightFront = rallySwept->layermaskRightFront;
    swept->layermaskLeftFront = rallySwept->layermaskLeftFront;
    swept->layermaskFF = rallySwept->layermaskFF;
    swept->invisibleBlocks = rallySwept->invisibleBlocks;
    for (auto& block : rallySwept->invisibleBlocks) {
        // Each block needs a rally trigger of its own, which is stood down just like the paddle's
        // before the practice one is added.
        block->getComponent<BatMe_Trigger_III_WL>()->isAllowedToTrigger = false;
        auto* t = block->addComponent<BatMe_Trigger_III_P>();
        // Points at the paddle, not at the block that carries the component.
        t->BatMe = bat;
        t->isAllowedToTrigger = false;  // armed by the swept test only
        t->invisibleBlocks = rally->invisibleBlocks;
    }
    auto* sound = bat->addComponent<BatMe_Sound_P>();
    // Reuses the audio source already on the paddle; no new one is created.
    sound->PongSound = bat->getComponent<eng::AudioSource>();
    sound->_BatMeLocation = holder.getComponent<BatMeLocation>();
    // The switches are optional: a scene without them skips this step.
    if (eng::GameObject* modes = scene.find("CourtModes")) modes->setActive(false);
}

void createPracticeCamera(eng::Scene& scene, bool autoCamEnabled) {
    eng::GameObject* holder = scene.findWithTag(tags::kCameraHolder);
    auto* autoCam = holder->addComponent<AutoCam>();
    // Set straight after the component is added, so the caller's choice replaces whatever state it
    // starts with.
    autoCam->setEnabled(autoCamEnabled);
    // If the scene has a ball null manager, it is told about the new follower; without one the
    // camera is still set up.
    if (eng::GameObject* nullManager = scene.findWithTag(tags::kBallNullManager))
        nullManager->getComponent<Ball_Checker_If_Null>()->_AutoCam = autoCam;
    eng::GameObject* cam = scene.findWithTag(tags::kMainCamera);
    // Added only when missing, so calling this on a camera that already has a listener does not
    // give it a second one.
    if (!cam->getComponent<eng::AudioListener>()) cam->addComponent<eng::AudioListener>();
}

eng::Button* createTipsButton(eng::Transform& parent, int color) {
    eng::Button* button = ui::button(parent, "ButtonTips", {-860, 340}, {110, 110}, "Tips", "Sprites/Button_Green", 30);
    eng::GameObject& go = button->gameObject();
    go.setTag(tags::kButtonTips);
    ui::sound(go, "Sounds/ButtonClick");
    auto* colours = go.addComponent<colourChangeTiips>();
    colours->Color = color;
    // States 1 and 3 start green and any other value grey, taken from the component's own colours.
    // The image is set here because storing the state alone does not colour it.
    go.getComponent<eng::Image>()->color = color == 1 || color == 3 ? colours->_green : colours->_grey;
    auto* instructions = go.addComponent<MannuallyTurnOffInstructions>();
    instructions->_colourChangeTips_Script = colours;
    // The colour state is registered to change before the instructions are switched. The second
    // component holds a pointer to the first, so swapping the two calls would let it run against
    // the previous state.
    button->onClick.addCall(colours, "ColorChange");
    button->onClick.addCall(instructions, "mannuallyTurnOffInstructions");
    return button;
}

// Hides the picture and its text by disabling those components; the objects themselves stay active
// and keep their tags. Neither takes pointer hits, so the reminder does not block touches beneath
// it.
void createTouchReminder(eng::Transform& parent) {
    eng::Image* reminder = ui::image(parent, "Reminder", {300, -250}, {160, 160}, "Sprites/TouchRipple");
    reminder->gameObject().setTag(tags::kReminder);
    reminder->raycastTarget = false;
    reminder->setEnabled(false);
    eng::Text* text = ui::text(parent, "ReminderText", {300, -360}, {900, 60}, 40, "Touch the screen to hold the paddle");
    text->gameObject().setTag(tags::kReminderText);
    text->raycastTarget = false;
    text->setEnabled(false);
}

// Creates everything the shared menu looks up before calling it: an empty "PauseMenu" element and
// a "GameSpeed" object. The paddle holder is the third thing it requires and has to come from the
// caller's scene.
eng::Button* createPracticePause(eng::Scene& scene, eng::Vec2 at, bool practiceClock) {
    eng::Canvas* canvas = ui::canvas("PauseCanvas", 30);
    canvas->gameObject().setTag(tags::kPauseCanvas);
    eng::Button* pause = ui::button(canvas->gameObject().transform(), "BtnPause", at, {110, 110}, "", "Sprites/Icon_Pause");
    // The menu has no control modes here: only Resume and Home.
    eng::ui::createElement("PauseMenu", canvas->gameObject().transform(), {}, {900, 600});
    // Found by name inside createPauseMenu, which logs an error and builds nothing if it is
    // absent.
    scene.createGameObject("GameSpeed")->addComponent<freeze>();
    // Over the lesson's tips button and HUD; the start banner and results never show with it.
    createPauseMenu(scene, *pause, 32, practiceClock);
    return pause;
}

}  // namespace scenes::pieces
