/*
 * Fills a few profile fields and a country code text, then compares the whole line that
 * DisplaySavingValues writes into the Text on its own object.
 */
#include "ProfileTestEngine.h"
#include "engine/ui/Text.h"
#include "game/profile/DisplaySavingValues.h"

using DisplaySaving = ProfileTestEngine;

TEST_F(DisplaySaving, DevelopmentLineShowsTheProfileAndCountry) {
    Player* p = createProfileHolder();
    p->Money = 1500;
    p->Paddle = 3;
    p->VAVLocked = 1;
    p->LegendsUnlocked = 2;
    eng::GameObject* country = scene().createGameObject("Country");
    country->setTag(tags::kCountryDetection);
    auto* code = country->addComponent<eng::Text>();
    code->setText("TR");
    eng::GameObject* shown = scene().createGameObject("Dev");
    auto* out = shown->addComponent<eng::Text>();
    shown->addComponent<DisplaySavingValues>()->countryCodeText = code;
    engine->runFrames(3);
    // The comparison is exact, uneven spaces included, so a change of layout fails here too.
    // Fields the test leaves alone must print as 0.
    EXPECT_EQ(out->getText(),
              "RevolverLocked: 0  LotusPinkLocked: 0  VAVLocked: 1  ZIZLocked: 0  VUVLocked: 0  Money: 1500  Cookies:  0"
              "  Paddle:   3   LessonsUnlocked:   0   LegendsUnlocked:   2  Country IP:  TR");
}
