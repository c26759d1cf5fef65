// The rating prompt, the first-launch consent and the support link, built by the menu pieces
// in a fixture scene named like the home menu and pressed through the touch input.
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/profile/FirstTimeDetection.h"
#include "game/services/AskToRateUs.h"
#include "game/services/TurnAskToRateUsOn.h"
#include "game/services/TurnManualSeekRatingOn.h"
#include "game/services/userrating.h"
#include "game/ui/StaticScript.h"
#include "scenes/pieces/ServicePieces.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// Two different addresses, so a test can tell which of the two store settings was opened.
constexpr const char* kStore = "https://store.test/tt-stadium";
constexpr const char* kStoreChina = "https://store-cn.test/tt-stadium";

TEST(RatingRules, LaunchRule) {
    // The first row asks with 3 launches and the second with 7, so 3 is a threshold and not the
    // one launch that asks. Each later row changes one input of the first: 2 launches, already
    // rated, arriving from 1, or another scene, and each alone is enough to refuse.
    struct Case {
        int rated, firstTime, from;
        const char* scene;
        bool asks;
    } cases[] = {{0, 3, 0, scenes::kStartMenu, true},  {0, 7, 0, scenes::kStartMenu, true},
                 {0, 2, 0, scenes::kStartMenu, false}, {1, 3, 0, scenes::kStartMenu, false},
                 {0, 3, 1, scenes::kStartMenu, false}, {0, 3, 0, scenes::kStandardMatch, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AskToRateUs::launchRuleAsks(c.rated, c.firstTime, c.from, c.scene), c.asks)
            << c.rated << " " << c.firstTime << " " << c.from << " " << c.scene;
}

TEST(RatingRules, ProgressRules) {
    // The value of from selects which progress number counts. From 1 it is lessons (5 asks, 4 does
    // not), from 3 counts (30 asks, 29 does not), and from 2 legends, which must be exactly 2: 3
    // is refused, and so is 1 even with 9 lessons and 99 counts. From 0 or 4 nothing asks, and a
    // rated profile is refused even past the thresholds.
    struct Case {
        int rated, from, legends, lessons, counts;
        bool asks;
    } cases[] = {
        {0, 1, 0, 5, 0, true},   {0, 1, 0, 4, 0, false},  {0, 3, 0, 0, 30, true}, {0, 3, 0, 0, 29, false},
        {0, 2, 2, 0, 0, true},   {0, 2, 3, 0, 0, false},  {0, 2, 1, 9, 99, false}, {0, 0, 2, 9, 99, false},
        {0, 4, 2, 9, 99, false}, {1, 1, 0, 9, 0, false},  {1, 3, 0, 0, 99, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AskToRateUs::progressRuleAsks(c.rated, c.from, c.legends, c.lessons, c.counts, scenes::kStartMenu), c.asks)
            << "rated " << c.rated << " from " << c.from << " legends " << c.legends << " lessons " << c.lessons << " counts " << c.counts;
    // Same numbers as the first row, which asks; only the scene differs.
    EXPECT_FALSE(AskToRateUs::progressRuleAsks(0, 1, 0, 5, 0, scenes::kStandardMatch));
}

class MenuServices : public ServicesFixture {
protected:
    // Both store pages get an override, so opening the wrong one shows up as a wrong address. The
    // restart gives the scene the home menu's name, which the prompt rules require.
    void SetUp() override {
        ServicesFixture::SetUp();
        eng::Settings::setOverride(eng::Settings::kStorePageInternational, kStore);
        eng::Settings::setOverride(eng::Settings::kStorePageChina, kStoreChina);
        eng::Localization::setFlagLanguage("");
        restart(scenes::kStartMenu);
    }
    // The arrival value is static and the flag language is global, so both would carry over into
    // the next test if they were not reset.
    void TearDown() override {
        StaticScript::savedVariable = 0;
        eng::Localization::setFlagLanguage("");
        ServicesFixture::TearDown();
    }
    /// The home menu's prompt, arriving from `from` with a profile edited by `edit`.
    void arrive(int from, const std::function<void(Player&)>& edit) {
        // Set before the prompt is built and the first frame runs, so the prompt sees the arrival
        // the test asked for.
        StaticScript::savedVariable = from;
        player = createProfile();
        player->change(edit);
        menu = eng::ui::createCanvas("MenuCanvas", 2);
        menu->setLayer(layers::kUI);
        ask = scenes::pieces::buildRatingPrompt(scene());
        eng::ui::createEventSystem();
        frames(1);
        // Both triggers are called on every arrival; the profile and the arrival value then decide
        // whether a prompt follows.
        ask->getComponent<TurnAskToRateUsOn>()->turnAskToRateUsOn();
        ask->getComponent<TurnManualSeekRatingOn>()->turnAskToRateUsOn();
    }
    // Hidden means that the canvas component is disabled. The prompt's object stays in the scene,
    // so it can be queried in either state.
    bool promptShown() { return ask->getComponent<eng::Canvas>()->enabled(); }
    // Loads the stored profile into a fresh component, so a check fails if a change reached only
    // the live player and was not saved.
    Player* savedProfile() {
        auto* p = scene().createGameObject("SavedCopy")->addComponent<Player>();
        p->LoadPlayer();
        return p;
    }
    Player* player = nullptr;
    AskToRateUs* ask = nullptr;
    eng::GameObject* menu = nullptr;
};

// Back from practice with five lessons open: the prompt after 1 s; five stars and submit open
// the store page and remember the rating; the prompt then never shows again.
TEST_F(MenuServices, FiveStarsOpenTheStoreAndTheProfileRemembers) {
    arrive(1, [](Player& p) { p.LessonsUnlocked = 5; });
    // The checks at 0.9 s and 1.2 s in total bracket the one second delay.
    seconds(0.9);
    EXPECT_FALSE(promptShown());
    seconds(0.3);
    ASSERT_TRUE(promptShown());
    EXPECT_FALSE(menu->getComponent<eng::GraphicRaycaster>()->enabled()) << "the menu under the prompt is not clickable";
    EXPECT_FALSE(scene().find("CanvasRateUs/Panel/ButtonSubmit")) << "submit appears after a pick";
    tapUi("CanvasRateUs/Panel/Star4");
    tapUi("CanvasRateUs/Panel/Star5");
    tapUi("CanvasRateUs/Panel/ButtonSubmit");
    // Stops the test here if no page was opened, as the next line reads the first entry.
    ASSERT_EQ(urlsOpened().size(), 1u);
    EXPECT_EQ(urlsOpened()[0], kStore);
    EXPECT_EQ(savedProfile()->rated, 1);
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(menu->getComponent<eng::GraphicRaycaster>()->enabled());
    ask->Once = true;
    ask->manualCallForRating();
    EXPECT_FALSE(promptShown()) << "rated: never again";
}

TEST_F(MenuServices, ThreeStarsRememberWithoutOpeningAPage) {
    arrive(3, [](Player& p) { p.counts = 30; });
    seconds(1.2);
    ASSERT_TRUE(promptShown());
    // Picks five before three, so stars 4 and 5 have to be emptied again.
    tapUi("CanvasRateUs/Panel/Star5");
    tapUi("CanvasRateUs/Panel/Star3");
    auto* picker = scene().find("CanvasRateUs/Panel")->getComponent<userrating>();
    frames(1);
    int filled = 0;
    for (auto& star : picker->starImages) filled += star->enabled() ? 1 : 0;
    EXPECT_EQ(filled, 3) << "going down from five shows three";
    tapUi("CanvasRateUs/Panel/ButtonSubmit");
    EXPECT_TRUE(urlsOpened().empty());
    // A low rating is remembered like a high one, although no store page opens.
    EXPECT_EQ(savedProfile()->rated, 1);
}

TEST_F(MenuServices, ChineseSimplifiedGetsItsStorePage) {
    eng::Localization::setFlagLanguage("Chinese (Simplified)");
    // Two legends is the only count that asks on this arrival. Four stars are enough for the
    // store, while the test above shows that three are not.
    arrive(2, [](Player& p) { p.LegendsUnlocked = 2; });
    seconds(1.2);
    ASSERT_TRUE(promptShown());
    tapUi("CanvasRateUs/Panel/Star4");
    tapUi("CanvasRateUs/Panel/ButtonSubmit");
    ASSERT_EQ(urlsOpened().size(), 1u);
    EXPECT_EQ(urlsOpened()[0], kStoreChina);
}

// On the desktop the launch-count trigger never fires, however many launches.
TEST_F(MenuServices, DesktopThirdLaunchShowsNoPrompt) {
    // From 0 with firstTime 3 satisfies the launch rule, so it is the disabled component alone
    // that keeps the prompt away.
    arrive(0, [](Player& p) { p.firstTime = 3; });
    seconds(3);
    EXPECT_FALSE(promptShown());
    EXPECT_FALSE(ask->enabled());
    // The rule itself, once enabled (as on a phone), shows it on the next physics step.
    ask->setEnabled(true);
    frames(3);
    EXPECT_TRUE(promptShown());
}

TEST_F(MenuServices, FirstLaunchConsentOptsIn) {
    createProfile();
    eng::Canvas* consent = scenes::pieces::buildConsent(scene());
    auto* first = scene().createGameObject("First")->addComponent<FirstTimeDetection>();
    // The canvas is connected by hand before any frame runs, so the component has it when it first
    // updates.
    first->consentCanvas = consent;
    eng::ui::createEventSystem();
    frames(2);
    ASSERT_TRUE(consent->enabled());
    // Showing the page must not count as consent; only the tap on accept does.
    EXPECT_FALSE(mediation->serviceTermsOptIn());
    tapUi("CanvasConsent/Panel/ButtonAccept");
    EXPECT_TRUE(mediation->serviceTermsOptIn());
    EXPECT_FALSE(consent->enabled());
    EXPECT_EQ(logged("Consented to GDPR Opt In"), 1);
}

TEST_F(MenuServices, SupportButtonOpensTheMailAddress) {
    // A bare address gets the mailto: prefix, and one that already has it does not get a second.
    // An address with a query and a space, or an empty one, opens nothing and logs one line naming
    // the setting. A null in opened stands for no page.
    struct Case {
        const char* setting;
        const char* opened;
        int linesNamingTheKey;
    } cases[] = {{"help@tt.test", "mailto:help@tt.test", 0},
                 {"mailto:help@tt.test", "mailto:help@tt.test", 0},
                 {"help@tt.test?subject=a b", nullptr, 1},
                 {"", nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        eng::Settings::reload();  // forgets which empty settings were already reported
        // Every case expects its own counts, one opened page or one log line, so each starts from
        // a restart.
        restart(scenes::kStartMenu);
        eng::Settings::setOverride(eng::Settings::kSupportEmail, c.setting);
        scenes::pieces::buildSupportLink(scene());
        eng::ui::createEventSystem();
        frames(1);
        tapUi("CanvasSupport/ButtonSupport");
        if (c.opened) {
            ASSERT_EQ(urlsOpened().size(), 1u);
            EXPECT_EQ(urlsOpened()[0], c.opened);
        } else {
            EXPECT_TRUE(urlsOpened().empty());
        }
        EXPECT_EQ(logged(eng::Settings::kSupportEmail), c.linesNamingTheKey);
    }
}

// The support button sits on the home page among translated buttons: it speaks their language.
TEST_F(MenuServices, TheSupportButtonIsInThePlayersLanguage) {
    // Elvish stands for a language without a translation, which falls back to the English caption.
    for (auto [language, caption] : {std::pair{"English", "Support"}, std::pair{"German", "Hilfe"},
                                     std::pair{"Korean", "고객 지원"}, std::pair{"Elvish", "Support"}}) {
        SCOPED_TRACE(language);
        // Chosen before the button is built, so the label is checked as created and not after a
        // later language change.
        eng::Localization::setFlagLanguage(language);
        restart(scenes::kStartMenu);
        scenes::pieces::buildSupportLink(scene());
        frames(1);
        EXPECT_EQ(scene().find("CanvasSupport/ButtonSupport/ButtonSupportLabel")->getComponent<eng::Text>()->text,
                  caption);
    }
    eng::Localization::setFlagLanguage("");
}

}  // namespace
