// The sponsor's banner canvas, 3D plane and confirmation built by the menu piece in a fixture
// scene, tapped through the touch input; the country rules as tables.
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/services/CountryCode.h"
#include "game/services/Locating.h"
#include "game/services/SponsorFrames.h"
#include "game/services/open1xbeturl.h"
#include "game/services/play1xbetbanner.h"
#include "scenes/pieces/ServicePieces.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

constexpr const char* kIndiaTurkeyLink = "https://sponsor.test/in-tr";
constexpr const char* kWorldwideLink = "https://sponsor.test/world";

class Sponsor : public ServicesFixture {
protected:
    // Sets the country and both links before the pieces are built, then runs three frames so the
    // scene is going before the first tap. The overrides stay in force until TearDown clears them,
    // restarts included.
    void build(const char* country, bool detect = true) {
        eng::Settings::setOverride(eng::Settings::kCountry, country);
        eng::Settings::setOverride(eng::Settings::kSponsorLinkIndiaTurkey, kIndiaTurkeyLink);
        eng::Settings::setOverride(eng::Settings::kSponsorLinkWorldwide, kWorldwideLink);
        createCamera();
        createProfile();
        // Another menu canvas with its click detector, as the home menu has.
        menu = eng::ui::createCanvas("MenuCanvas", 2);
        menu->setLayer(layers::kUI);
        // The plane stands at the camera's height, 4 units along z from it, where tapPlane can
        // reach it.
        plane = scenes::pieces::buildSponsor(scene(), {{0.0f, 1.6f, 4.0f}, 0.0f, 1.6f, 0.8f});
        // Detection is switched off before the first frame runs, so it gets no chance to finish.
        if (!detect) scene().findWithTag(tags::kCountryDetection)->getComponent<Locating>()->setEnabled(false);
        eng::ui::createEventSystem();
        frames(3);
    }
    eng::GameObject* banner() { return scene().find("Canvas1xbetHOME", true); }
    // The object can be found whether or not the question shows; the canvas component's enabled
    // flag tells which.
    eng::Canvas* confirmation() { return scene().find("CanvasPre1xbetEntry", true)->getComponent<eng::Canvas>(); }
    // The raycaster stands for the whole menu: while it is off, the buttons behind the
    // confirmation take no taps.
    bool menuClickable() const { return menu->getComponent<eng::GraphicRaycaster>()->enabled(); }
    void tapPlane() { tapWorld(plane->transform().position()); }

    eng::GameObject* menu = nullptr;
    eng::GameObject* plane = nullptr;
};

struct LinkCase {
    const char* country;
    const char* link;
};
// Adds GetParam to the existing fixture, so each country runs as a separate test with its own
// engine and folders.
class SponsorLinks : public Sponsor, public ::testing::WithParamInterface<LinkCase> {};

// Tap the plane, confirm with OK: the link by the country code, compared exactly.
TEST_P(SponsorLinks, ConfirmedTapOpensTheLinkOfTheCountry) {
    build(GetParam().country);
    tapPlane();
    ASSERT_TRUE(confirmation()->enabled());
    tapUi("CanvasPre1xbetEntry/Panel/ButtonOK");
    // Stops here unless exactly one address was opened, since the next line reads element 0.
    ASSERT_EQ(urlsOpened().size(), 1u);
    EXPECT_EQ(urlsOpened()[0], GetParam().link);
    EXPECT_FALSE(confirmation()->enabled()) << "OK also closes the confirmation";
    EXPECT_TRUE(menuClickable());
}
// The lower-case "tr" gets the worldwide link, which shows that case counts. The empty code is
// named "none" because a test name may not have an empty part.
INSTANTIATE_TEST_SUITE_P(Countries, SponsorLinks,
                         ::testing::Values(LinkCase{"TR", kIndiaTurkeyLink}, LinkCase{"IN", kIndiaTurkeyLink},
                                           LinkCase{"tr", kWorldwideLink}, LinkCase{"BR", kWorldwideLink},
                                           LinkCase{"", kWorldwideLink}),
                         [](const auto& info) { return std::string(*info.param.country ? info.param.country : "none"); });

