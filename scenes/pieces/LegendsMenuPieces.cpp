#include "scenes/pieces/LegendsMenuPieces.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/match/LegendsImageHolder.h"
#include "game/match/LegendsLadder.h"
#include "game/match/LegendsLockUnlock.h"
#include "game/match/LengendsLoadScene.h"
#include "game/match/LockedNoGoLegends.h"
#include "game/match/OpponentChoice.h"
#include "game/match/PanelLegends.h"
#include "game/match/SaveLegendsVariable.h"
#include "game/profile/Player.h"
#include "game/ui/BackButtonExitMenu.h"
#include "game/ui/BackKeyChain.h"
#include "game/ui/SceneChange3.h"
#include "game/ui/SceneLoading.h"
#include "game/ui/Text_Colour_Change_With_Lock.h"
#include "scenes/pieces/LegendPieces.h"
#include "scenes/pieces/LockedMessage.h"
#include "scenes/pieces/MenuPieces.h"
#include "scenes/pieces/UiBuilders.h"
#include "scenes/pieces/UiElements.h"

namespace scenes::pieces {

namespace {

/// Seconds between a start press and the load: the fade's length.
constexpr float kFadeSeconds = 0.6f;

/// The description panel over the chooser, opened by the "?" button; returns its close button.
eng::Button* createDescriptionPanel(eng::Transform& ui, eng::GameObject& holder, OpponentChoice& chooser) {
    const eng::Color panelColour = eng::Color::rgb8(20, 28, 52, 245);
    eng::Image* panel = image(ui, "PanelLegendsInfo", {0, 0}, {1100, 620}, "Sprites/Panel", panelColour);
    // The panel's picture lets a fifth of what is under it through; a second layer keeps the
    // chooser's portrait, name and lock from showing round the words.
    image(panel->transform(), "Backing", {}, {1100, 620}, "Sprites/Panel", panelColour)->raycastTarget = false;
    auto* info = holder.addComponent<PanelLegends>();
    info->panel = &panel->gameObject();
    info->chooser = &chooser;
    info->title = text(panel->transform(), "Title", {0, 200}, {1000, 100}, 64, "");
    eng::Text* about = text(panel->transform(), "Description", {0, 10}, {960, 260}, 40, "");
    info->description = about;
    eng::Button* close = captionButton(panel->transform(), "BttnInfoClose", {0, -220}, {360, 110}, "OK", "Sprites/Button_Blue");
    close->onClick.addCall(info, "offPanelLegends");
    eng::Button* open = captionButton(ui, "BttnLegendsInfo", {400, 290}, {100, 100}, "?", "Sprites/Button_Purple", 64);
    open->onClick.addCall(info, "onPanelLegends");
    panel->gameObject().setActive(false);
    return close;
}

}  // namespace

LegendsMenu createLegendsMenu(eng::Scene& scene, eng::Animator* fade) {
    LegendsMenu menu;
    eng::GameObject* canvas = eng::ui::createCanvas(objects::kLegendsCanvas, 6);
    menu.canvas = canvas;
    eng::Transform& ui = canvas->transform();
    // Over the whole screen, however wide: the home page must not show beside the ladder.
    uib::fullScreen(ui, "Backdrop", "Sprites/White", eng::Color::rgb8(6, 10, 24, 248));
    text(ui, "Title", {0, 440}, {1000, 120}, 90, "LEGENDS");
    image(ui, "Card", {0, 40}, {1000, 640}, "Sprites/Panel", eng::Color::rgb8(40, 52, 90));

    // The chooser with the chosen opponent's name, picture and lock.
    auto* chooser = canvas->addComponent<OpponentChoice>();
    menu.chooser = chooser;
    chooser->_playerScript = scene.findWithTag(tags::kSaving)->getComponent<Player>();
    eng::Text* name = text(ui, objects::kLegendsName, {0, -180}, {900, 100}, 66, "");
    chooser->_thisOppoText = name;

    eng::Image* portrait = image(ui, "LegendPortrait", {0, 90}, {340, 340}, legendPortrait(0).c_str());
    auto* pictures = portrait->gameObject().addComponent<LegendsImageHolder>();
    for (int i = 0; i < legends::kLegends; ++i) pictures->LegendsSprites[static_cast<size_t>(i)] = eng::Resources::load<eng::Sprite>(legendPortrait(i));
    pictures->_OpponentChoiceScript = chooser;

    eng::Image* lockImage = image(ui, "LockPicture", {150, -50}, {110, 110}, "Sprites/Icon_Lock");
    lockImage->raycastTarget = false;
    auto* lock = lockImage->gameObject().addComponent<LegendsLockUnlock>();
    lock->Locking = lockImage;
    lock->lockUnlock = {eng::Resources::load<eng::Sprite>("Sprites/Icon_Lock"), eng::Resources::load<eng::Sprite>("Sprites/Icon_Unlock")};
    chooser->_LegendsLockUnlockScript = lock;

    eng::Button* left = captionButton(ui, objects::kLegendsLeft, {-380, 90}, {130, 170}, "<", "Sprites/Button_Grey", 90);
    left->onClick.addCall(chooser, "leftButtonLesson");
    eng::Button* right = captionButton(ui, objects::kLegendsRight, {380, 90}, {130, 170}, ">", "Sprites/Button_Grey", 90);
    right->onClick.addCall(chooser, "rightButtonLesson");

    // Start: only for a playable opponent; the choice is remembered for the next visit.
    eng::Button* start = captionButton(ui, objects::kLegendsStart, {-170, -340}, {420, 130}, "Play", "Sprites/Button_Green");
    menu.start = start;
    auto* gate = start->gameObject().addComponent<LockedNoGoLegends>();
    gate->_playerScript = chooser->_playerScript;
    gate->_OpponentChoiceScript = chooser;
    gate->_LegendsLockUnlockScript = lock;
    auto* remember = start->gameObject().addComponent<SaveLegendsVariable>();
    remember->OpponentChoiceScript = chooser;
    start->onClick.addCall(remember, "savingLegendsVariable");
    auto* load = start->gameObject().addComponent<SceneChange3>();
    load->opponentNumber = [chooser] { return chooser->OppoNo; };
    load->_FadeAnimator = fade;
    // Long enough for the fade to cover the change.
    load->loadDelay = fade ? kFadeSeconds : 0.0f;
    start->onClick.addCall(load, "LoadScene");
    // A tap on a locked rung's start says why nothing happens.
    auto* locked = start->gameObject().addComponent<Text_Colour_Change_With_Lock_2>();
    locked->_playerScript = chooser->_playerScript;
    locked->_OpponentChoiceScript = chooser;
    locked->_ButtonText = name;
    locked->LockedMsg = &lockedMessage(ui, "LockedMsg", {0, 90}, "Locked: beat the legend before this one.");

    // The next unbeaten legend, straight away.
    eng::Button* next = captionButton(ui, objects::kLegendsNext, {260, -340}, {380, 130}, "Next legend", "Sprites/Button_Orange", 40);
    auto* loader = next->gameObject().addComponent<LengendsLoadScene>();
    loader->loadDelay = fade ? kFadeSeconds : 0.0f;
    next->onClick.addListener([fade] { sceneflow::fade(fade, animparams::kFadeToBlack); });
    next->onClick.addCall(loader, "LoadScene");

    eng::Button* infoClose = createDescriptionPanel(ui, *canvas, *chooser);

    eng::Button* close = captionButton(ui, "BttnLegendsClose", {-760, 440}, {220, 100}, "Back", "Sprites/Button_Blue");
    close->onClick.addListener([canvas] { canvas->setActive(false); });
    menu.close = close;
    // The device's back key: the description first, then the ladder.
    canvas->addComponent<BackKeyChain>()->buttons = {infoClose, close};
    canvas->setActive(false);
    return menu;
}

LegendsMenu createLegendsMenu(eng::Scene& scene, const HomeMenu& home) {
    LegendsMenu menu = createLegendsMenu(scene, home.fade);
    // The home page's fan mail would sit over the ladder's own buttons: it waits until the ladder closes.
    eng::GameObject* fanLetter = scene.find("FanLetterCanvas", true);
    const eng::Ref<eng::Canvas> fanMail = fanLetter ? fanLetter->getComponent<eng::Canvas>() : nullptr;
    if (eng::GameObject* open = scene.find("ButtonLegends", true)) {
        eng::Button* button = open->getComponent<eng::Button>();
        button->onClick.addCall(home.backKey, "turnHomeStateToFalse");
        button->onClick.addListener([fanMail] {
            if (eng::Canvas* c = fanMail.get()) c->setEnabled(false);
        });
    }
    menu.close->onClick.addCall(home.backKey, "turnHomeStateToTrue");
    menu.close->onClick.addListener([fanMail] {
        if (eng::Canvas* c = fanMail.get()) c->setEnabled(true);
    });
    return menu;
}

}  // namespace scenes::pieces
