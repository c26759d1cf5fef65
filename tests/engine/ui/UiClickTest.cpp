// Pointer routing: which button a touch clicks, and when nothing is clicked.
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/ui/Ui.h"

using namespace eng;

namespace {

// Feeds raw pointer events to the engine's input, runs frames so that they are routed, and
// compares the names that come back. Button clicks are collected in the fixture's list, while
// handler calls go to a log owned by the test, which Recorder writes through a pointer. That
// pointer has to be set before any event or op arrives, because Recorder doesn't check it. The
// tests go from stacking order and switched-off parts to releases elsewhere, listener order and
// bubbling.
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Registers the method under a string, which is how addCall and addMessage find it below.
    Recorder() { op("Clicked", &Recorder::Clicked); }
    void Clicked() { log->push_back(gameObject().name() + ":op"); }
    void onPointerDown(const PointerEventData& e) override { log->push_back(gameObject().name() + ":down" + std::to_string(e.pointerId)); }
    void onPointerUp(const PointerEventData&) override { log->push_back(gameObject().name() + ":up"); }
    std::vector<std::string>* log = nullptr;
};

// Screen 1920x1080 so layout units are pixels. Two overlapping buttons on canvases
// "Low" (order 0) and "High" (order 5) over the centre, plus a lone button on Low.
class UiClicks : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        build();
    }
    // Kept apart from SetUp so that a test can reset the scene and build again. It replaces all
    // the object pointers but leaves clicks as it was, so the caller clears that.
    void build() {
        Screen::setSize(1920, 1080);
        ui::createEventSystem();
        low = ui::createCanvas("Low", 0);
        high = ui::createCanvas("High", 5);
        lowButton = makeButton(*low, "LowButton", {0, 0});
        highButton = makeButton(*high, "HighButton", {0, 0});
        loneButton = makeButton(*low, "LoneButton", {-600, 0});
    }
    Button* makeButton(GameObject& canvas, const std::string& name, Vec2 pos) {
        GameObject* go = ui::createElement(name, canvas.transform(), pos, {200, 100});
        // The Image is what a pointer hits; the Button on the same object then takes the click.
        go->addComponent<Image>();
        auto* b = go->addComponent<Button>();
        // The name is captured by value because the listener outlives this call's argument.
        b->onClick.addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // A frame follows each event, so press and release are routed separately, and both use the
    // same point, so they meet the same object.
    void tap(Vec2 p, int id = 0) {
        engine->input().pointerDown(id, p);
        engine->frame();
        engine->input().pointerUp(id, p);
        engine->frame();
    }
    static constexpr Vec2 kCentre{960, 540};
    GameObject *low = nullptr, *high = nullptr;
    Button *lowButton = nullptr, *highButton = nullptr, *loneButton = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiClicks, TouchClicksTopmostButtonOnly) {
    tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HighButton"}));

    // Reordering the canvases changes which one is on top.
    high->getComponent<Canvas>()->sortingOrder = -1;
    clicks.clear();
    // High now has order -1 against Low's 0, so the same point must reach the other button without
    // the scene being rebuilt.
    tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"LowButton"}));

    // Inside one canvas the later sibling is on top.
    GameObject* cover = ui::createElement("Cover", low->transform(), {0, 0}, {200, 100});
    // Cover has no Button, so it takes the hit and has nothing to click. It is a later child of
    // Low than LowButton.
    cover->addComponent<Image>();
    clicks.clear();
    tap(kCentre);
    EXPECT_TRUE(clicks.empty()) << "a plain image on top blocks the button below";

    clicks.clear();
    // LoneButton's centre is 960 - 600 = 360, well clear of Cover, which spans 860 to 1060.
    tap({360, 540});
    EXPECT_EQ(clicks, (std::vector<std::string>{"LoneButton"}));
    // clicks isn't cleared first, so a size of 1 means that only the LoneButton entry is there.
    tap({20, 20});
    EXPECT_EQ(clicks.size(), 1u) << "empty space clicks nothing";
}

