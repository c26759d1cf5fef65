/*
 * Builds the service side of the scenes in code: the animated sponsor banner in 3D and 2D, the
 * leave-the-game question, the rating and consent prompts, the support button, the running text
 * board, and the managers for ads and country. Each builder creates objects, adds behaviours and
 * connects them through fields and through button calls given by method name. `buildMenuServices`
 * runs the builders for a menu and hands back the pieces its caller needs, while
 * `createMatchServices` makes just the ads manager and the board. The three prompts come from one
 * helper that leaves their canvas disabled, so something else has to show them.
 */
#include "scenes/pieces/ServicePieces.h"

#include <memory>

#include "assets/Image.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Settings.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/services/AdsManager.h"
#include "game/services/AskToRateUs.h"
#include "game/services/CountryDetection.h"
#include "game/services/GDPRConsent.h"
#include "game/services/LEDText.h"
#include "game/services/Locating.h"
#include "game/services/Play1xbetbanner3d.h"
#include "game/services/PlayAdsWhenReturnToHome.h"
#include "game/services/ReActivate3Dbanner.h"
#include "game/services/RemoteLedMsg.h"
#include "game/services/RestrictedRegions1xbet.h"
#include "game/services/SponsorFrames.h"
#include "game/services/TurnAskToRateUsOn.h"
#include "game/services/TurnManualSeekRatingOn.h"
#include "game/services/disableAllOtherButtons.h"
#include "game/services/linkTo1xbet.h"
#include "game/services/open1xbeturl.h"
#include "game/services/openUrlPerRating.h"
#include "game/services/play1xbetbanner.h"
#include "game/services/saveRatedVariable.h"
#include "game/services/urltoemail.h"
#include "game/services/userrating.h"
#include "game/ui/MenuTexts.h"
#include "scenes/AssetResources.h"

