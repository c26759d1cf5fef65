/*
 * Builds the paddle shop as two canvases, a 2D list and a 3D shelf with its own camera, and joins
 * them with button callbacks. buildShop makes the list first, then the buy and confirmation panels
 * that complete the list's buttons, then the shelf, its touch controls and the try-out, and last
 * puts everything into the requested starting view. From there clicks lead from the list to buying
 * or equipping, from the list to the shelf, and from the shelf to the try-out and back.
 * createMenuEconomy sets up the surrounding court and economy objects and ends by calling
 * buildShop. openShop needs no handles, since it finds the canvases by name and the main camera by
 * tag.
 */
#include "scenes/pieces/ShopPieces.h"

#include <array>
#include <string>
#include <type_traits>

#include "assets/Models.h"
#include "assets/Shop.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/camera/CameraLerpSHop.h"
#include "game/camera/PanCamOut_II.h"
#include "game/camera/PanSecondCamLeftAndRight.h"
#include "game/camera/ShopCameraPoses.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/PaddleModelFromSaving.h"
#include "game/practice/BallLaunchEmpty_FH_E.h"
#include "game/profile/AwakeShelfPosSaved.h"
#include "game/profile/BuyPaddleBGSelection.h"
#include "game/profile/BuyPriceCaption.h"
#include "game/profile/CheckLockStatusVUV.h"
#include "game/profile/CheckLockStatusZIZ.h"
#include "game/profile/CheckingLockStatusVAV.h"
#include "game/profile/CheckingLockingStatus.h"
#include "game/profile/CheckingLockingStatus2.h"
#include "game/profile/ChgImageBuyPanelInt.h"
#include "game/profile/ConfirmYesResponse.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/EnoughCashToInteract.h"
#include "game/profile/EnoughCookiesToInteact.h"
#include "game/profile/PaddleBttn.h"
#include "game/profile/PaddleChoiceDisplay.h"
#include "game/profile/PaddlePriceLabel.h"
#include "game/profile/SelectedWhichPaddle.h"
#include "game/profile/ShelfItem.h"
#include "game/profile/ShopCatalogue.h"
#include "game/profile/SurrounderSelectionManager.h"
#include "game/profile/SwitchToShopping.h"
#include "game/profile/SwitchToTrying.h"
#include "game/profile/TouchControlsShop_II.h"
#include "game/profile/TryOutFeeder.h"
#include "game/profile/UnlockedSprite.h"
#include "game/profile/UpdatingCookiesValue.h"
#include "game/profile/clickedWhichBuyOption.h"
#include "game/profile/turnShopTouchControlsBackOn.h"
#include "game/profile/updatingCashValue.h"
#include "game/ui/BackKeyChain.h"
#include "game/ui/ShopTexts.h"
#include "scenes/AssetResources.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/EconomyPieces.h"
#include "scenes/pieces/RallyPieces.h"
#include "scenes/pieces/StrokePieces.h"
#include "scenes/pieces/UiPieces.h"
#include "scenes/templates/BallTemplate.h"

