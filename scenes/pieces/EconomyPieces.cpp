/*
 * Assembles canvases and attaches game components to them; the paying, counting and timing happen
 * in those components. Components reach their widgets in two ways: through pointers filled in
 * here, and through tags set here, so a tag or object name is part of the wiring. Clicks run as
 * chains on each button's onClick, and their order matters for the fan letter. The calendar is
 * shown and hidden through its Canvas component alone, while the letter's panel is switched as a
 * whole object.
 */
#include "scenes/pieces/EconomyPieces.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/profile/Claimed.h"
#include "game/profile/CollectedOrNotSave.h"
#include "game/profile/DailyEvent.h"
#include "game/profile/DailyReward.h"
#include "game/profile/Day.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/PassDailyPayOutInfo.h"
#include "game/profile/PassPayOutInfo.h"
#include "game/profile/Reset.h"
#include "game/profile/RewardSelection.h"
#include "game/profile/SetFanLetterButtonFalse.h"
#include "game/profile/TimeManager.h"
#include "game/profile/UpdatingCookiesValue.h"
#include "game/profile/payOut.h"
#include "game/profile/rewardAmount.h"
#include "game/profile/updatingCashValue.h"
#include "game/ui/ShopTexts.h"
#include "scenes/pieces/UiBuilders.h"
#include "scenes/pieces/UiPieces.h"