namespace scenes::pieces {

namespace {

// Sets both the number of resources registered and the phase step of the light sweep, so the
// painted frames form one full pass whatever the count.
constexpr int kSponsorFrames = 8;
constexpr int kBannerW = 480, kBannerH = 120;
constexpr const char* kPlaneMesh = "Meshes/SponsorPlane";
// Canvas stacking: the board (4) lies under the banner (5), the leave question (60) over both, the
// rating prompt (70) over that, and the consent prompt takes 71. Keep this order when adding a
// canvas, or a prompt may end up covered.
constexpr int kBannerSorting = 5;
constexpr int kConfirmationSorting = 60;
constexpr int kPromptSorting = 70;
constexpr int kBoardSorting = 4;
constexpr const char* kStarSprite = "Sprites/Icon_Star";

/// A hidden prompt canvas whose click detector starts off: the canvas toggler turns it on
/// together with turning the menu's off.
eng::GameObject* promptCanvas(const char* name, int sorting, eng::GameObject*& panel, eng::Vec2 size);

// Zero-based, "Sprites/Sponsor_0" to "Sprites/Sponsor_7". Registration and the fallback picture
// list both go through here, which keeps their names equal.
std::string sponsorFramePath(int i) { return "Sprites/Sponsor_" + std::to_string(i); }

// Reads the setting at each call and keeps no copy; an empty value becomes "Sponsor", so neither
// the banner nor the question shows a gap.
std::string sponsorName() {
    std::string name = eng::Settings::getString(eng::Settings::kSponsorName);
    return name.empty() ? "Sponsor" : name;
}

/// A neutral animated banner: a gold frame on deep blue with a light sweep and the name.
assets::Image paintSponsorFrame(int frame) {
    using namespace assets;
    Image img = makeImage(kBannerW, kBannerH, rgb(0x10204A));
    // Centre of the light in pixels. The travel is 480 + 160 = 640, or 80 a frame: frame 0 gives
    // -80, frame 1 gives 0, frame 7 gives 480. The band reaches 80 to either side, so frame 0
    // shows no light at all and the loop restarts without a visible jump.
    const float sweep = static_cast<float>(frame) / kSponsorFrames * (kBannerW + 160.0f) - 80.0f;
    for (int x = 0; x < kBannerW; ++x) {
        // Distance from the light's centre as a share of its half width. In frame 1 (centre 0),
        // column 40 gives 0.5 and an opacity of 0.11; the peak is 0.22, and columns 80 or more
        // away stay untouched.
        const float d = std::abs(static_cast<float>(x) - sweep) / 80.0f;
        if (d < 1.0f) fillRect(img, static_cast<float>(x), 0, 1, kBannerH, Colour{1, 1, 1, 0.22f * (1.0f - d)});
    }
    // Frame and captions are drawn after the sweep, so the light passes behind them and does not
    // tint them.
    strokeRoundedRect(img, 4, 4, kBannerW - 8, kBannerH - 8, 14, 5, palette::kGold);
    drawTextCentred(img, kBannerW / 2.0f, 30, sponsorName(), 6, palette::kWhite);
    drawTextCentred(img, kBannerW / 2.0f, 86, "TAP TO VISIT", 2.5f, palette::kGold);
    return img;
}

void registerSponsorArt() {
    // The mesh stands for the whole set: once it is registered, the frames are too, and a second
    // menu skips the work. Art added to this function must stay behind the same test.
    if (eng::Resources::has(kPlaneMesh)) return;
    eng::Resources::addGenerator<assets::Mesh>(kPlaneMesh, [] { return std::make_shared<assets::Mesh>(assets::makePlane(1, 1, assets::palette::kWhite)); });
    for (int i = 0; i < kSponsorFrames; ++i) {
        const std::string path = sponsorFramePath(i);
        // The pixels and the sprite are separate resources: the image under the prefixed name, the
        // sprite under the plain path that the banners ask for. The generators capture `i` and
        // `path` by value because they may run after this loop has ended.
        const std::string imagePath = kImagePrefix + path;
        eng::Resources::addGenerator<assets::Image>(imagePath, [i] { return std::make_shared<assets::Image>(paintSponsorFrame(i)); });
        eng::Resources::addGenerator<eng::Sprite>(path, [path] {
            return std::make_shared<eng::Sprite>(eng::Sprite::create(path, kBannerW, kBannerH));
        });
    }
}

// Offers the painted frames as the fallback and lets `sponsorframes` decide on the final list.
// `buildSponsor` takes the first entry without a test, so the result must not be empty.
std::vector<std::string> sponsorPictures() {
    std::vector<std::string> fallback;
    for (int i = 0; i < kSponsorFrames; ++i) fallback.push_back(sponsorFramePath(i));
    return sponsorframes::picturePaths(fallback);
}

// For a canvas that is visible at once and found by its tag; prompts use `promptCanvas` instead.
eng::GameObject* uiCanvas(const char* name, const char* tag, int sorting) {
    eng::GameObject* c = eng::ui::createCanvas(name, sorting);
    c->setTag(tag);
    c->setLayer(layers::kUI);
    return c;
}

eng::Text* label(eng::GameObject& go, std::string text, int size, eng::Color colour = eng::Color::white()) {
    auto* t = go.addComponent<eng::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = colour;
    // The caption covers the whole button it sits on, so it must not catch the tap meant for the
    // image below.
    t->raycastTarget = false;
    return t;
}

// The returned button has no action yet; the caller adds its calls. The image is a flat colour
// without a sprite, and the caption is a child of the same size.
eng::Button* textButton(eng::Transform& parent, const char* name, const char* caption, eng::Vec2 at, eng::Vec2 size, eng::Color colour) {
    eng::GameObject* go = eng::ui::createElement(name, parent, at, size);
    go->addComponent<eng::Image>()->color = colour;
    eng::GameObject* text = eng::ui::createElement(std::string(name) + "Label", go->transform(), {0, 0}, size);
    label(*text, caption, 40);
    return go->addComponent<eng::Button>();
}

// Hands back two objects: the canvas as the result, for behaviours and tags, and the window in
// `panel`, for the contents.
eng::GameObject* promptCanvas(const char* name, int sorting, eng::GameObject*& panel, eng::Vec2 size) {
    eng::GameObject* c = eng::ui::createCanvas(name, sorting);
    c->setLayer(layers::kUI);
    // Hides the canvas component and leaves the object active, so behaviours placed on it can
    // still start while the prompt is out of sight.
    c->getComponent<eng::Canvas>()->setEnabled(false);
    c->getComponent<eng::GraphicRaycaster>()->setEnabled(false);
    eng::GameObject* dim = eng::ui::createElement("Dim", c->transform());
    eng::RectTransform* drt = eng::RectTransform::ensure(*dim);
    // Anchored to all four corners with no extra size, the dimmer fills the canvas at any screen
    // shape. It is created before the panel and therefore lies behind it.
    drt->setAnchors({0, 0}, {1, 1});
    drt->setSizeDelta({0, 0});
    dim->addComponent<eng::Image>()->color = eng::Color{0, 0, 0, 0.6f};
    panel = eng::ui::createElement("Panel", c->transform(), {0, 0}, size);
    panel->addComponent<eng::Image>()->color = eng::Color{0.12f, 0.16f, 0.28f, 1.0f};
    return c;
}

/// Asks both rating triggers when the menu starts, as the home menu does on its creation.
class MenuRatingTriggers : public eng::Behaviour {
public:
    eng::Ref<AskToRateUs> ask;
    void start() override {
        // The reference gives null once the prompt is gone, and then nothing is asked. If the
        // prompt exists, its object must carry both trigger behaviours, as `buildRatingPrompt`
        // arranges, since they are used without a test.
        AskToRateUs* a = ask.get();
        if (!a) return;
        a->getComponent<TurnAskToRateUsOn>()->turnAskToRateUsOn();
        a->getComponent<TurnManualSeekRatingOn>()->turnAskToRateUsOn();
    }
};

}  // namespace

// Makes a new manager at each call without looking for one, so a scene should come here by one
// route: `createMatchServices` or `buildMenuServices`.
eng::GameObject* createAdsManager(eng::Scene& scene) {
    eng::GameObject* go = scene.createGameObject("AdsManager");
    go->setTag(tags::kAdsManager);
    go->addComponent<AdsManager>();
    return go;
}

void createMatchServices(eng::Scene& scene) {
    createAdsManager(scene);
    buildLedBoard(scene);
}

// May be called repeatedly: an object already carrying the tag is returned as it is, with no
// second pair of behaviours.
eng::GameObject* createCountryDetection(eng::Scene& scene) {
    if (eng::GameObject* existing = scene.findWithTag(tags::kCountryDetection)) return existing;
    eng::GameObject* go = scene.createGameObject("CountryDetection");
    go->setTag(tags::kCountryDetection);
    go->addComponent<Locating>();
    go->addComponent<CountryDetection>();
    return go;
}

eng::GameObject* buildSponsor(eng::Scene& scene, const SponsorPlanePose& pose) {
    // Has to come before the pictures are loaded further down, since the painted frames can be
    // found by path only after registration.
    registerSponsorArt();
    createCountryDetection(scene);
    const std::vector<std::string> pictures = sponsorPictures();

    // The plane: a textured quad standing up, with a thin box for taps.
    eng::GameObject* plane = scene.createGameObject("1xbet3dplane");
    plane->setTag(tags::k1xbet3dplane);
    plane->transform().setPosition(pose.position);
    // The mesh lies flat in its local x and z, so a quarter turn about x stands it up before the
    // yaw is applied. That is why the scale below puts the height on z.
    plane->transform().setRotation(eng::Quat::euler(-90.0f, pose.yawDegrees, 0.0f));
    plane->transform().setLocalScale({pose.width, 1.0f, pose.height});
    auto* mesh = plane->addComponent<eng::MeshRenderer>();
    mesh->setMesh(kPlaneMesh);
    mesh->material().setShader(eng::ShaderKind::Unlit);
    auto* box = plane->addComponent<eng::BoxCollider>();
    // Sized in mesh units and stretched by the plane's scale: a plane 4 wide and 1 high gets a box
    // of 4 x 0.02 x 1. Changing the pose thus keeps the tap area on the picture.
    box->setSize({1.0f, 0.02f, 1.0f});
    auto* anim3d = plane->addComponent<Play1xbetbanner3d>();
    anim3d->animatedImages = pictures;
    anim3d->animatedTextureObj = mesh;
    // This one behaviour serves both banners: the 2D button calls it too, and the confirmation's
    // `back` holds it.
    auto* tap = plane->addComponent<open1xbeturl>();
    plane->addComponent<disableAllOtherButtons>();
    plane->addComponent<RestrictedRegions1xbet>();

    // The 2D banner at the bottom of the menu; its button asks through the plane's confirmation.
    eng::GameObject* banner = uiCanvas("Canvas1xbetHOME", tags::kCanvas1xbetHome, kBannerSorting);
    banner->addComponent<RestrictedRegions1xbet>();
    eng::GameObject* picture = eng::ui::createElement("Banner1xbet", banner->transform(), {0, 0}, {kBannerW * 1.25f, kBannerH * 1.25f});
    eng::RectTransform* prt = eng::RectTransform::ensure(*picture);
    // Hung from the bottom centre, with its lower edge 70 units above the screen's. The size is
    // the art's 480 x 120 times 1.25, so 600 x 150.
    prt->setAnchors({0.5f, 0}, {0.5f, 0});
    prt->setPivot({0.5f, 0});
    prt->setAnchoredPosition({0, 70});
    auto* image = picture->addComponent<eng::Image>();
    image->sprite = eng::Resources::load<eng::Sprite>(pictures.front());
    auto* anim2d = picture->addComponent<play1xbetbanner>();
    // The 2D banner takes loaded sprites where the plane takes paths. A path that loads nothing is
    // left out, so this list can be shorter than `pictures` and the indices need not match.
    for (const std::string& p : pictures)
        if (const eng::Sprite* s = eng::Resources::load<eng::Sprite>(p)) anim2d->animatedImages.push_back(s);
    anim2d->animatedImageObj = image;
    // The method is found by its name in the string, so renaming it means changing this text as
    // well.
    picture->addComponent<eng::Button>()->onClick.addCall(tap, "OnMouseDown");

    // The confirmation: hidden, and its click detector off until the toggler turns it on with
    // the plane's tap (the toggler inverts every canvas's detector, this one's included).
    eng::GameObject* panel = nullptr;
    eng::GameObject* confirm = promptCanvas("CanvasPre1xbetEntry", kConfirmationSorting, panel, {1000, 520});
    confirm->setTag(tags::kCanvasPre1xbetEntry);
    eng::GameObject* question = eng::ui::createElement("Question", panel->transform(), {0, 90}, {900, 260});
    label(*question, "You are leaving the game for the web site of " + sponsorName() + ".\nGo on?", 46);
    eng::Button* ok = textButton(panel->transform(), "ButtonOK", "OK", {-200, -170}, {320, 110}, eng::Color{0.16f, 0.62f, 0.32f, 1.0f});
    eng::Button* cancel = textButton(panel->transform(), "ButtonCancel", "Cancel", {200, -170}, {320, 110}, eng::Color{0.55f, 0.20f, 0.20f, 1.0f});
    auto* back = panel->addComponent<ReActivate3Dbanner>();
    back->open1xbeturlScript = tap;
    // OK gets two calls, the link and then the reactivation; Cancel gets the reactivation alone.
    // Either answer therefore goes through `back`.
    ok->onClick.addCall(confirm->addComponent<linkTo1xbet>(), "linkTo1xbetOkay");
    ok->onClick.addCall(back, "reActivate3Dbanner");
    cancel->onClick.addCall(back, "reActivate3Dbanner");
    return plane;
}

// The canvas carries the behaviours that decide on and show the prompt, the panel carries the star
// picker, and the Submit button carries the store and saving steps. Returns the asking behaviour,
// switched off.
AskToRateUs* buildRatingPrompt(eng::Scene& scene) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* canvas = promptCanvas("CanvasRateUs", kPromptSorting, panel, {1100, 640});
    auto* toggler = canvas->addComponent<disableAllOtherButtons>();
    auto* ask = canvas->addComponent<AskToRateUs>();
    ask->_scriptDisableAll = toggler;
    ask->promptCanvas = canvas->getComponent<eng::Canvas>();
    // The launch rule runs only once the trigger enables it (phones).
    ask->setEnabled(false);
    canvas->addComponent<TurnAskToRateUsOn>()->_askToRateUsScript = ask;
    canvas->addComponent<TurnManualSeekRatingOn>()->_askToRateUsScript = ask;