namespace scenes::pieces {

namespace {

// The shelf canvas is created under this name and later found again by it in setCanvasShown, so
// both uses must share the constant.
constexpr const char* kShelfCanvas = "ShelfCanvas";
const eng::Color kPanelColor = eng::Color::rgb8(24, 32, 58, 235);

// The id is cast straight to the asset enum, so the enum's values must follow the shop's ids,
// which start at 1. The style's name serves both as the caption on the list's button and as the
// end of the sprite path, so renaming a style also changes which sprite is loaded.
std::string paddleName(int id) { return std::string(assets::paddleStyle(static_cast<assets::PaddleKind>(id)).name); }
std::string paddleSpritePath(int id) { return "Sprites/Paddle_" + paddleName(id); }
const eng::Sprite* paddleSprite(int id) { return eng::Resources::load<eng::Sprite>(paddleSpritePath(id)); }

// Looks the canvas up by name on each call and does nothing when the object or its Canvas is
// missing. It switches the Canvas component alone and leaves the object active, which lets
// openShop send a message to the list's canvas object whether or not it was showing.
void setCanvasShown(const char* name, bool shown) {
    eng::GameObject* go = eng::GameObject::find(name);
    if (auto* canvas = go ? go->getComponent<eng::Canvas>() : nullptr) canvas->setEnabled(shown);
}

// The per-paddle selection operations of `SelectedWhichPaddle`, by paddle id - 1.
constexpr std::array<const char*, 6> kSelectOps = {"selectedBaseRacket", "selectedRevolver", "selectedLotusPink",
                                                   "selectedVAV",        "selectedZIZ",      "selectedVUV"};

// Handles passed from createPaddleList to createBuyPanels and buildShop while the shop is being
// built. The two panels stay null until createBuyPanels fills them in. The buttons are indexed by
// paddle id - 1, so paddle 4 is buttons[3].
struct ListParts {
    eng::GameObject* scrollView;
    eng::GameObject* returnButton;
    eng::GameObject* buyPanel;
    eng::GameObject* confirmPanel;
    PaddleChoiceDisplay* display;
    std::array<PaddleBttn*, 6> buttons;
};

/// The six paddle buttons, the chosen-paddle display and the rings, with the lock checkers.
ListParts createPaddleList(eng::GameObject& canvas) {
    ListParts parts{};
    eng::Transform& root = canvas.transform();
    image(root, "ShopBackdrop", {0, -40}, {1800, 900}, "Sprites/Panel", kPanelColor);
    text(root, "ShopTitle", {0, 440}, {900, 90}, 64, localised::pick(shoptexts::kPaddleShop));

    // This must sit on the canvas object itself, because createBuyPanels fetches it from there
    // again for the confirmation's response.
    auto* selected = canvas.addComponent<SelectedWhichPaddle>();
    eng::Image* chosen = image(root, "ChosenPaddle", {-700, 20}, {230, 306}, paddleSpritePath(1).c_str());
    chosen->preserveAspect = true;
    auto* display = chosen->gameObject().addComponent<PaddleChoiceDisplay>();
    parts.display = display;
    // Slot 0 holds paddle 1 here, unlike the buy panel's sprites, where slot 0 holds paddle 2.
    for (int id = 1; id <= shopcatalogue::kPaddleCount; ++id) display->paddleSprites[static_cast<size_t>(id - 1)] = paddleSprite(id);
    text(root, "ChosenLabel", {-700, -190}, {300, 60}, 40, localised::pick(shoptexts::kEquipped));

    eng::GameObject* scroll = eng::ui::createElement("ScrollView", root, {160, -20}, {1300, 780});
    parts.scrollView = scroll;
    parts.returnButton = &ui::button(root, "BttnShopReturn", {-760, 440}, {240, 90}, localised::pick(shoptexts::kBack),
                                     "Sprites/Button_Grey")
                              ->gameObject();

    std::array<eng::Ref<eng::GameObject>, 6> rings{};
    auto* surround = scroll->addComponent<SurrounderSelectionManager>();
    // The arrays filled by this loop have six entries, so kPaddleCount has to be six. A larger
    // count would write past their ends, and a smaller one would leave null buttons that the loops
    // further down dereference.
    for (int id = 1; id <= shopcatalogue::kPaddleCount; ++id) {
        const int i = id - 1;
        // A grid of three columns, 430 apart, and rows 390 apart, starting at the top left. Paddle
        // 5 has i = 4, which gives column 1 and row 1, and so the position (0, -200).
        const eng::Vec2 at{-430.0f + 430.0f * static_cast<float>(i % 3), 190.0f - 390.0f * static_cast<float>(i / 3)};
        const std::string n = std::to_string(id);
        eng::Image* ring = image(scroll->transform(), ("Ring" + n).c_str(), at, {380, 370}, "Sprites/Glow",
                                     eng::Color::rgb8(255, 210, 80));
        // The ring is wider than the button, 380 against 330, and sticks out by 25 units on the
        // left and right. Leaving it out of raycasts keeps this rim from catching taps.
        ring->raycastTarget = false;
        rings[static_cast<size_t>(i)] = &ring->gameObject();
        eng::Button* b = ui::button(scroll->transform(), ("PaddleBttn" + n).c_str(), at, {330, 330}, "", "Sprites/Panel", 32);
        b->gameObject().getComponent<eng::Image>()->color = eng::Color::rgb8(60, 70, 110);
        eng::Image* picture = image(b->transform(), "Picture", {0, 30}, {170, 226}, paddleSpritePath(id).c_str());
        picture->raycastTarget = false;
        text(b->transform(), "Name", {0, -106}, {320, 46}, 34, paddleName(id));
        // Below the name; a long translation shrinks rather than wrapping onto it.
        const std::string owned = localised::pick(shoptexts::kOwned);
        // Paddle 1 gets the owned text as its price. The others list both prices, cash first, then
        // a slash, then cookies.
        const std::string priced =
            id == 1
                ? owned
                : std::to_string(shopcatalogue::cashPrice(id)) + " " + localised::pick(shoptexts::kCashPrice) + " / " +
                      std::to_string(shopcatalogue::cookiesPrice(id)) + " " + localised::pick(shoptexts::kCookiesPrice);
        eng::Text* price = text(b->transform(), "Price", {0, -146}, {326, 34}, 22, priced);
        price->bestFit = true;
        price->minSize = 12;
        price->maxSize = 22;

        auto* button = b->gameObject().addComponent<PaddleBttn>();
        auto* priceLabel = price->gameObject().addComponent<PaddlePriceLabel>();
        // The label gets both wordings ready-made and a link to the button that carries the lock
        // state. For paddle 1 the two wordings are the same, so it reads as owned in either state.
        priceLabel->paddleButton = button;
        priceLabel->label = price;
        priceLabel->price = priced;
        priceLabel->owned = owned;
        // Paddle 1 alone starts unlocked. The others start locked, and each is handed to its own
        // checker at the end of this function.
        button->Locked = id != 1;
        button->_paddleChoiceDisplayScript = display;
        button->scrollView = scroll;
        button->returnBttn = parts.returnButton;
        button->_selectedWhichPaddleScript = selected;
        parts.buttons[static_cast<size_t>(i)] = button;
        // This is the first call on the button's onClick; createBuyPanels appends the rest later.
        // The operation is named by a string, so kSelectOps has to match the names that
        // SelectedWhichPaddle answers to.
        b->onClick.addCall(selected, kSelectOps[static_cast<size_t>(i)]);
        // Paddle 1 is not for sale, so it has neither a lock picture nor a ChgImageBuyPanelInt.
        // Code that fetches that component from the buttons therefore has to accept null.
        if (id > 1) {
            eng::Image* lock = image(b->transform(), "Lock", {120, 120}, {70, 70}, "Sprites/Icon_Lock");
            lock->raycastTarget = false;
            auto* lockPicture = lock->gameObject().addComponent<UnlockedSprite>();
            lockPicture->_paddleBttnScript = button;
            lockPicture->LockSprites = {eng::Resources::load<eng::Sprite>("Sprites/Icon_Lock"),
                                        eng::Resources::load<eng::Sprite>("Sprites/Icon_Unlock")};
            b->gameObject().addComponent<ChgImageBuyPanelInt>()->givenPaddleIDInt = id;
        }
    }
    // Handed out only after the loop, because each button receives all six rings and not just its
    // own. Inside the loop the later entries would still be empty.
    surround->Surrounders = rings;
    for (PaddleBttn* b : parts.buttons) b->Surrounder = rings;

    // The checkers sit on the canvas object, the one to which openShop sends "LockCheck". Which
    // paddle belongs to which index is fixed here, in kSelectOps and in the lock fields of
    // ConfirmYesResponse: index 3 is VAV in all three. Reordering the paddles means changing them
    // together.
    canvas.addComponent<CheckingLockingStatus>()->LockBool = parts.buttons[1];
    canvas.addComponent<CheckingLockingStatus2>()->LockBool = parts.buttons[2];
    canvas.addComponent<CheckingLockStatusVAV>()->LockBool = parts.buttons[3];
    canvas.addComponent<CheckLockStatusZIZ>()->LockBool = parts.buttons[4];
    canvas.addComponent<CheckLockStatusVUV>()->LockBool = parts.buttons[5];
    return parts;
}

/// A buy button that is only interactable when the balance suffices, with the transparent
/// cover shown over it otherwise.
template <class Enough>
Enough* buyButton(eng::Transform& panel, const char* name, eng::Vec2 at, const char* caption, const char* sprite,
                  eng::GameObject& buyPanel, BuyPaddleBGSelection* selection) {
    // Enough is EnoughCashToInteract or EnoughCookiesToInteact. A further currency's type would
    // need the same BuyForPanel, PaddleSelectionScript and InvisibleHolderBttn fields to compile
    // here.
    eng::Button* b = ui::button(panel, name, at, {420, 130}, caption, sprite, 40);
    auto* price = b->gameObject().template addComponent<BuyPriceCaption>();
    price->selection = selection;
    price->label = b->gameObject().template getComponentInChildren<eng::Text>();
    price->word = caption;
    // The currency follows from the template argument, so the caption and the balance check on one
    // button cannot be set to different currencies.
    price->cash = std::is_same_v<Enough, EnoughCashToInteract>;
    auto* enough = b->gameObject().template addComponent<Enough>();
    enough->BuyForPanel = &buyPanel;
    enough->PaddleSelectionScript = selection;
    // The cover has the button's exact place and size and is added to the same panel after it. Its
    // alpha of 0 keeps it invisible, and unlike the decorative pictures it keeps its raycast
    // setting, since it is there to lie in the way of taps.
    eng::Image* cover = image(panel, (std::string(name) + "Cover").c_str(), at, {420, 130}, "Sprites/White", eng::Color{0, 0, 0, 0});
    enough->InvisibleHolderBttn = &cover->gameObject();
    return enough;
}

// Needs the finished list from createPaddleList: it writes the two panels into it, gives each
// paddle button its buy panel, and appends the remaining click calls. Both panels are left
// inactive at the end.
void createBuyPanels(eng::GameObject& canvas, ListParts& list) {
    eng::Transform& root = canvas.transform();
    eng::Image* panel = image(root, "BuyPanel", {160, -20}, {1100, 760}, "Sprites/Panel", eng::Color::rgb8(40, 52, 90, 250));
    eng::GameObject& buyPanel = panel->gameObject();
    list.buyPanel = &buyPanel;
    text(panel->transform(), "BuyTitle", {0, 320}, {900, 80}, 56, localised::pick(shoptexts::kBuyThisPaddle));
    eng::Image* bg = image(panel->transform(), "BuyPaddleBG", {0, 80}, {240, 320}, paddleSpritePath(2).c_str());
    bg->preserveAspect = true;
    auto* selection = buyPanel.addComponent<BuyPaddleBGSelection>();
    selection->BGImage = bg;
    // Paddle 1 is never shown in the buy panel, so the slots start at paddle 2: id 2 goes to slot
    // 0 and id 6 to slot 4.
    for (int id = 2; id <= shopcatalogue::kPaddleCount; ++id) selection->sprite[static_cast<size_t>(id - 2)] = paddleSprite(id);
    for (PaddleBttn* b : list.buttons) {
        b->buyPanel = &buyPanel;
        if (auto* chg = b->gameObject().getComponent<ChgImageBuyPanelInt>()) chg->_scriptBuyPaddleSelection = selection;
    }

    auto* option = buyPanel.addComponent<clickedWhichBuyOption>();
    auto* cash =
        buyButton<EnoughCashToInteract>(panel->transform(), "BttnBuyCash", {-240, -180},
                                        localised::pick(shoptexts::kCash), "Sprites/Button_Green", buyPanel, selection);
    auto* cookies = buyButton<EnoughCookiesToInteact>(panel->transform(), "BttnBuyCookies", {240, -180},
                                                      localised::pick(shoptexts::kCookies), "Sprites/Button_Orange",
                                                      buyPanel, selection);
    eng::Button* cancel = ui::button(panel->transform(), "BttnBuyCancel", {0, -320}, {300, 90},
                                     localised::pick(shoptexts::kCancel), "Sprites/Button_Grey");

    // The confirmation over the buy panel.
    eng::Image* confirm = image(root, "ConfirmPanel", {160, -20}, {800, 420}, "Sprites/Panel", eng::Color::rgb8(20, 26, 46, 250));
    list.confirmPanel = &confirm->gameObject();
    text(confirm->transform(), "ConfirmText", {0, 100}, {760, 100}, 52, localised::pick(shoptexts::kBuyQuestion));
    eng::Button* yes = ui::button(confirm->transform(), "BttnYes", {-180, -90}, {300, 120},
                                  localised::pick(shoptexts::kYes), "Sprites/Button_Green");
    eng::Button* no = ui::button(confirm->transform(), "BttnNo", {180, -90}, {300, 120},
                                 localised::pick(shoptexts::kNo), "Sprites/Button_Red");

    // The click handlers outlive this function and the caller's ListParts, so they capture these
    // references by value and test each one before using it.
    const eng::Ref<eng::GameObject> scroll = list.scrollView, back = list.returnButton, buy = &buyPanel, conf = list.confirmPanel;
    // Shared by Cancel and No. Answering No therefore goes all the way back to the list, not to
    // the buy panel underneath, and brings back both the scroll view and the shop's return button.
    const auto backToList = [scroll, back, buy, conf] {
        for (const auto& hide : {buy, conf})
            if (hide) hide->setActive(false);
        for (const auto& show : {scroll, back})
            if (show) show->setActive(true);
    };
    // The chosen currency is registered ahead of the listener that opens the confirmation. The
    // response to Yes holds the same option object and can read from it which of the two buttons
    // was pressed.
    cash->gameObject().getComponent<eng::Button>()->onClick.addCall(option, "clickedCash");
    cookies->gameObject().getComponent<eng::Button>()->onClick.addCall(option, "clickedCookies");
    for (eng::Button* b : {cash->gameObject().getComponent<eng::Button>(), cookies->gameObject().getComponent<eng::Button>()})
        b->onClick.addListener([conf] {
            if (conf) conf->setActive(true);
        });
    cancel->onClick.addListener(backToList);
    no->onClick.addListener(backToList);

    auto* yesResponse = yes->gameObject().addComponent<ConfirmYesResponse>();
    yesResponse->_selectedWhichPadddleScript = canvas.getComponent<SelectedWhichPaddle>();
    yesResponse->_paddleChoiceDisplayScript = list.display;
    yesResponse->BttnNo = no;
    yesResponse->RevolverLock = list.buttons[1];
    yesResponse->LotusPinkLock = list.buttons[2];
    yesResponse->VAVLock = list.buttons[3];
    yesResponse->ZIZLock = list.buttons[4];
    yesResponse->VUVLock = list.buttons[5];
    yesResponse->_clickedWhichBuyOptionScript = option;
    // The balance texts are looked up once, while the shop is being built, so they must already be
    // in the scene. If one is missing, its field simply keeps its default.
    if (eng::GameObject* t = eng::GameObject::findWithTag(tags::kTextCash)) yesResponse->_updatingCashValueScript = t->getComponent<updatingCashValue>();
    if (eng::GameObject* t = eng::GameObject::findWithTag(tags::kTextCookies))
        yesResponse->_updatingCookiesValueScript = t->getComponent<UpdatingCookiesValue>();
    yes->onClick.addCall(yesResponse, "confirmYesResponse");

    // Every paddle button: select, tell the buy panel which paddle, show its picture, equip or buy.
    for (PaddleBttn* b : list.buttons) {
        eng::Button* button = b->gameObject().getComponent<eng::Button>();
        // The new paddle id is passed on before the picture is refreshed, so that ChangeBGSprite
        // works with the paddle just clicked, and the button's own reaction comes last. Paddle 1
        // has no id to pass and skips the first step.
        if (auto* chg = b->gameObject().getComponent<ChgImageBuyPanelInt>()) button->onClick.addCall(chg, "ChangeInt");
        button->onClick.addCall(selection, "ChangeBGSprite");
        button->onClick.addCall(b, "reactionOnClick");
    }
    buyPanel.setActive(false);
    list.confirmPanel->setActive(false);
}

/// The shelf and its sixteen items: the six paddles on the upper board, ten display balls below.
std::vector<eng::Ref<eng::Collider>> createShelf(eng::Scene& scene, TouchControlsShop_II& touch) {
    constexpr float kShelfZ = -8.8f;
    eng::GameObject* shelf = scene.createGameObject("ShopShelf");
    // The items are not children of the shelf. Their positions repeat the 0.3 used here and share
    // only kShelfZ, so moving the shelf sideways means changing both item loops as well.
    shelf->transform().setPosition({0.3f, 0.0f, kShelfZ});
    shelf->addComponent<eng::MeshRenderer>()->setMesh(meshes::kShopShelf);

    std::vector<eng::Ref<eng::Collider>> items;
    // paddleId also tells the two kinds of item apart: 1 and up is a paddle, which is leaned back,
    // while 0 is a display ball, which stays unrotated.
    const auto addItem = [&](const std::string& name, const std::string& mesh, eng::Vec3 at, float scale, eng::Vec3 box, int paddleId) {
        eng::GameObject* item = scene.createGameObject(name);
        item->transform().setPosition(at);
        // Leaning back against the shelf: the faces turn up into the stadium's light, which
        // comes from above and behind the shop's cameras.
        if (paddleId > 0) item->transform().setRotation(eng::Quat::euler(-35.0f, 0.0f, 0.0f));
        item->transform().setLocalScale({scale, scale, scale});
        // buildShop makes the touch controls' layer mask from this same layer. If the two
        // differed, the items could not be picked.
        item->setLayer(kShelfLayer);
        item->addComponent<eng::MeshRenderer>()->setMesh(mesh);
        auto* collider = item->addComponent<eng::BoxCollider>();
        collider->setSize(box);
        item->addComponent<ShelfItem>()->paddleId = paddleId;
        item->addComponent<AwakeShelfPosSaved>()->touchControlsShop_Script = &touch;
        items.emplace_back(collider);
    };
    // Paddles stand on the upper board, forehand face out (towards +z, the shop's cameras), the
    // base paddle first as the shop view sees it.
    for (int id = 1; id <= shopcatalogue::kPaddleCount; ++id)
        addItem("ShelfPaddle" + std::to_string(id), meshes::paddle(id),
                {0.3f + 2.05f - 0.82f * static_cast<float>(id - 1), assets::kShelfUpperBoard + 0.38f, kShelfZ - 0.2f}, 2.4f,
                {0.17f, 0.28f, 0.05f}, id);
    // The balls run the opposite way to the paddles: x goes up from -1.9 to 2.51 in steps of 0.49,
    // while the paddles go down from 2.35 to -1.75 in steps of 0.82. The colours alternate, with
    // ShelfBall1 plain and ShelfBall2 orange.
    for (int i = 0; i < 10; ++i)
        addItem("ShelfBall" + std::to_string(i + 1), i % 2 ? meshes::kBallOrange : meshes::kBall,
                {0.3f - 2.2f + 0.49f * static_cast<float>(i), assets::kShelfLowerBoard + 0.1f, kShelfZ - 0.15f}, 5.0f,
                {0.04f, 0.04f, 0.04f}, 0);
    return items;
}

eng::GameObject* createSecondCamera(eng::Scene& scene) {
    eng::GameObject* cam = scene.createGameObject("ShopSecondCamera");
    cam->transform().setPosition(shopcam::kShopViewPosition);
    cam->transform().setRotation(shopcam::rotation(shopcam::kShopViewEuler));
    auto* camera = cam->addComponent<eng::Camera>();
    camera->setFieldOfView(52.0f);
    camera->setNearClipPlane(0.05f);
    camera->setFarClipPlane(120.0f);
    // Starts disabled so that adding this camera does not put a second active listener into a
    // scene that already has one.
    cam->addComponent<eng::AudioListener>()->setEnabled(false);
    // This must not be the main camera's tag, because buildShop and openShop find the main camera
    // by tag and could otherwise get this one.
    cam->setTag(tags::kUntagged);
    return cam;
}

}  // namespace

// The main camera, the paddle's holder and the paddle are found by tag, so they have to exist
// before this call if the shop is to use them. Each may be missing: the parts that depend on it
// are then skipped or handed null.
void buildShop(eng::Scene& scene, ShopView view) {
    eng::GameObject* mainCam = eng::GameObject::findWithTag(tags::kMainCamera);
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);