namespace scenes::pieces {

namespace {

// What each day box pays: cash in hundreds (the cash counter's step), cookies in ones.
struct DayPayout {
    // Each row fills just one of the two amounts and leaves the other 0. The caption is not
    // derived from the amount: it names the rewardAmount method that labels the box, so change
    // both together.
    int cash, cookies;
    void (rewardAmount::*caption)();
};
// Indexed by box number from 0, so entry 2 is day 3 and pays 1000 cash. The line breaks here do
// not match the calendar's rows of five. A row left out would leave a null caption at the end,
// which dayBox calls without a check.
constexpr DayPayout kDays[TimeManager::kBoxCount] = {
    {500, 0, &rewardAmount::FiveHundred}, {0, 20, &rewardAmount::Twenty},     {1000, 0, &rewardAmount::OneK},
    {1500, 0, &rewardAmount::OnePointFiveK}, {0, 25, &rewardAmount::TwentyFive}, {3000, 0, &rewardAmount::ThreeK},
    {500, 0, &rewardAmount::FiveHundred}, {3500, 0, &rewardAmount::ThreePointFiveK}, {0, 50, &rewardAmount::Fifty},
    {1000, 0, &rewardAmount::OneK},        {5000, 0, &rewardAmount::FiveK},      {0, 20, &rewardAmount::Twenty},
    {1500, 0, &rewardAmount::OnePointFiveK}, {3000, 0, &rewardAmount::ThreeK},   {10000, 0, &rewardAmount::TenK},
};

const eng::Color kPanelColor = eng::Color::rgb8(24, 32, 58, 235);
// Used both for the day boxes as built and for TimeManager's grey, so the two shades stay the
// same.
const eng::Color kBoxGrey = eng::Color::rgb8(120, 120, 128);

// Places an icon and its number around x: for x = -140 the icon sits at -250 and the text at -100.
// The text is returned so that the caller can attach the matching counter to it.
eng::Text* balance(eng::Transform& bar, const char* name, float x, const char* icon, const char* tag) {
    // The joined name is a temporary that lives until this call ends.
    image(bar, (std::string(name) + "Icon").c_str(), {x - 110, 0}, {80, 80}, icon);
    eng::Text* t = text(bar, name, {x + 40, 0}, {220, 80}, 48, "0");
    t->alignment = eng::TextAnchor::MiddleLeft;
    t->gameObject().setTag(tag);
    return t;
}

// Builds one day from its kDays row. `box` counts from 0, while object names and the printed day
// count from 1: box 0 becomes "Lit1" and "Day1".
void dayBox(eng::Transform& grid, int box, eng::Vec2 at) {
    const DayPayout& pay = kDays[box];
    const std::string n = std::to_string(box + 1);
    // The highlight behind the box, hidden until the server says this is today.
    eng::Image* lit = image(grid, ("Lit" + n).c_str(), at, {230, 170}, "Sprites/Glow", eng::Color::rgb8(255, 200, 60));
    lit->gameObject().setTag(tags::kLit);
    // Only the image is switched off. The object stays active, so it can still be found by its
    // tag.
    lit->setEnabled(false);
    eng::Image* bg = image(grid, ("Day" + n).c_str(), at, {190, 140}, "Sprites/White", kBoxGrey);
    bg->gameObject().setTag(tags::kCalendarBox);
    // The box carries its own copy of the payout, so the amounts can be read from the object
    // without kDays.
    auto* payout = bg->gameObject().addComponent<PassDailyPayOutInfo>();
    payout->howMuchCash = pay.cash;
    payout->howManyCookies = pay.cookies;
    bg->gameObject().addComponent<Day>();
    text(bg->transform(), "DayNumber", {-60, 45}, {60, 40}, 26, n);

    eng::Image* icon = image(bg->transform(), "RewardIcon", {0, 5}, {64, 64}, "Sprites/Icon_Cash");
    auto* pick = icon->gameObject().addComponent<RewardSelection>();
    pick->rewardImage = icon;
    pick->sprites = {eng::Resources::load<eng::Sprite>("Sprites/Icon_Cash"), eng::Resources::load<eng::Sprite>("Sprites/Icon_Cookie")};
    // Cash alone decides the icon: day 2 has cash 0 and 20 cookies, so it takes the cookie. A row
    // with both amounts would show cash.
    if (pay.cash > 0)
        pick->chooseCashSprite();
    else
        pick->chooseCookieSprite();
    // Created empty, then labelled through the row's member pointer, called on the rewardAmount
    // just added; for day 1 that is FiveHundred.
    eng::Text* amount = text(bg->transform(), "Amount", {0, -46}, {180, 48}, 32, "");
    (amount->gameObject().addComponent<rewardAmount>()->*pay.caption)();

    eng::Image* claimed = image(bg->transform(), "ClaimedMark", {56, 34}, {64, 64}, "Sprites/Icon_Check");
    claimed->gameObject().setTag(tags::kClaimed);
    claimed->gameObject().addComponent<Day>();
    claimed->setEnabled(false);
}

}  // namespace

eng::GameObject* createBalanceBar(eng::Scene&) {
    // Order 30 puts the bar above the fan letter (9) and below the calendar (40), whose dimming
    // therefore covers it.
    eng::GameObject* canvas = eng::ui::createCanvas("BalanceCanvas", 30);
    // In the top right corner, clear of the home menu's title.
    eng::Image* bar = image(canvas->transform(), "BalanceBar", {650, 480}, {600, 100}, "Sprites/Panel", kPanelColor);
    eng::Text* cash = balance(bar->transform(), "CashText", -140, "Sprites/Icon_Cash", tags::kTextCash);
    // The counter sits on the same object as the text it is given; the cookies below are wired the
    // same way.
    cash->gameObject().addComponent<updatingCashValue>()->cashStackText = cash;
    eng::Text* cookies = balance(bar->transform(), "CookiesText", 140, "Sprites/Icon_Cookie", tags::kTextCookies);
    cookies->gameObject().addComponent<UpdatingCookiesValue>()->cookiesStackText = cookies;
    return canvas;
}

eng::GameObject* createServerClock(eng::Scene& scene) {
    eng::GameObject* go = scene.createGameObject("TimeManager");
    go->addComponent<TimeManager>()->grey = kBoxGrey;
    return go;
}

eng::GameObject* createDailyRewardCalendar(eng::Scene&, bool shown) {
    eng::GameObject* canvas = eng::ui::createCanvas(objects::kDailyRewardsCanvas, 40);
    // The home page dimmed behind the panel, its buttons out of reach while the calendar shows.
    uib::fullScreen(canvas->transform(), "Dim", nullptr, eng::Color{0, 0, 0, 0.55f});
    eng::Image* panel = image(canvas->transform(), "CalendarPanel", {0, -30}, {1360, 880}, "Sprites/Panel", kPanelColor);
    text(panel->transform(), "Title", {0, 376}, {900, 96}, 60, localised::pick(shoptexts::kDailyRewards));
    // Five columns 240 apart and three rows 180 apart, filled left to right from the top. Box 7
    // has column 2 and row 1, so it lands at x = -480 + 480 = 0 and y = 230 - 180 = 50. The
    // integer division has to happen before the cast, or the rows would slope.
    for (int box = 0; box < TimeManager::kBoxCount; ++box)
        dayBox(panel->transform(), box, {-480.0f + 240.0f * static_cast<float>(box % 5), 230.0f - 180.0f * static_cast<float>(box / 5)});
    panel->gameObject().addComponent<Claimed>();

    // The claim button with the waiting ring beside it.
    eng::Button* claim = ui::button(panel->transform(), "BttnClaimReward", {-120, -330}, {520, 120}, "", "Sprites/Button_Orange", 44);
    eng::Image* ring = image(panel->transform(), "ClaimProgress", {220, -330}, {100, 100}, "Sprites/GameBall_Empty",
                                 eng::Color::rgb8(255, 200, 60));
    // A filled image draws only the set fraction of itself, so at 0 the ring starts out invisible.
    ring->type = eng::ImageType::Filled;
    ring->setFillAmount(0.0f);
    auto* reward = claim->gameObject().addComponent<DailyReward>();
    reward->timerButton = claim;
    // The button is made with an empty caption and its label handed over here. The lookup relies
    // on ui::button naming its label child "Text"; the result is used unchecked.
    reward->timeLabel = claim->gameObject().transform().find("Text")->gameObject().getComponent<eng::Text>();
    reward->_progress = ring;
    // The method is bound by its name as a string, so renaming it in DailyReward means changing it
    // here too.
    claim->onClick.addCall(reward, "rewardClicked");

    eng::Button* event = ui::button(panel->transform(), "BttnDailyEvent", {430, -330}, {400, 120}, "", "Sprites/Button_Purple", 28);
    auto* daily = event->gameObject().addComponent<DailyEvent>();
    daily->timerButton = event;
    daily->timeLabel = event->gameObject().transform().find("Text")->gameObject().getComponent<eng::Text>();

    eng::Button* close = ui::button(panel->transform(), "BttnCalendarClose", {620, 380}, {90, 90}, "X", "Sprites/Button_Red", 44);
    auto* calendarCanvas = canvas->getComponent<eng::Canvas>();
    // Captures a Ref instead of the raw pointer and tests it, so a click after the canvas is gone
    // does nothing.
    close->onClick.addListener([calendarCanvas = eng::Ref<eng::Canvas>(calendarCanvas)] {
        if (calendarCanvas) calendarCanvas->setEnabled(false);
    });
    // Hides only the Canvas component. The object stays active, which lets openDailyRewardCalendar
    // find it by name later.
    calendarCanvas->setEnabled(shown);
    return canvas;
}

void openDailyRewardCalendar() {
    eng::GameObject* go = eng::GameObject::find(objects::kDailyRewardsCanvas);
    // Does nothing when there is no calendar object or it has no Canvas.
    if (auto* canvas = go ? go->getComponent<eng::Canvas>() : nullptr) canvas->setEnabled(true);
}

eng::GameObject* createFanLetter(eng::Scene&) {
    // With the home page, under the fade: the settings, the quit question and the calendar
    // lie over it.
    eng::GameObject* canvas = eng::ui::createCanvas("FanLetterCanvas", 9);
    eng::Transform& root = canvas->transform();
    eng::Button* letter = ui::button(root, "BttnFanLetter", {-830, 300}, {180, 140},
                                     localised::pick(shoptexts::kFanMail), "Sprites/Button_Pink", 34);
    eng::Image* mark = image(letter->transform(), "AttentionMark", {75, 55}, {56, 56}, "Sprites/Icon_Star");

    eng::Image* panel = image(root, "FanLetterPanel", {0, 0}, {900, 600}, "Sprites/Panel", kPanelColor);
    text(panel->transform(), "FanLetterTitle", {0, 210}, {800, 80}, 52, localised::pick(shoptexts::kLetterFromAFan));
    // Groups the icons and amounts under one object, so that the offer component below can hold
    // them as a single reference.
    eng::GameObject* reward = eng::ui::createElement("Reward", panel->transform(), {0, 10}, {800, 260});
    image(reward->transform(), "CashIcon", {-200, 50}, {90, 90}, "Sprites/Icon_Cash");
    text(reward->transform(), "WowCashAmt", {-200, -50}, {300, 80}, 56, "0")->gameObject().setTag(tags::kWowCashAmt);
    image(reward->transform(), "CookieIcon", {200, 50}, {90, 90}, "Sprites/Icon_Cookie");
    text(reward->transform(), "WowCookiesAmt", {200, -50}, {300, 80}, 56, "0")->gameObject().setTag(tags::kWowCookiesAmt);
    eng::Button* collect = ui::button(panel->transform(), "BttnPayOutOk", {0, -200}, {360, 120},
                                      localised::pick(shoptexts::kCollect), "Sprites/Button_Green");
    collect->gameObject().setTag(tags::kBttnPayOutOk);
    auto* pay = collect->gameObject().addComponent<payOut>();

    // The letter's state lives on its button: the drawn amounts, whether it was collected.
    eng::GameObject& state = letter->gameObject();
    // These sit on the letter's button and not in the panel, because the panel is inactive
    // whenever the letter is closed.
    auto* info = state.addComponent<PassPayOutInfo>();
    auto* draw = state.addComponent<Reset>();
    auto* collected = state.addComponent<CollectedOrNotSave>();
    auto* offer = state.addComponent<SetFanLetterButtonFalse>();
    offer->FanLetterButton = letter;
    offer->ExclaimationMark = mark;
    offer->FanLetterReward = reward;
    offer->RewardClaimButton = &collect->gameObject();

    const eng::Ref<eng::GameObject> panelRef = &panel->gameObject();
    // The panel first: its collect button and texts are found by tag, so they must be shown.
    letter->onClick.addListener([panelRef] {
        if (panelRef) panelRef->setActive(true);
    });
    // The draw comes before the two passing calls, which would otherwise hand on the amounts of
    // the previous draw.
    letter->onClick.addCall(draw, "reset");
    letter->onClick.addCall(info, "passPayOutInfo");
    letter->onClick.addCall(info, "passPayOutInfo2");
    // Pays first, then records the collection, then lets the offer check that record; the check
    // would miss this collection if it ran earlier. The panel, which contains this button, closes
    // last.
    collect->onClick.addCall(pay, "PayOut");
    collect->onClick.addCall(collected, "recordAsCollected");
    collect->onClick.addCall(offer, "setFanLetterButtonFalseIfCollected");
    collect->onClick.addListener([panelRef] {
        if (panelRef) panelRef->setActive(false);
    });
    // Starts closed; the letter's first listener opens it.
    panel->gameObject().setActive(false);
    return canvas;
}

}  // namespace scenes::pieces
