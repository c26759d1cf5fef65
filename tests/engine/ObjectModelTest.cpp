/*
 * Checks how scenes, game objects and components live together: lookup, parenting, lifecycle
 * hooks, destruction, scene changes and messages. Probe components write "label:hook" lines
 * through the global gEvents into the fixture's vector, and tests compare that log with the exact
 * expected order. Some effects are immediate, such as hooks run by instantiate or setActive, while
 * others wait for a frame to end, such as destroy and loadScene. Tests therefore check state both
 * before and after engine->frame(), and use Ref where an object may die, since a raw pointer would
 * dangle.
 */
#include <string>
#include <vector>

#include "TestEngine.h"

using namespace eng;

namespace {

std::vector<std::string>* gEvents = nullptr;

/// Records its lifecycle into gEvents as "<label>:<hook>".
class Probe : public Behaviour {
public:
    std::string label = "?";
    // The value -1 means awake has not run, which tells that case apart from a setupValue still at
    // 0.
    int setupValueSeenAtAwake = -1;
    int setupValue = 0;
    void awake() override { log("awake"); setupValueSeenAtAwake = setupValue; }
    void onEnable() override { log("enable"); }
    void onDisable() override { log("disable"); }
    void start() override { log("start"); }
    void update() override { log("update"); }
    void onDestroy() override { log("destroy"); }
    void log(const char* what) {
        if (gEvents) gEvents->push_back(label + ":" + what);
    }
};

// Has no behaviour of its own; it only gives the lookup tests a second type to search for.
class Marker : public Component {};

class ObjectModel : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents = &events;
    }
    void TearDown() override {
        // Tearing down a scene runs onDisable and onDestroy, so logging is switched off before the
        // base class does it.
        gEvents = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(ObjectModel, FindsByTagNameAndPathOnlyWhenActive) {
    GameObject* canvas = scene().createGameObject("Canvas");
    GameObject* panel = scene().createGameObject("Panel2", &canvas->transform());
    GameObject* button = scene().createGameObject("Button1", &panel->transform());
    button->setTag("Ready");
    EXPECT_EQ(scene().find("Canvas/Panel2/Button1"), button);
    // A bare name matches at any depth, whereas a path has to start at a root object.
    EXPECT_EQ(scene().find("Button1"), button);
    EXPECT_EQ(scene().find("Panel2/Button1"), nullptr);  // the first segment names a root
    EXPECT_EQ(scene().findWithTag("Ready"), button);

    panel->setActive(false);
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(scene().findWithTag("Ready"), nullptr);
    EXPECT_EQ(scene().find("Canvas/Panel2/Button1"), nullptr);
    // The extra argument lets the search include inactive objects, which it otherwise skips.
    EXPECT_EQ(scene().find("Canvas/Panel2/Button1", true), button);

    GameObject* other = scene().createGameObject("Other");
    other->setTag("Ready");
    EXPECT_EQ(scene().findWithTag("Ready"), other);
    // Retagged while inactive, so when the panel comes back the button must not turn up under its
    // old tag.
    button->setTag("Untagged");
    panel->setActive(true);
    EXPECT_EQ(scene().findWithTag("Ready"), other);
    std::vector<GameObject*> all;
    scene().findGameObjectsWithTag("Untagged", all);
    // Canvas, Panel2 and Button1. The first two were never given a tag, so Untagged is what a new
    // object starts with.
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(ObjectModel, GetComponentInSelfChildrenAndParents) {
    GameObject* root = scene().createGameObject("Root");
    GameObject* child = scene().createGameObject("Child", &root->transform());
    auto* probe = child->addComponent<Probe>();
    auto* marker = root->addComponent<Marker>();
    EXPECT_EQ(root->getComponent<Probe>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), probe);
    EXPECT_EQ(child->getComponentInParent<Marker>(), marker);
    EXPECT_EQ(probe->getComponent<Behaviour>(), probe);  // through a base type too
    child->setActive(false);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
    // As with find, passing true brings inactive objects into the search.
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), probe);
}