TEST_F(UiClicks, NothingIsClickedWhenSomethingOnThePathIsOff) {
    struct Case {
        const char* what;
        std::function<void()> off;
    };
    // The lambdas read the fixture's pointers when they are called, not when the table is made, so
    // they act on the objects of the latest build(). The canvas group sits on the canvas object
    // and blocks the button from above, without touching the button's own setting.
    std::vector<Case> cases = {
        {"raycaster", [&] { high->getComponent<GraphicRaycaster>()->setEnabled(false); }},
        {"event system", [&] { EventSystem::current()->setEnabled(false); }},
        {"canvas", [&] { high->getComponent<Canvas>()->setEnabled(false); }},
        {"button", [&] { highButton->setInteractable(false); }},
        {"canvas group", [&] { high->addComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh scene, or the part switched off by the case before would still
        // be off. The off() call has to come after build(), which makes the objects it changes.
        engine->resetScene("Fixture");
        clicks.clear();
        build();
        c.off();
        tap(kCentre);
        // A disabled canvas or raycaster lets the touch reach the canvas below; the others stop it.
        bool fallsThrough = std::string(c.what) == "raycaster" || std::string(c.what) == "canvas";
        if (fallsThrough) EXPECT_EQ(clicks, (std::vector<std::string>{"LowButton"}));
        else EXPECT_TRUE(clicks.empty());
        EXPECT_NE(Input::getTouchCount(), 0) << "UI never consumes a game touch";
    }
}

TEST_F(UiClicks, ReleaseMustBeOnTheSameButtonAndRoutingStopsWhenDisabledMidPress) {
    engine->input().pointerDown(0, kCentre);
    engine->frame();
    EXPECT_TRUE(highButton->isPressed());
    EXPECT_TRUE(EventSystem::isPointerOverUI(0));
    // Leaving the button is enough to end the "over UI" state, even though the finger is still
    // down.
    engine->input().pointerMove(0, {20, 20});
    engine->frame();
    EXPECT_FALSE(EventSystem::isPointerOverUI(0));
    engine->input().pointerUp(0, {20, 20});
    engine->frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(highButton->isPressed());

    engine->input().pointerDown(1, kCentre);
    engine->frame();
    // The press on finger 1 has already been routed, but its release comes with the event system
    // off, so the click is never completed.
    EventSystem::current()->setEnabled(false);
    engine->input().pointerUp(1, kCentre);
    engine->frame();
    EXPECT_TRUE(clicks.empty()) << "an event system switched off during a scene load clicks nothing";
}

TEST_F(UiClicks, HandlersRunOnceInOrderByCallableOrByName) {
    std::vector<std::string> log;
    GameObject* target = scene().createGameObject("Target");
    auto* rec = target->addComponent<Recorder>();
    rec->log = &log;
    // Drops the fixture's own listener, so the list holds just the calls added here.
    highButton->onClick.removeAllListeners();
    highButton->onClick.addListener([&] { log.push_back("first"); });
    highButton->onClick.addCall(rec, "Clicked");
    // addCall is bound to the component and addMessage to the object that carries it. Both end in
    // the same method, hence "Target:op" twice.
    highButton->onClick.addMessage(target, "Clicked");
    highButton->onClick.addListener([&] { log.push_back("last"); });
    highButton->onClick.addCall(rec, "NoSuchOp");
    // Cleared after the calls are added, so the "NoSuchOp" entry found later was logged by the
    // click itself.
    Log::clear();
    tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "Target:op", "Target:op", "last"}));
    EXPECT_TRUE(Log::contains("NoSuchOp"));

    log.clear();
    // press() runs the listeners at once, with no frame or pointer, and returns whether it did.
    // When the button isn't interactable it returns false and the log stays at four entries.
    EXPECT_TRUE(highButton->press());
    EXPECT_EQ(log.size(), 4u);
    highButton->setInteractable(false);
    EXPECT_FALSE(highButton->press());
    EXPECT_EQ(log.size(), 4u);

    // A handler whose behaviour died is skipped, not called.
    highButton->setInteractable(true);
    destroy(rec);
    engine->frame();
    log.clear();
    highButton->press();
    // With the Recorder gone, both the direct call and the message are skipped, although Target
    // itself still exists.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
}

TEST_F(UiClicks, PointerDownAndUpReachTheNearestHandler) {
    std::vector<std::string> log;
    GameObject* pad = ui::createElement("Pad", high->transform(), {500, 0}, {200, 200});
    pad->addComponent<Recorder>()->log = &log;
    GameObject* icon = ui::createElement("Icon", pad->transform(), {0, 0}, {50, 50});
    icon->addComponent<Image>();
    // This is the centre of Icon: 960 + 500 = 1460. Pad has no Image, so the hit is on the child.
    engine->input().pointerDown(4, {1460, 540});
    engine->frame();
    // The release is far outside Pad, yet Pad still gets the up event because it took the down
    // event.
    engine->input().pointerUp(4, {10, 10});
    engine->frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down4", "Pad:up"})) << "the child's hit bubbles to the parent's handler";
}

}  // namespace
