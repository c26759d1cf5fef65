#include "scenes/pieces/MatchPresentation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/match/Play_Out_Manager.h"
#include "game/match/StartCountdownGate.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/ui/MatchTexts.h"
#include "game/ui/PromptPlate.h"

namespace scenes::pieces {

namespace {

/// Layout units of the 1920x1080 reference. The service prompt sits over the far stands, under
/// the hit counter: lower down, two lines in the longer languages reached the table's near edge.
constexpr eng::Vec2 kServicePromptAt{0, 240};
constexpr eng::Vec2 kServicePromptSize{1300, 110};

/// The ready prompt sits on the near half of the table, clear of its near edge line and the net
/// as the camera sees the court while it waits.
constexpr eng::Vec2 kReadyPromptAt{0, -95};
constexpr eng::Vec2 kReadyPromptSize{520, 110};

/// Items laid out above this height of the design (from its centre) belong to the top band.
constexpr float kTopBandFromY = 350.0f;
constexpr float kReferenceHalfHeight = 540.0f;
/// Room left above the top band for the advertising banner in the top-right corner (50 units tall).
constexpr float kBannerClearance = 50.0f;

/// Gives the text its words in the current language and lets longer translations shrink into
/// the same box instead of spilling over their neighbours.
void setWords(eng::Text& t, const LocalisedTexts& words) {
    t.setText(localised::pick(words));
    t.bestFit = true;
    t.maxSize = t.fontSize;
    t.minSize = std::max(10, t.fontSize / 2);
}

/// The object named `name` anywhere in the scene (shown or not), or its descendant at `below`:
/// by name rather than from a root, so a piece moved to another canvas is still found.
eng::GameObject* findUnder(eng::Scene& scene, const char* name, const char* below = nullptr) {
    eng::GameObject* go = scene.find(name, true);
    if (!go || !below) return go;
    eng::Transform* t = go->transform().find(below);
    return t ? &t->gameObject() : nullptr;
}

void setWords(eng::Scene& scene, const char* name, const char* below, const LocalisedTexts& words) {
    eng::GameObject* go = findUnder(scene, name, below);
    eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
    if (!t) {
        eng::Log::warning("match presentation: no text \"", name, below ? "/" : "", below ? below : "", "\"");
        return;
    }
    setWords(*t, words);
}

void localiseTexts(eng::Scene& scene) {
    struct Entry {
        const char* name;
        const char* below;  // child path of the text, or null for the object itself
        const LocalisedTexts& words;
    };
    const Entry entries[] = {
        {"MyName", nullptr, matchtexts::kYou},
        {"AIName", nullptr, matchtexts::kCpu},
        {"ReadyText", nullptr, matchtexts::kTapReady},
        {"Live", nullptr, matchtexts::kLive},
        {"StartBanner", "Text", matchtexts::kMatchStart},
        {"VictoryWords", "Text", matchtexts::kYouWin},
        {"LostWords", "Text", matchtexts::kYouLose},
        {"Panel_Victory", "Title", matchtexts::kVictory},
        {"Panel_Lost", "Title", matchtexts::kDefeat},
        {"Panel_Victory", "BttnHome/Text", matchtexts::kHome},
        {"Panel_Lost", "BttnHome/Text", matchtexts::kHome},
        {objects::kBtnAuto, "Text", matchtexts::kAuto},
        {objects::kBtnSemiAuto, "Text", matchtexts::kSemiAuto},
        {objects::kBtnManual, "Text", matchtexts::kManual},
        {"TopSpinLabel", nullptr, matchtexts::kTopspin},
        {"StepAroundLabel", nullptr, matchtexts::kStepAround},
        {"DropShotLabel", nullptr, matchtexts::kDropShot},
        {"SwipeBarUp", nullptr, matchtexts::kFront},
        {"SwipeBarDown", nullptr, matchtexts::kLob},
        {"ReminderText", nullptr, matchtexts::kTouchToPlay},
        {"ButtonTips", "Text", matchtexts::kTips},
    };
    for (const Entry& e : entries) setWords(scene, e.name, e.below, e.words);
}

void createHitCounterLabel(eng::Scene& scene) {
    eng::GameObject* counter = findUnder(scene, "HitCountText");
    if (!counter) {
        eng::Log::warning("match presentation: no hit counter text");
        return;
    }
    const eng::Vec2 at = counter->getComponent<eng::RectTransform>()->anchoredPosition();
    eng::GameObject* go = eng::ui::createElement("HitCountLabel", *counter->transform().parent(), {at.x, at.y - 62}, {300, 40});
    auto* t = go->addComponent<eng::Text>();
    t->fontSize = 26;
    t->alignment = eng::TextAnchor::MiddleCenter;
    setWords(*t, matchtexts::kHits);
}

void createServicePromptPlate(eng::Scene& scene) {
    eng::GameObject* talk = scene.findWithTag(tags::kServiceTalk);
    eng::Text* text = talk ? talk->getComponent<eng::Text>() : nullptr;
    if (!text) {
        eng::Log::warning("match presentation: no service prompt");
        return;
    }
    auto* rt = talk->getComponent<eng::RectTransform>();
    rt->setAnchoredPosition(kServicePromptAt);
    rt->setSizeDelta(kServicePromptSize);
    text->bestFit = true;
    text->maxSize = text->fontSize;
    text->minSize = 24;
    eng::GameObject* plateObject =
        eng::ui::createElement("Service_TalkPlate", *talk->transform().parent(), kServicePromptAt, kServicePromptSize + eng::Vec2{60, 20});
    // Drawn just before the prompt, so under it.
    plateObject->transform().setSiblingIndex(talk->transform().siblingIndex());
    auto* plate = plateObject->addComponent<eng::Image>();
    plate->sprite = eng::Resources::load<eng::Sprite>("Sprites/PromptPlate");
    plate->color = eng::Color::white();  // the plate's own dark fill
    plate->raycastTarget = false;
    plate->setEnabled(false);
    auto* shows = plateObject->addComponent<PromptPlate>();
    shows->prompt = text;
    shows->plate = plate;
}

/// The score boards, names, game balls, serve indicator and hit counter keep to the top edge: on a
/// screen taller than 16:9 the canvas grows in height and they would drift down to mid-screen.
/// They sit low enough to leave the top-right banner clear of the opponent's board.
void anchorTopBandToTheTop(eng::Scene& scene) {
    eng::GameObject* canvas = scene.find("ScoreCanvas", true);
    if (!canvas) {
        eng::Log::warning("match presentation: no score canvas");
        return;
    }
    for (eng::Transform* child : canvas->transform().children()) {
        auto* rt = child->gameObject().getComponent<eng::RectTransform>();
        if (!rt || rt->anchorMin() != rt->anchorMax()) continue;
        const eng::Vec2 at = rt->anchoredPosition();
        if (at.y < kTopBandFromY) continue;
        rt->setAnchors({rt->anchorMin().x, 1.0f}, {rt->anchorMax().x, 1.0f});
        rt->setAnchoredPosition({at.x, at.y - kReferenceHalfHeight - kBannerClearance});
    }
}

/// "LIVE" shows during the camera's descent together with the countdown digits below it and the
/// hit counter's label above: a little lower and smaller than its set-up, it stays apart from both.
void placeLiveCaption(eng::Scene& scene) {
    eng::GameObject* live = findUnder(scene, "Live");
    eng::Text* text = live ? live->getComponent<eng::Text>() : nullptr;
    if (!text) {
        eng::Log::warning("match presentation: no \"Live\"");
        return;
    }
    auto* rt = live->getComponent<eng::RectTransform>();
    rt->setAnchoredPosition({0, 280});
    rt->setSizeDelta({600, 100});
    text->fontSize = 72;
    text->maxSize = 72;
}

void placeReadyPrompt(eng::Scene& scene) {
    for (const char* name : {"ReadyImage", "ReadyText"}) {
        eng::GameObject* go = findUnder(scene, name);
        if (!go) {
            eng::Log::warning("match presentation: no \"", name, "\"");
            continue;
        }
        auto* rt = go->getComponent<eng::RectTransform>();
        rt->setAnchoredPosition(kReadyPromptAt);
        rt->setSizeDelta(kReadyPromptSize);
    }
}

void holdReadyPromptForCountdown(eng::Scene& scene) {
    eng::GameObject* managerObject = scene.findWithTag(tags::kPlayOutManager);
    eng::GameObject* readyObject = scene.findWithTag(tags::kBttnRdy);
    if (!managerObject || !readyObject) {
        eng::Log::warning("match presentation: no match manager or ready button to hold");
        return;
    }
    auto* gate = managerObject->addComponent<StartCountdownGate>();
    gate->manager = managerObject->getComponent<Play_Out_Manager>();
    gate->countdown = managerObject->getComponent<Empty_Start_Prac_Manager>();
    gate->readyButton = readyObject->getComponent<eng::Button>();
}

}  // namespace

void createMatchPresentation(eng::Scene& scene) {
    localiseTexts(scene);
    createHitCounterLabel(scene);
    anchorTopBandToTheTop(scene);
    createServicePromptPlate(scene);
    placeReadyPrompt(scene);
    placeLiveCaption(scene);
    holdReadyPromptForCountdown(scene);
}

}  // namespace scenes::pieces