    // The 2D list.
    eng::GameObject* listCanvas = eng::ui::createCanvas(objects::kShopCanvas, 20);
    ListParts list = createPaddleList(*listCanvas);
    createBuyPanels(*listCanvas, list);

    // The shelf with its own camera; the display point travels with that camera, so an item
    // taken off the shelf comes up in front of whichever side is being looked at.
    eng::GameObject* secCam = createSecondCamera(scene);
    eng::GameObject* shelfRoot = scene.createGameObject("ShelfControls");
    auto* touch = shelfRoot->addComponent<TouchControlsShop_II>();
    // A mask with a single bit set, the bit of the shelf's layer, and not the layer number itself.
    touch->_layer = 1u << kShelfLayer;
    touch->audiosource = shelfRoot->addComponent<eng::AudioSource>();
    touch->audiosource->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/PaddleHit"));
    touch->audiosource->setPlayOnAwake(false);
    eng::GameObject* displayPoint = scene.createGameObject("ShelfDisplayPoint");
    displayPoint->transform().setParent(&secCam->transform(), false);
    displayPoint->transform().setLocalPosition({-0.25f, -0.05f, 0.75f});
    touch->_emptyBuyableTarget = displayPoint;
    touch->_buyableItems = createShelf(scene, *touch);

    eng::GameObject* shelfCanvas = eng::ui::createCanvas(kShelfCanvas, 20);
    eng::Transform& sc = shelfCanvas->transform();
    eng::Button* left = ui::button(sc, "PanelLeft", {-860, 0}, {150, 150}, "<", "Sprites/Button_Blue", 80);
    eng::Button* right = ui::button(sc, "PanelRight", {860, 0}, {150, 150}, ">", "Sprites/Button_Blue", 80);
    auto* pan = shelfRoot->addComponent<PanSecondCamLeftAndRight>();
    pan->_SecondaryCam = secCam;
    left->onClick.addCall(pan, "leftButton");
    right->onClick.addCall(pan, "rightButton");
    eng::Image* description = image(sc, "DescriptionPanel", {560, -230}, {560, 440}, "Sprites/Panel", kPanelColor);
    text(description->transform(), "DescriptionText", {0, 130}, {520, 120}, 40,
         localised::pick(shoptexts::kTryQuestion));
    eng::Button* tryIt = ui::button(description->transform(), "BttnTry", {0, -20}, {420, 120},
                                    localised::pick(shoptexts::kTryIt), "Sprites/Button_Green");
    eng::Button* putBack = ui::button(description->transform(), "BttnPutBack", {0, -160}, {420, 110},
                                      localised::pick(shoptexts::kPutBack), "Sprites/Button_Grey");
    putBack->onClick.addCall(touch, "sendPaddleBack");
    touch->_DescriptionPanel = &description->gameObject();
    eng::Button* done =
        ui::button(sc, "BttnDone", {760, -440}, {300, 110}, localised::pick(shoptexts::kDone), "Sprites/Button_Orange");
    // The try-out's "touch the screen" reminder, shown by the ball's rules while no finger is down.
    eng::Image* reminder = image(sc, "Reminder", {0, -40}, {760, 120}, "Sprites/Button_Orange", eng::Color::rgb8(255, 255, 255, 210));
    reminder->gameObject().setTag(tags::kReminder);
    reminder->raycastTarget = false;
    // Only the component is switched off. The object stays active and tagged, so that code finding
    // it by tag can turn the picture on, and the text below is handled the same way.
    reminder->setEnabled(false);
    eng::Text* reminderText =
        text(sc, "ReminderText", {0, -40}, {760, 120}, 48, localised::pick(shoptexts::kTouchToPlay));
    reminderText->gameObject().setTag(tags::kReminderText);
    reminderText->bestFit = true;
    reminderText->minSize = 24;
    reminderText->maxSize = 48;
    reminderText->raycastTarget = false;
    reminderText->setEnabled(false);
    // The try-out's returns are classified like the match's (the shop's scene kind lets them).
    std::vector<eng::GameObject*> detectors;
    scene.findGameObjectsWithTag(tags::kPlayerBehaviourDetector, detectors);
    // A detector already in the scene is reused, so the shop does not add a second one.
    if (detectors.empty()) createStrokeDetector(scene, sc);