    eng::GameObject* title = eng::ui::createElement("Title", panel->transform(), {0, 200}, {1000, 160});
    label(*title, "Enjoying the game?\nTell us with a few stars.", 50);
    auto* picker = panel->addComponent<userrating>();
    const eng::Sprite* star = eng::Resources::load<eng::Sprite>(kStarSprite);
    // Matched to the stars by position: index 0 calls "userrate1", index 4 calls "userrate5".
    const char* ops[] = {"userrate1", "userrate2", "userrate3", "userrate4", "userrate5"};
    for (int i = 0; i < 5; ++i) {
        // Centres at -320, -160, 0, 160 and 320; with stars 140 wide this leaves gaps of 20.
        eng::GameObject* slot = eng::ui::createElement("Star" + std::to_string(i + 1), panel->transform(), {-320.0f + 160.0f * i, 20}, {140, 140});
        auto* empty = slot->addComponent<eng::Image>();
        empty->sprite = star;
        empty->color = eng::Color{0.35f, 0.38f, 0.45f, 1.0f};
        slot->addComponent<eng::Button>()->onClick.addCall(picker, ops[i]);
        // The filled star is a child lying exactly over the empty one. It ignores taps, so the
        // button underneath keeps working once it is shown, and it starts hidden so that no rating
        // is preset.
        eng::GameObject* full = eng::ui::createElement("Filled", slot->transform(), {0, 0}, {140, 140});
        auto* filled = full->addComponent<eng::Image>();
        filled->sprite = star;
        filled->raycastTarget = false;
        filled->setEnabled(false);
        picker->unStarImages[static_cast<size_t>(i)] = empty;
        picker->starImages[static_cast<size_t>(i)] = filled;
    }
    eng::Button* submit = textButton(panel->transform(), "ButtonSubmit", "Submit", {-200, -220}, {320, 110}, eng::Color{0.16f, 0.62f, 0.32f, 1.0f});
    eng::Button* later = textButton(panel->transform(), "ButtonLater", "Later", {200, -220}, {320, 110}, eng::Color{0.40f, 0.42f, 0.48f, 1.0f});
    // The picker holds the button while it starts inactive, so at first Later is the one way to
    // answer.
    picker->submit = &submit->gameObject();
    submit->gameObject().setActive(false);
    auto* store = submit->gameObject().addComponent<openUrlPerRating>();
    store->userRatingScript = picker;
    submit->onClick.addCall(store, "OpenUrlPerRating");
    submit->onClick.addCall(submit->gameObject().addComponent<saveRatedVariable>(), "saveAsRated");
    // Closing: the menu's canvases back, the prompt away.
    for (eng::Button* b : {submit, later}) {
        // Added after Submit's own two calls. Later has just the closing steps, so it does not
        // save the player as having rated.
        b->onClick.addCall(toggler, "disableAllOtherCanvas");
        // Captures a reference that can turn null instead of a bare pointer, so a click after the
        // canvas is destroyed does nothing.
        b->onClick.addListener([c = eng::Ref<eng::Canvas>(canvas->getComponent<eng::Canvas>())] {
            if (eng::Canvas* cv = c.get()) cv->setEnabled(false);
        });
    }
    (void)scene;
    return ask;
}