// "DE" removes the banner canvas and the plane in the same frame; without a finished
// detection both stay.
TEST_F(Sponsor, RestrictedCountryRemovesBothInOneFrame) {
    // The scene is set up by hand because build already runs three frames, and a removal during
    // those would escape the count below.
    eng::Settings::setOverride(eng::Settings::kCountry, "DE");
    createCamera();
    plane = scenes::pieces::buildSponsor(scene());
    // Held from before the removal; the object is switched off rather than destroyed, so the
    // pointer can still be asked afterwards.
    eng::GameObject* canvas = banner();
    // -1 means not removed yet, as 0 is a real answer: gone in the first frame.
    int removedPlane = -1, removedBanner = -1;
    for (int f = 0; f < 10; ++f) {
        engine->frame();
        if (removedPlane < 0 && !plane->activeSelf()) removedPlane = f;
        if (removedBanner < 0 && !canvas->activeSelf()) removedBanner = f;
    }
    // Without this check, two objects that were never removed would compare equal at -1 and pass.
    ASSERT_GE(removedPlane, 0);
    EXPECT_EQ(removedPlane, removedBanner);
    // The count covers the log as a whole: two lines for the two objects, and none repeated in the
    // frames after the removal.
    EXPECT_EQ(logged("Gambling-related ads removed due to country restrictions."), 2);
}

// Uses a restricted country on purpose, so only the missing detection can keep the pieces. 120
// frames is two seconds, against the ten frames allowed for removal above.
TEST_F(Sponsor, WithoutDoneCheckingBothStay) {
    build("DE", false);
    frames(120);
    EXPECT_TRUE(plane->activeSelf());
    EXPECT_TRUE(banner()->activeSelf());
}

TEST_F(Sponsor, TwoTapsShowOneConfirmationAndCancelMakesThePlaneTappableAgain) {
    build("BR");
    ASSERT_TRUE(menuClickable());
    tapPlane();
    // The second tap lands while the question is already open and must change nothing.
    tapPlane();
    EXPECT_TRUE(confirmation()->enabled());
    EXPECT_TRUE(plane->getComponent<open1xbeturl>()->pressed);
    EXPECT_FALSE(menuClickable()) << "toggled once, not back again by the second tap";
    EXPECT_FALSE(plane->getComponent<eng::Renderer>()->enabled());
    tapUi("CanvasPre1xbetEntry/Panel/ButtonCancel");
    EXPECT_FALSE(confirmation()->enabled());
    EXPECT_TRUE(menuClickable());
    // A world tap needs the collider to hit, so cancel has to leave it on for the next tap.
    EXPECT_TRUE(plane->getComponent<eng::Collider>()->enabled());
    EXPECT_TRUE(urlsOpened().empty());
    tapPlane();
    EXPECT_TRUE(confirmation()->enabled()) << "tappable again after cancel";
    // The 2D banner asks through the same confirmation.
    tapUi("CanvasPre1xbetEntry/Panel/ButtonCancel");
    tapUi("Canvas1xbetHOME/Banner1xbet");
    EXPECT_TRUE(confirmation()->enabled());
}

// A link setting with spaces or quotes opens nothing and says so in one line.
TEST_F(Sponsor, UnusableLinkSettingOpensNothingWithOneLogLine) {
    for (const char* bad : {"https://sponsor.test/a b", "https://sponsor.test/\"x\"", "https://sponsor.test/'; rm -rf ~"}) {
        SCOPED_TRACE(bad);
        // Each address gets a fresh run, so neither an open confirmation nor an opened address
        // carries over from the previous one.
        restart("Fixture");
        build("");
        // Has to follow build, which writes the usable worldwide link into the same setting.
        eng::Settings::setOverride(eng::Settings::kSponsorLinkWorldwide, bad);
        // Taken after the scene is built, so only warnings from the two taps count.
        const int before = warnings();
        tapPlane();
        tapUi("CanvasPre1xbetEntry/Panel/ButtonOK");
        EXPECT_TRUE(urlsOpened().empty());
        EXPECT_EQ(warnings() - before, 1);
    }
}