TEST_F(ObjectModel, WorldTransformsFollowTheParent) {
    GameObject* parent = scene().createGameObject("Parent");
    parent->transform().setPosition({1, 0, 0});
    parent->transform().setRotation(Quat::euler(0, 90, 0));
    GameObject* child = scene().createGameObject("Child", &parent->transform());
    child->transform().setLocalPosition({0, 0, 1});
    Vec3 p = child->transform().position();
    // The parent's turn of 90 degrees carries the local offset (0, 0, 1) to (1, 0, 0), and adding
    // the parent's position gives (2, 0, 0).
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-5f);
    child->transform().setParent(nullptr);  // keeps the world pose
    p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5f);
    // The child had no rotation of its own, so the 90 degrees come from the former parent and were
    // written into its local rotation on detaching.
    EXPECT_NEAR(child->transform().eulerAngles().y, 90, 1e-3f);
}

TEST_F(ObjectModel, InstantiateRunsAwakeAfterTheWholeTemplateAndStartBeforeFirstUpdate) {
    // The builder runs inside instantiate and returns the root. Awake is held until it returns,
    // which is why labels and setupValue assigned after addComponent are already in place when the
    // hooks log.
    Prefab prefab{"Pair", [](Scene& s) {
                      GameObject* root = s.createGameObject("PairRoot");
                      auto* a = root->addComponent<Probe>();
                      a->label = "a";
                      a->setupValue = 7;  // written after addComponent, seen by awake
                      GameObject* kid = s.createGameObject("Kid", &root->transform());
                      kid->addComponent<Probe>()->label = "b";
                      kid->setActive(false);  // an inactive part waits for activation
                      return root;
                  }};
    GameObject* root = scene().instantiate(prefab, {0, 1, 2}, Quat::identity());
    ASSERT_NE(root, nullptr);
    // Start is not in the list because it waits for the next frame, and nothing from b appears
    // because its object is inactive.
    EXPECT_EQ((std::vector<std::string>{"a:awake", "a:enable"}), events);
    EXPECT_EQ(root->getComponent<Probe>()->setupValueSeenAtAwake, 7);
    EXPECT_NEAR(root->transform().position().z, 2, 1e-6f);
    events.clear();
    engine->frame();
    EXPECT_EQ((std::vector<std::string>{"a:start", "a:update"}), events);
    events.clear();
    // Activation runs awake and onEnable inside the call, without a frame. The transform's own
    // find reaches the inactive child.
    root->transform().find("Kid")->gameObject().setActive(true);
    EXPECT_EQ((std::vector<std::string>{"b:awake", "b:enable"}), events);
}