    // The try-out: the forehand feeder (on only while trying, one ball at a time) and the
    // player's paddle showing the paddle taken off the shelf.
    eng::GameObject* launcherGo = scene.createGameObject("BallLaunchEmptyTryOut");
    auto* launcher = launcherGo->addComponent<BallLaunchEmpty_FH_E>();
    launcher->PingPongPrefab = makeBallPrefab();
    launcher->period = 1.5f;
    // The component is off but its object stays active. The same launcher goes to both view
    // switches below and to the feeder beside it.
    launcher->setEnabled(false);
    launcherGo->addComponent<TryOutFeeder>()->launcher = launcher;
    auto* paddleInput = holder ? holder->getComponent<InputControls4StadiumV>() : nullptr;
    auto* paddleModel = bat ? bat->getComponent<PaddleModelFromSaving>() : nullptr;

    auto* lerp = mainCam ? mainCam->addComponent<CameraLerpSHop>() : nullptr;
    auto* toShop = shelfRoot->addComponent<SwitchToShopping>();
    auto* toTry = shelfRoot->addComponent<SwitchToTrying>();
    // The casts to the common base give both entries one type, without which the braced list would
    // not compile. Both switches receive the same objects, so the way into the try-out and the way
    // back act on one set.
    for (ShopViewSwitch* s : {static_cast<ShopViewSwitch*>(toShop), static_cast<ShopViewSwitch*>(toTry)}) {
        s->_mainCam = mainCam;
        s->_secCam = secCam;
        s->_DescriptionPanel = &description->gameObject();
        s->_ballLaunchEmptyB = launcher;
        s->_inputControls4StadiumV = paddleInput;
        s->_BttnDone = &done->gameObject();
        s->PanelLeft = &left->gameObject();
        s->PanelRight = &right->gameObject();
    }
    toTry->_CameraLerpShop = lerp;
    toTry->shelf = touch;
    toTry->tryOutPaddle = paddleModel;
    tryIt->onClick.addCall(toTry, "switchToTrying");
    done->onClick.addCall(toShop, "switchToShopping");