// Eight pictures at ten a second repeat every 0.8 s; 40 frames cover about two thirds of a second
// and so several changes of picture.
TEST_F(Sponsor, BannersShowTenPicturesASecond) {
    build("");
    auto* anim = scene().find("Canvas1xbetHOME/Banner1xbet")->getComponent<play1xbetbanner>();
    ASSERT_EQ(anim->animatedImages.size(), 8u);
    for (int f = 0; f < 40; ++f) {
        engine->frame();
        // Worked out from the engine's clock after the frame, so the banner must have changed its
        // picture within that same frame. The rule for the number itself is tested by the table
        // below.
        const size_t expected = sponsorframes::frameAt(eng::Time::timeAsDouble(), 8);
        EXPECT_EQ(anim->animatedImageObj->sprite, anim->animatedImages[expected]);
    }
    const std::string& tex = plane->getComponent<eng::Renderer>()->material().mainTexture();
    // The plane changes its texture by name where the banner swaps sprites, but both follow the
    // same clock: at 0.75 s the name ends in 7.
    EXPECT_EQ(tex, "Sprites/Sponsor_" + std::to_string(sponsorframes::frameAt(eng::Time::timeAsDouble(), 8)));
}

TEST(SponsorFrames, FrameNumberTable) {
    // The number is the count of whole tenths of a second, wrapped by the picture count: 12.34 s
    // gives 123, and 123 modulo 5 is 3. No pictures or a negative time gives 0, so an empty list
    // never leads to a division by zero.
    struct Case {
        double t;
        size_t n, frame;
    } cases[] = {{0.0, 8, 0}, {0.099, 8, 0}, {0.1, 8, 1}, {0.75, 8, 7}, {0.8, 8, 0}, {12.34, 5, 3}, {1.0, 0, 0}, {-1.0, 8, 0}};
    for (const Case& c : cases) EXPECT_EQ(sponsorframes::frameAt(c.t, c.n), c.frame) << c.t << " s of " << c.n;
}

TEST(CountryCode, RestrictedListIsExactAndHasBothCodesOfTheUnitedKingdom) {
    for (const char* code : {"US", "UK", "GB", "AU", "NZ", "NL", "IT", "FR", "PL", "ES", "AR", "CA", "BE", "UA", "DE", "HK"})
        EXPECT_TRUE(countrycode::isRestricted(code)) << code;
    // Near misses have to fail as well: another case, a third letter or a leading space is not
    // trimmed or folded into a match.
    for (const char* code : {"de", "Us", "TR", "IN", "BR", "", "DEU", " DE"}) EXPECT_FALSE(countrycode::isRestricted(code)) << code;
}

// A setting that is not empty is returned untouched, even in lower case. Otherwise the first
// non-empty value of LC_ALL, LC_MESSAGES and LANG decides alone, and a later one is not tried if
// it has no territory. The territory is exactly two capital letters after the underscore, ending
// at a dot, an at sign or the end of the text: "pt_BR@latin" gives "BR", while "de_DEU.UTF-8"
// gives nothing.
TEST(CountryCode, SettingThenLocaleTerritoryThenNone) {
    struct Case {
        const char *setting, *lcAll, *lcMessages, *lang, *expected;
    } cases[] = {
        {"TR", "de_DE.UTF-8", "", "", "TR"},          // the setting wins, as written
        {"tr", "", "", "de_DE.UTF-8", "tr"},
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "DE"},
        {"", "", "fr_FR.UTF-8", "en_US.UTF-8", "FR"},
        {"", "", "", "en_GB.UTF-8", "GB"},
        {"", "", "", "pt_BR@latin", "BR"},
        {"", "", "", "tr_TR", "TR"},
        {"", "C.UTF-8", "", "de_DE.UTF-8", ""},       // LC_ALL decides, and names no territory
        {"", "", "", "C", ""},
        {"", "", "", "POSIX", ""},
        {"", "", "", "de_de.UTF-8", ""},
        {"", "", "", "de_DEU.UTF-8", ""},
        {"", "", "", "de_", ""},
        {"", "", "", "", ""},
    };
    // The bars between the inputs keep empty ones visible in a failure message.
    for (const Case& c : cases)
        EXPECT_EQ(countrycode::resolve(c.setting, c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.setting << "|" << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
}

}  // namespace