TEST_F(ObjectModel, DisabledBehaviourAwakesButDoesNotStartOrUpdate) {
    GameObject* go = scene().createGameObject("Go");
    // Between beginBuild and endBuild the hooks are held back, so the label and the disabled state
    // are set before awake runs. Awake then runs even though the behaviour is disabled, but
    // onEnable does not.
    scene().beginBuild();
    auto* p = go->addComponent<Probe>();
    p->label = "p";
    p->setEnabled(false);
    scene().endBuild();
    engine->frame();
    EXPECT_EQ((std::vector<std::string>{"p:awake"}), events);
    p->setEnabled(true);
    engine->frame();
    // Enabling catches up on what was skipped: onEnable, then start just before the first update.
    // Awake is not repeated.
    EXPECT_EQ((std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update"}), events);
}

TEST_F(ObjectModel, DestroyHappensAtTheEndOfTheFrame) {
    GameObject* go = scene().createGameObject("Doomed");
    go->setTag("Ball");
    auto* p = go->addComponent<Probe>();
    p->label = "d";
    Ref<Probe> ref(p);
    engine->frame();
    events.clear();
    // This only marks the object. It still gets its update in the coming frame, and onDisable and
    // onDestroy follow at the end, after which go and p must not be used.
    destroy(go);
    EXPECT_TRUE(go->isDestroyed());
    EXPECT_EQ(scene().findWithTag("Ball"), go);  // still found until the frame ends
    EXPECT_TRUE(ref.get() != nullptr);
    engine->frame();
    EXPECT_EQ((std::vector<std::string>{"d:update", "d:disable", "d:destroy"}), events);
    EXPECT_EQ(scene().findWithTag("Ball"), nullptr);
    // Ref turns null once its target is gone, which makes it usable for a check that a raw pointer
    // could not survive.
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ObjectModel, DelayedDestroyWaitsInGameTime) {
    GameObject* go = scene().createGameObject("Later");
    Ref<GameObject> ref(go);
    destroy(go, 0.5f);
    engine->runFrames(20);  // 0.33 s
    EXPECT_TRUE(ref.get() != nullptr);
    // That makes 32 frames or 0.533 s in total, just past the delay of 0.5 s.
    engine->runFrames(12);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ObjectModel, SceneLoadKeepsOnlyPersistentObjectsAndRunsAtEndOfFrame) {
    SceneRegistry::add("ObjectModel_Next", [](Scene& s) { s.createGameObject("FromNext")->setTag("Next"); });
    GameObject* keep = scene().createGameObject("Keeper");
    GameObject* keepChild = scene().createGameObject("KeeperChild", &keep->transform());
    // Marking the root is enough; the child survives the load along with it.
    keep->dontDestroyOnLoad();
    Ref<GameObject> gone(scene().createGameObject("Gone"));
    Ref<GameObject> kept(keepChild);

    SceneManager::loadScene("ObjectModel_Next");
    EXPECT_EQ(SceneManager::activeSceneName(), "Fixture");  // not before the frame ends
    engine->frame();
    EXPECT_EQ(SceneManager::activeSceneName(), "ObjectModel_Next");
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_TRUE(kept.get() != nullptr);
    // Calls scene() again after the load to search the scene that is active now.
    EXPECT_NE(scene().findWithTag("Next"), nullptr);

    // Names are exact and case-sensitive; an unknown one is logged and changes nothing.
    SceneManager::loadScene("objectmodel_next");
    engine->frame();
    EXPECT_EQ(SceneManager::activeSceneName(), "ObjectModel_Next");
    EXPECT_TRUE(Log::contains("no scene named \"objectmodel_next\""));
}

TEST_F(ObjectModel, MessagesReachEveryBehaviourThatOffersTheOperation) {
    struct Receiver : Behaviour {
        int hits = 0;
        Receiver() { op("addToMyScore", &Receiver::add); }
        void add() { ++hits; }
    };
    GameObject* go = scene().createGameObject("Score");
    auto* a = go->addComponent<Receiver>();
    auto* b = go->addComponent<Receiver>();
    b->setEnabled(false);  // disabled behaviours still receive messages
    go->addComponent<Probe>();
    // The result counts the behaviours that took the message: both Receivers, but not the Probe,
    // which registers no operation by that name.
    EXPECT_EQ(go->sendMessage("addToMyScore"), 2);
    EXPECT_EQ(a->hits + b->hits, 2);
    go->setActive(false);
    // Unlike a disabled behaviour, an inactive object receives nothing.
    EXPECT_EQ(go->sendMessage("addToMyScore"), 0);
}

TEST_F(ObjectModel, ReplacingTheSceneDisablesAndDestroysEverything) {
    auto* p = scene().createGameObject("Old")->addComponent<Probe>();
    p->label = "old";
    engine->frame();
    events.clear();
    // Takes effect inside the call, without waiting for a frame to end as loadScene does;
    // onDisable still comes before onDestroy.
    engine->resetScene("Fresh");
    EXPECT_EQ((std::vector<std::string>{"old:disable", "old:destroy"}), events);
}