    // Between the list and the shelf.
    eng::Button* toShelf = ui::button(listCanvas->transform(), "BttnShelf", {760, -470}, {300, 90},
                                      localised::pick(shoptexts::kShelf), "Sprites/Button_Blue");
    const eng::Ref<SwitchToShopping> shopping = toShop;
    const eng::Ref<eng::GameObject> descriptionRef = &description->gameObject();
    // The description is hidden after the switch and not before it. The switch holds that panel
    // too, and this order leaves it hidden whatever the switch did with it.
    toShelf->onClick.addListener([shopping, descriptionRef] {
        setCanvasShown(objects::kShopCanvas, false);
        setCanvasShown(kShelfCanvas, true);
        if (shopping) shopping->switchToShopping();
        if (descriptionRef) descriptionRef->setActive(false);
    });
    // The counterpart of the LIST button below, which turns the shelf's touch controls off.
    // Without this call, coming back from the list would leave the shelf deaf to touches.
    auto* touchOn = shelfRoot->addComponent<turnShopTouchControlsBackOn>();
    touchOn->touchControlsShop = touch;
    toShelf->onClick.addCall(touchOn, "TurnShopTouchControlsBackOn");
    eng::Button* toList = ui::button(sc, "BttnShelfToList", {-760, 440}, {300, 90}, localised::pick(shoptexts::kList),
                                     "Sprites/Button_Grey");
    const eng::Ref<eng::GameObject> mainRef = mainCam, secRef = secCam;
    const eng::Ref<TouchControlsShop_II> touchRef = touch;
    // The order matters: an item taken off the shelf is sent back while its controls are still
    // enabled, and only then are they switched off so that taps on the list do not reach the
    // shelf. The camera is handed over before openShop, which looks up the main camera by tag and
    // starts its move.
    toList->onClick.addListener([mainRef, secRef, touchRef, shopping] {
        if (touchRef) {
            touchRef->sendPaddleBack();
            touchRef->setEnabled(false);
        }
        // LIST shows during the try-out too: no ball is fed behind the list.
        if (shopping) shopping->setTryOut(false);
        ShopViewSwitch::handOverCamera(mainRef.get(), secRef.get());
        openShop();
    });
    // Leaving the shop only hides the list's canvas. All its objects remain, so openShop can show
    // it again without rebuilding.
    list.returnButton->getComponent<eng::Button>()->onClick.addListener([] { setCanvasShown(objects::kShopCanvas, false); });
    // The back key: one layer back per press.
    auto* backKey = scene.createGameObject("ShopBackKey")->addComponent<BackKeyChain>();
    // Listed from the innermost layer outwards: the confirmation, the buy panel, the try-out, the
    // shelf and finally the list. BttnNo and BttnBuyCancel are found by the names createBuyPanels
    // gave them and the results are used unchecked, so a rename there must be repeated here.
    backKey->buttons = {list.confirmPanel->transform().find("BttnNo")->gameObject().getComponent<eng::Button>(),
                        list.buyPanel->transform().find("BttnBuyCancel")->gameObject().getComponent<eng::Button>(),
                        done, toList, list.returnButton->getComponent<eng::Button>()};