// Returns the canvas still disabled; the caller shows it by enabling it. Its click detector is
// already on, so no toggler is needed for the buttons to answer.
eng::Canvas* buildConsent(eng::Scene& scene) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* canvas = promptCanvas(objects::kConsentCanvas, kPromptSorting + 1, panel, {1200, 640});
    // Shown at the first launch with the menu's detectors as they are: this one starts on.
    canvas->getComponent<eng::GraphicRaycaster>()->setEnabled(true);
    eng::GameObject* text = eng::ui::createElement("Terms", panel->transform(), {0, 90}, {1100, 360});
    label(*text,
          "Welcome!\nThis game is free and shows advertisements.\nMay our advertising partners use your data\nto "
          "choose the advertisements you see?",
          44);
    eng::Button* accept = textButton(panel->transform(), "ButtonAccept", "Accept", {-220, -220}, {360, 110}, eng::Color{0.16f, 0.62f, 0.32f, 1.0f});
    eng::Button* notNow = textButton(panel->transform(), "ButtonNotNow", "Not now", {220, -220}, {360, 110}, eng::Color{0.40f, 0.42f, 0.48f, 1.0f});
    // Accept reports the consent and then closes, while Not now gets only the closing listener
    // below.
    accept->onClick.addCall(canvas->addComponent<GDPRConsent>(), "GDPRconsent");
    eng::Ref<eng::Canvas> ref = canvas->getComponent<eng::Canvas>();
    for (eng::Button* b : {accept, notNow})
        b->onClick.addListener([ref] {
            if (eng::Canvas* cv = ref.get()) cv->setEnabled(false);
        });
    (void)scene;
    return canvas->getComponent<eng::Canvas>();
}

