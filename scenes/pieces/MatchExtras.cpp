/*
 * Builds the optional extras of a match, statistics and an instant replay, on top of a scene that
 * already has its score displays, table, paddles, cameras and result panels. The statistics side
 * makes one recorder, feeds it from the table and the score displays, and hands it to a hidden
 * page that the result panels open. The replay side gives one behaviour the live objects, a second
 * camera and a hidden double for each thing it shows, kept apart from the live ones by render
 * layers. Existing pieces are found by tag or name, so this has to run after they are built; most
 * lookups tolerate a missing piece and just leave that link out. Watchers on the two score
 * displays share the same recorder and replay.
 */
#include "scenes/pieces/MatchExtras.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasNames.h"
#include "game/extras/ExtrasSettings.h"
#include "game/extras/InstantReplay.h"
#include "game/extras/MatchStatistics.h"
#include "game/extras/PointWatcher.h"
#include "game/extras/StatsPage.h"
#include "game/extras/TableBounceWatcher.h"
#include "game/match/Play_Out_Manager.h"
#include "game/opponent/OpponentFigure.h"
#include "game/ui/LocalisedText.h"
#include "game/ui/MatchTexts.h"
#include "scenes/AssetResources.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/RallyPieces.h"
#include "scenes/pieces/UiElements.h"
#include "scenes/templates/SpinLooks.h"