    // The camera's move into the shop view runs when the shop is opened.
    if (mainCam) mainCam->addComponent<PanCamOut_II>()->setEnabled(false);

    // The view to start in.
    description->gameObject().setActive(false);
    done->gameObject().setActive(false);
    // The paddle's controls are off at the start, whichever view was asked for. The view switches
    // hold them as well, so this has to come before the branches below run one of the switches.
    if (paddleInput) paddleInput->setEnabled(false);
    // The try-out counts as the shelf being shown because its Done button and its reminder live on
    // the shelf's canvas.
    const bool shelfShown = view == ShopView::Shelf || view == ShopView::TryOut;
    listCanvas->getComponent<eng::Canvas>()->setEnabled(view == ShopView::List);
    shelfCanvas->getComponent<eng::Canvas>()->setEnabled(shelfShown);
    // Shelf touches are enabled for the shelf view alone, so a finger moving the paddle in the
    // try-out does not pick up items.
    touch->setEnabled(view == ShopView::Shelf);
    secCam->setActive(false);
    // ShopView::Closed matches no branch: both canvases stay hidden and the camera's move stays
    // disabled until openShop is called.
    if (view == ShopView::List) {
        if (auto* panIn = mainCam ? mainCam->getComponent<PanCamOut_II>() : nullptr) panIn->setEnabled(true);
    } else if (view == ShopView::Shelf) {
        toShop->switchToShopping();
        // Repeated after the switch for the same reason as in the shelf button's handler: the
        // panel must end up hidden.
        description->gameObject().setActive(false);
    } else if (view == ShopView::TryOut) {
        // With the equipped paddle, the camera already at the try-out view.
        toTry->switchToTrying();
        if (mainCam) {
            mainCam->transform().setPosition(shopcam::kTryOutPosition);
            mainCam->transform().setRotation(shopcam::rotation(shopcam::kTryOutEuler));
        }
        // Cleared after the switch, since the camera has just been placed at its destination and
        // has no move left to make.
        if (lerp) lerp->justSwitchedtoTry = false;
    }
}