// `parent` may be null: the button then gets a canvas of its own, at the banner's level. The
// caption is picked once, at building time.
eng::Button* buildSupportLink(eng::Scene& scene, eng::Transform* parent) {
    if (!parent) {
        eng::GameObject* c = eng::ui::createCanvas("CanvasSupport", kBannerSorting);
        c->setLayer(layers::kUI);
        parent = &c->transform();
    }
    eng::Button* b = textButton(*parent, "ButtonSupport", localised::pick(menutexts::kSupport), {0, 0}, {240, 90},
                                eng::Color{0.20f, 0.35f, 0.65f, 1.0f});
    eng::RectTransform* rt = eng::RectTransform::ensure(b->gameObject());
    // Anchor and pivot both sit at the top left, so the offset puts the button's corner 30 units
    // in and 30 down, in place of the centre position passed above.
    rt->setAnchors({0, 1}, {0, 1});
    rt->setPivot({0, 1});
    rt->setAnchoredPosition({30, -30});
    b->onClick.addCall(b->gameObject().addComponent<urltoemail>(), "UrlToEmail");
    (void)scene;
    return b;
}

eng::GameObject* buildLedBoard(eng::Scene& scene) {
    constexpr float kWidth = 1920.0f, kHeight = 48.0f;
    eng::GameObject* canvas = eng::ui::createCanvas("CanvasLED", kBoardSorting);
    canvas->setLayer(layers::kUI);
    // Drawn only: taps on the board go to the game.
    canvas->getComponent<eng::GraphicRaycaster>()->setEnabled(false);
    eng::GameObject* board = eng::ui::createElement("LEDBoard", canvas->transform(), {0, 0}, {0, kHeight});
    eng::RectTransform* brt = eng::RectTransform::ensure(*board);
    // Stretched along the bottom edge: the width follows the canvas, so the size delta carries
    // only the height of 48.
    brt->setAnchors({0, 0}, {1, 0});
    brt->setPivot({0.5f, 0});
    brt->setSizeDelta({0, kHeight});
    brt->setAnchoredPosition({0, 0});
    board->addComponent<eng::Image>()->color = eng::Color{0.02f, 0.02f, 0.03f, 0.55f};
    auto* led = board->addComponent<LEDText>();
    // A copy is as wide as the board: one on it, the next one board-width to the right.
    auto point = [&](const char* name, float x) {
        eng::GameObject* p = eng::ui::createElement(name, board->transform(), {x, 0}, {1, 1});
        return p;
    };
    // Positions count from the board's centre. A copy centred at 1920 covers 960 to 2880, just
    // past the right edge of a 1920 board; at -1920 it ends at -960, just past the left one.
    led->SpawnPoint = point("SpawnPoint", kWidth);
    led->EndPoint = point("EndPoint", -kWidth);
    auto copy = [&](const char* name, float x) {
        eng::GameObject* t = eng::ui::createElement(name, board->transform(), {x, 0}, {kWidth, kHeight});
        label(*t, "", 34, eng::Color{1.0f, 0.72f, 0.16f, 1.0f});
        return t;
    };
    // The two copies start exactly one width apart, so they join without a gap or overlap: when
    // the first stands at -1920, the second fills the board. Change `kWidth` for copies and end
    // points together.
    eng::GameObject* a = copy("LEDTextA", 0);
    eng::GameObject* b = copy("LEDTextB", kWidth);
    // One reader of the message writes both copies.
    a->addComponent<RemoteLedMsg>()->mirror = b->getComponent<eng::Text>();
    led->_textA = a;
    led->_textB = b;
    (void)scene;
    return canvas;
}

// `supportParent` may be null, as in `buildSupportLink`. The result gives the sponsor plane, the
// rating behaviour and the consent canvas; the support button and the board need no further
// handling by the caller.
MenuServices buildMenuServices(eng::Scene& scene, const SponsorPlanePose& pose, eng::Transform* supportParent) {
    MenuServices out;
    createAdsManager(scene)->addComponent<PlayAdsWhenReturnToHome>();
    out.sponsorPlane = buildSponsor(scene, pose);
    out.ratingPrompt = buildRatingPrompt(scene);
    // Sits on the prompt's own canvas object, which stays active while hidden, and is added once
    // both triggers are in place for its start to use.
    out.ratingPrompt->gameObject().addComponent<MenuRatingTriggers>()->ask = out.ratingPrompt;
    out.consentCanvas = buildConsent(scene);
    buildSupportLink(scene, supportParent);
    buildLedBoard(scene);
    return out;
}

}  // namespace scenes::pieces