namespace scenes::pieces {

namespace {

/// The side camera of the replay: beside the table, a little above it; it travels along the
/// table with the ball (see `InstantReplay`).
constexpr eng::Vec3 kReplayCameraAt{2.5f, 1.55f, 0.0f};
// Has the same z as the camera, so the starting view runs straight across the table along -x. The
// height comes from `InstantReplay`, so this first view and that class work from one value.
constexpr eng::Vec3 kReplayCameraLooksAt{0.0f, InstantReplay::kSideLookHeight, 0.0f};
constexpr float kReplayFieldOfView = 44.0f;
// Shared by the replay button and the label that takes its place, so moving it moves both.
constexpr eng::Vec2 kReplayButtonAt{-510, 356};
/// Above the score board (10) and the match's other canvases.
constexpr int kStatsCanvasOrder = 40;

/// A plain fill is the white sprite in a colour.
constexpr const char* kPlain = "Sprites/White";

// Text for this file's pages and buttons. It takes no taps, so a caption on a button lets the
// press through to the plate beneath.
eng::Text* words(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize, std::string s,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    eng::Text* t = text(parent, name, at, size, fontSize, std::move(s));
    t->alignment = align;
    t->raycastTarget = false;
    // Longer translations shrink into the same box.
    t->bestFit = true;
    t->maxSize = fontSize;
    // The lower limit for shrinking is half the asked size: a 76 title may go down to 38, a 26 bar
    // count to 13.
    t->minSize = fontSize / 2;
    return t;
}

// The button component sits on the plate's own object, and the caption is a child of the same
// size. No handler is attached here; each caller adds its own to the returned button.
eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const char* caption, int fontSize) {
    eng::Image* bg = image(parent, name, at, size, "Sprites/Button_Purple", eng::Color::white());
    auto* b = bg->gameObject().addComponent<eng::Button>();
    words(bg->transform(), "Text", {}, size, fontSize, caption);
    return b;
}

// Makes the one recorder that the page and the score watchers are later given. A scene without a
// table still gets it, only without the bounce watcher.
MatchStatistics* createStatistics(eng::Scene& scene) {
    eng::GameObject* go = createTagged(scene, "MatchStatistics", extras::kMatchStatisticsTag, {});
    auto* stats = go->addComponent<MatchStatistics>();
    if (eng::GameObject* table = scene.findWithTag(tags::kTable)) table->addComponent<TableBounceWatcher>()->statistics = stats;
    return stats;
}

// Builds the whole page once, hidden, and stores the dots, bars and figures that change in the
// arrays of `StatsPage`. The result panels must exist by now, or the page is built with no button
// to open it.
void createStatsPage(MatchStatistics* stats, eng::Scene& scene) {
    using localised::pick;
    // Its own canvas over the board, the result panels and the swipe bar.
    eng::GameObject* canvas = eng::ui::createCanvas("StatsCanvas", kStatsCanvasOrder);
    eng::Image* page = image(canvas->transform(), "StatsPage", {}, {1920, 1080}, kPlain, eng::Color::rgb8(12, 22, 44, 250));
    auto* behaviour = page->gameObject().addComponent<StatsPage>();
    behaviour->statistics = stats;
    eng::Transform& p = page->transform();
    words(p, "Title", {0, 460}, {900, 110}, 76, pick(matchtexts::kStats));
    eng::Button* back = button(p, "BttnBack", {780, -470}, {280, 96}, pick(matchtexts::kBack), 40);
    eng::GameObject* pageObject = &page->gameObject();
    back->onClick.addListener([pageObject] { pageObject->setActive(false); });

    // The landing map: the table from above with its lines, the player's end on the left.
    const eng::Vec2 mapAt{-450, 60};
    words(p, "MapTitle", {mapAt.x, 330}, {840, 70}, 40, pick(matchtexts::kLandingMap));
    // 16 units larger than the map in both directions and placed before it, so a white border of 8
    // units shows on each side.
    image(p, "MapEdge", mapAt, StatsPage::kMapSize + eng::Vec2{16, 16}, kPlain, eng::Color::white());
    eng::Image* map = image(p, "Map", mapAt, StatsPage::kMapSize, kPlain, eng::Color::rgb8(24, 70, 140));
    image(map->transform(), "CentreLine", {}, {StatsPage::kMapSize.x, 3}, kPlain, eng::Color::rgb8(230, 230, 230));
    image(map->transform(), "Net", {}, {8, StatsPage::kMapSize.y + 30}, kPlain, eng::Color::rgb8(240, 240, 240));
    // A fixed pool of hidden dots, made once. They are children of the map, so their positions are
    // relative to the map and not to the page.
    for (int i = 0; i < StatsPage::kDots; ++i) {
        eng::Image* dot = image(map->transform(), "Dot", {}, {18, 18}, "Sprites/Dot", StatsPage::kPlayerColour);
        dot->raycastTarget = false;
        dot->gameObject().setActive(false);
        behaviour->dots[static_cast<size_t>(i)] = dot;
    }
    // The texts are left-aligned boxes 380 wide, so each starts 190 left of its centre: -610 gives
    // -800, just right of the dot that ends at -808.
    const float legendY = -205;
    image(p, "LegendYou", {-820, legendY}, {24, 24}, "Sprites/Dot", StatsPage::kPlayerColour);
    words(p, "LegendYouText", {-610, legendY}, {380, 50}, 32, pick(matchtexts::kYourShots), eng::TextAnchor::MiddleLeft);
    image(p, "LegendCpu", {-380, legendY}, {24, 24}, "Sprites/Dot", StatsPage::kOpponentColour);
    words(p, "LegendCpuText", {-170, legendY}, {380, 50}, 32, pick(matchtexts::kOpponentShots), eng::TextAnchor::MiddleLeft);

    // Rally lengths: one bar per stroke count on the base line, the last for 12 and more.
    const eng::Vec2 baseAt{480, -130};
    words(p, "ChartTitle", {baseAt.x, 330}, {760, 70}, 40, pick(matchtexts::kRallyLengths));
    eng::Image* base = image(p, "ChartBase", baseAt, {780, 4}, kPlain, eng::Color::white());
    for (int i = 0; i < StatsPage::kBars; ++i) {
        // Centres twelve bars on the base: i = 0 gives -341 and i = 11 gives 341, which with half
        // a bar's width reaches 364, inside the base's 390. The 5.5 is half of 11, so it has to
        // change along with `kBars`.
        const float x = (static_cast<float>(i) - 5.5f) * 62.0f;
        // Starts 2 high with its centre at 1, so its foot is at 0 on the base line. A bar of
        // another height keeps its foot there only if its centre moves to half that height.
        eng::Image* bar = image(base->transform(), "Bar", {x, 1}, {46, 2}, kPlain, eng::Color::rgb8(250, 200, 60));
        bar->raycastTarget = false;
        behaviour->bars[static_cast<size_t>(i)] = bar;
        behaviour->barCounts[static_cast<size_t>(i)] = words(base->transform(), "BarCount", {x, 24}, {70, 40}, 26, "");
        // The last bar collects all longer rallies: with twelve bars the labels run from "1" to
        // "11" and end with "12+".
        const std::string label = i + 1 < StatsPage::kBars ? std::to_string(i + 1) : std::to_string(i + 1) + "+";
        words(base->transform(), "BarLabel", {x, -26}, {70, 40}, 28, label);
    }
    words(p, "ChartAxis", {baseAt.x, -200}, {760, 50}, 30, pick(matchtexts::kStrokesPerRally));

    // The figures: one row each, the player's and the opponent's column.
    const float headY = -258;
    // These two x positions, 170 and 390, are repeated for the figures below; change them
    // together.
    words(p, "HeadYou", {170, headY}, {200, 50}, 34, pick(matchtexts::kYou));
    words(p, "HeadCpu", {390, headY}, {200, 50}, 34, pick(matchtexts::kCpu));
    const LocalisedTexts* rows[StatsPage::kFigureRows] = {&matchtexts::kWonOnOwnServe, &matchtexts::kWonOnOtherServe, &matchtexts::kStrokes,
                                                         &matchtexts::kLongestRally, &matchtexts::kTopspins};
    // The row order is shared with `StatsPage`, which gets the figures by index only. `rows` needs
    // a text for each of the `kFigureRows` entries: a larger count would leave null pointers that
    // this loop dereferences.
    for (int r = 0; r < StatsPage::kFigureRows; ++r) {
        // Rows step down 46 units from the heading at -258: the first is at -304 and the fifth at
        // -488, still above the page's lower edge at -540.
        const float y = headY - 46.0f * static_cast<float>(r + 1);
        words(p, "FigureName", {-420, y}, {860, 46}, 32, pick(*rows[r]), eng::TextAnchor::MiddleLeft);
        behaviour->playerFigures[static_cast<size_t>(r)] = words(p, "FigureYou", {170, y}, {200, 46}, 34, "0");
        behaviour->opponentFigures[static_cast<size_t>(r)] = words(p, "FigureCpu", {390, y}, {200, 46}, 34, "0");
    }
    page->gameObject().setActive(false);

    // Each result panel opens it.
    eng::GameObject* managerObject = scene.findWithTag(tags::kPlayOutManager);
    auto* manager = managerObject ? managerObject->getComponent<Play_Out_Manager>() : nullptr;
    if (!manager) return;
    // Both panels get their own button for the same page; a panel that is not set is skipped
    // without losing the other.
    for (eng::GameObject* panel : {manager->_Panel_Victory.get(), manager->_Panel_Lost.get()}) {
        if (!panel) continue;
        eng::Button* open = button(panel->transform(), "BttnStats", {0, -370}, {420, 110}, pick(matchtexts::kStats), 40);
        // The lambda keeps a plain pointer to the page, which sits on another canvas than this
        // button. The page is therefore hidden and shown, and must not be destroyed while the
        // panels live.
        open->onClick.addListener([pageObject] { pageObject->setActive(true); });
    }
}

// Lets the arm's doubles take the mesh the live arm uses instead of naming it again. Without a
// renderer the result is an empty string.
std::string meshOf(const eng::GameObject& go) {
    const auto* renderer = go.getComponent<eng::MeshRenderer>();
    return renderer ? renderer->mesh() : std::string();
}

// A hidden double with nothing but a mesh renderer added: it gets no collider or script here, so
// it is there for the picture alone.
eng::GameObject* standIn(eng::Scene& scene, const char* name, const std::string& mesh) {
    eng::GameObject* go = scene.createGameObject(name);
    go->setLayer(extras::kReplayLayer);
    go->addComponent<eng::MeshRenderer>()->setMesh(mesh);
    go->setActive(false);
    return go;
}

InstantReplay* createReplay(eng::Scene& scene, eng::Transform& ui) {
    using localised::pick;
    eng::GameObject* go = createTagged(scene, "InstantReplay", extras::kInstantReplayTag, {});
    auto* replay = go->addComponent<InstantReplay>();
    eng::GameObject* mainCam = scene.findWithTag(tags::kMainCamera);
    eng::Camera* live = mainCam ? mainCam->getComponent<eng::Camera>() : nullptr;
    replay->liveCamera = live;
    replay->playerPaddle = scene.findWithTag(tags::kPlayerBat);
    eng::GameObject* batAI = scene.findWithTag(tags::kBatAI);
    replay->opponentPaddle = batAI;
    replay->opponentFigure = scene.find("Opponent");
    // A figure that plays its paddle: the paddle shown swinging is its drawn twin, which the
    // arm reaches; the puppet "BatAI" is not drawn.
    const OpponentFigure* figure = batAI ? batAI->getComponent<OpponentFigure>() : nullptr;
    // Replaces the puppet set above. An opponent without a figure, or whose figure has no blade,
    // keeps "BatAI" as the paddle to record.
    if (figure && figure->blade) replay->opponentPaddle = figure->blade;

    // The stand-ins live on a layer only the replay camera sees; it leaves out the live ball and
    // paddles, so nothing of the rally that is not in the recording shows.
    if (live) live->setCullingMask(live->cullingMask() & ~(1u << extras::kReplayLayer));
    eng::GameObject* camObject = createTagged(scene, "ReplayCamera", tags::kUntagged, kReplayCameraAt);
    camObject->transform().setRotation(eng::Quat::lookRotation(kReplayCameraLooksAt - kReplayCameraAt));
    auto* cam = camObject->addComponent<eng::Camera>();
    cam->setFieldOfView(kReplayFieldOfView);
    cam->setNearClipPlane(0.05f);
    cam->setFarClipPlane(120.0f);
    cam->setDepth(1.0f);
    // Written as everything but these three, so a new layer shows in the replay unless it is added
    // here. `kReplayLayer` must differ from all three, or the doubles would vanish too.
    cam->setCullingMask(~((1u << layers::kBall) | (1u << rallylayers::kPaddle) | (1u << rallylayers::kOpponent)));
    camObject->setActive(false);
    replay->replayCamera = camObject;

    eng::GameObject* ball = standIn(scene, "ReplayBall", meshes::kBall);
    if (extras::spinViewOn()) {
        eng::GameObject* mark = createBallMark(scene, *ball);
        // The mark is an object of its own, so it needs the layer as well as the ball does.
        mark->setLayer(extras::kReplayLayer);
    }
    replay->standInBall = ball;
    replay->standInPlayerPaddle = standIn(scene, "ReplayPlayerPaddle", meshes::paddle(1));
    replay->standInOpponentPaddle = standIn(scene, "ReplayOpponentPaddle", meshes::paddle(2));
    replay->standInFigure = standIn(scene, "ReplayOpponent", meshes::kOpponent);
    // The arm is taken over whole or not at all: with only one part present, neither the live
    // parts nor their doubles are set.
    if (figure && figure->upperArm && figure->forearm) {
        replay->opponentUpperArm = figure->upperArm;
        replay->opponentForearm = figure->forearm;
        replay->standInUpperArm = standIn(scene, "ReplayOpponentUpperArm", meshOf(*figure->upperArm));
        replay->standInForearm = standIn(scene, "ReplayOpponentForearm", meshOf(*figure->forearm));
    }

    // A small button beside the player's score and game balls (in the board's top band, which
    // keeps to the top edge on tall screens), and the label in its place while it plays.
    eng::Button* b = button(ui, "BttnReplay", kReplayButtonAt, {220, 64}, pick(matchtexts::kReplay), 32);
    // The method is given as a string, so the compiler does not notice if `playReplay` is renamed.
    b->onClick.addCall(replay, "playReplay");
    replay->replayButton = &b->gameObject();
    eng::Image* label = image(ui, "ReplayLabel", kReplayButtonAt, {260, 64}, "Sprites/Button_Red", eng::Color::white());
    label->raycastTarget = false;
    words(label->transform(), "Text", {}, {260, 64}, 40, pick(matchtexts::kReplayLabel));
    label->gameObject().setActive(false);
    replay->replayLabel = &label->gameObject();
    if (eng::GameObject* managerObject = scene.findWithTag(tags::kPlayOutManager))
        if (auto* manager = managerObject->getComponent<Play_Out_Manager>())
            replay->coveringScreens = {manager->_Panel_Victory, manager->_Panel_Lost};
    return replay;
}

}  // namespace

// Reads both switches once per call, so a setting changed later has no effect on a scene already
// built. Either feature works without the other.
void createMatchExtras(eng::Scene& scene, eng::GameObject& scoreCanvas) {
    MatchStatistics* stats = extras::matchStatisticsOn() ? createStatistics(scene) : nullptr;
    InstantReplay* replay = extras::instantReplayOn() ? createReplay(scene, scoreCanvas.transform()) : nullptr;
    if (stats) createStatsPage(stats, scene);
    if (!stats && !replay) return;
    for (const char* tag : {tags::kMyScoreText, tags::kAIScoreText}) {
        eng::GameObject* display = scene.findWithTag(tag);
        if (!display) continue;
        auto* watcher = display->addComponent<PointWatcher>();
        // One of these two may be null, when its feature is switched off; the check above only
        // rules out both.
        watcher->statistics = stats;
        watcher->replay = replay;
    }
}

}  // namespace scenes::pieces