void createMenuEconomy(eng::Scene& scene, bool calendarShown, ShopView view) {
    std::vector<eng::GameObject*> markers;
    // An existing marker is reused and only its shop flag is set. The component is dereferenced at
    // once, so an object with this tag must carry What_Scene_Is_This.
    scene.findGameObjectsWithTag(tags::kWhatScene, markers);
    (markers.empty() ? createSceneKindMarker(scene) : markers[0]->getComponent<What_Scene_Is_This>())->Shop_Scene = true;
    createDepthMarkers(scene);
    createRallyManagers(scene);
    createAimPointsAndServeCubes(scene);
    createOpponent(scene);  // before the paddle, whose hit triggers hold the return plane
    createPlayerPaddle(scene);
    createBalanceBar(scene);
    createServerClock(scene);
    createDailyRewardCalendar(scene, calendarShown);
    // The letter belongs to the menu's own page: hidden while a shop view is shown.
    createFanLetter(scene)->getComponent<eng::Canvas>()->setEnabled(view == ShopView::Closed);
    // This comes last because buildShop looks up the paddle and the balance texts by tag as it
    // runs. Called earlier, it would find neither, and the try-out and the purchase would lack
    // their links to them.
    buildShop(scene, view);
}

// Swaps the shelf's canvas for the list's and starts the main camera's move. Whatever is missing
// is skipped, so calling this in a scene without a shop does no harm.
void openShop() {
    setCanvasShown(kShelfCanvas, false);
    setCanvasShown(objects::kShopCanvas, true);
    // Sent on each opening, so the locks are checked again every time the list appears and not
    // just when the shop is built.
    if (eng::GameObject* canvas = eng::GameObject::find(objects::kShopCanvas))
            canvas->sendMessage("LockCheck");
    if (eng::GameObject* cam = eng::GameObject::findWithTag(tags::kMainCamera))
        if (auto* panIn = cam->getComponent<PanCamOut_II>()) panIn->setEnabled(true);
}

}  // namespace scenes::pieces
