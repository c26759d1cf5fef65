// The lesson result's pay on a fixture results panel: the reward of every grade, counted up and
// credited into the saved profile once, the buttons it opens, and the doubling.
#include "tests/game/services/ServicesFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/practice/CashRewardCalculation.h"
#include "game/practice/CookiesRewardCalculation.h"
#include "game/practice/DoubleCash.h"
#include "game/practice/GradingPrac.h"
#include "game/practice/LessonNames.h"
#include "game/practice/ZoomDownAnimation.h"
#include "game/services/RewardCredit.h"

namespace {

// Builds a results panel whose grade the test chooses, and reads the payments back from storage.
// Cash and cookies are paid one after the other, and a test releases them by setting
// zoom->zoomedDown.
class LessonReward : public ServicesFixture {
protected:
    /// The results panel's pieces the reward displays use, graded `grade` (not yet zoomed down).
    void buildPanel(const char* grade) {
        restart(scenes::kP1);  // a lesson scene by name: the grader needs no lesson marker
        player = createProfile();
        eng::GameObject* canvas = eng::ui::createCanvas(objects::kCanvasResults, 1);
        eng::GameObject* bg = eng::ui::createElement("Image_Results_BG", canvas->transform(), {}, {1920, 1080});
        eng::GameObject* letter = eng::ui::createElement("GradeLetter", bg->transform());
        eng::Text* letterText = letter->addComponent<eng::Text>();
        letterText->text = grade;
        grader = letter->addComponent<GradingPrac>();
        grader->GradeText = letterText;
        grader->setEnabled(false);  // the grade stays the one given
        zoom = letter->addComponent<ZoomDownAnimation>();
        // The tag is optional: Retry and Return are made without one. The starting state is chosen
        // opposite to what the pay should do first: Retry, Return and Next start on so that their
        // locking shows, and the doubling buttons start off so that their opening shows.
        auto button = [&](const char* name, const char* tag, bool on) {
            eng::GameObject* go = eng::ui::createElement(name, bg->transform());
            go->addComponent<eng::Image>();
            if (tag) go->setTag(tag);
            eng::Button* b = go->addComponent<eng::Button>();
            b->setInteractable(on);
            return b;
        };
        cashText = eng::ui::createElement("TextCash", bg->transform())->addComponent<eng::Text>();
        cashText->gameObject().setTag(tags::kTextCash);
        cash = cashText->gameObject().addComponent<CashRewardCalculation>();
        cash->scriptGradingPrac = grader;
        cash->scriptZoomDownAnim = zoom;
        cashText->gameObject().addComponent<DoubleCash>();
        cookiesText = eng::ui::createElement("TextCookies", bg->transform())->addComponent<eng::Text>();
        cookiesText->gameObject().setTag(tags::kTextCookies);
        cookies = cookiesText->gameObject().addComponent<CookiesRewardCalculation>();
        cookiesText->gameObject().addComponent<DoubleCookies>();
        retry = button("Button Retry", nullptr, true);
        ret = button("Button Return", nullptr, true);
        next = button("Button Next", tags::kButtonNext, true);
        doubleCash = button("Button Double Cash", tags::kButtonDoubleCash, false);
        doubleCookies = button("Button Double Cookies", tags::kButtonDoubleCookies, false);
        // Lets the components start; after these frames the reward displays have locked the three
        // results buttons.
        frames(2);
    }
    // Loads the stored profile into a new Player, so it shows what was really saved and not what
    // the live player holds in memory. The copy has no tag, so a lookup by tag cannot mistake it
    // for the player.
    Player* savedProfile() {
        auto* p = scene().createGameObject("SavedCopy")->addComponent<Player>();
        p->LoadPlayer();
        return p;
    }
    Player* player = nullptr;
    GradingPrac* grader = nullptr;
    ZoomDownAnimation* zoom = nullptr;
    eng::Text *cashText = nullptr, *cookiesText = nullptr;
    CashRewardCalculation* cash = nullptr;
    CookiesRewardCalculation* cookies = nullptr;
    eng::Button *retry = nullptr, *ret = nullptr, *next = nullptr, *doubleCash = nullptr, *doubleCookies = nullptr;
};

// The expected pay for one grade. Cash rises by 25 a grade, from 25 for E to 175 for S!. Cookies
// begin at A, and the Next button opens from C upwards, the same limit as the passing grades.
struct RewardCase {
    const char* grade;
    int cash;
    int cookies;
    bool nextOpens;
};
class RewardByGrade : public LessonReward, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardByGrade, CountsUpPaysOnceAndOpensTheButtons) {
    const RewardCase& c = GetParam();
    buildPanel(c.grade);
    EXPECT_FALSE(retry->interactable() || ret->interactable() || next->interactable()) << "the results buttons wait for the pay";
    // A wait with the letter still up: the count must depend on zoomedDown and not on time alone.
    seconds(2);
    EXPECT_EQ(cash->countingUpCash, 0) << "nothing counts before the letter has zoomed down";
    zoom->zoomedDown = true;

    // The cash count rises one per physics step and pays when it gets there.
    int lastShown = 0;
    bool paidBeforeTheEnd = false;
    // saveOnce stays true until the cash has been paid, so the loop stops in the frame of the
    // payment. The 60 s limit turns a count that hangs into a failure.
    while (cash->saveOnce) {
        frames(1);
        ASSERT_LT(engine->time().unscaledTime, 60.0) << "the cash count never ended";
        const int shown = std::stoi(cashText->text);
        ASSERT_GE(shown, lastShown);
        // A frame can contain two physics steps, so the shown number may rise by 2 but not by
        // more.
        ASSERT_LE(shown, lastShown + 2) << "one more per physics step";
        lastShown = shown;
        // Once true, the flag stays true. The profile is loaded just while the count is below the
        // full amount, since money found there at that point would be an early payment.
        paidBeforeTheEnd = paidBeforeTheEnd || (cash->countingUpCash < c.cash && savedProfile()->Money != 0);
    }
    EXPECT_FALSE(paidBeforeTheEnd);
    EXPECT_EQ(savedProfile()->Money, c.cash) << "in the saved profile in the frame of the count's end";
    frames(2);
    EXPECT_EQ(cashText->text, std::to_string(c.cash));
    // The cash is paid but the cookies are not, so the buttons must still be locked; leaving now
    // would cut off the second payment.
    EXPECT_FALSE(retry->interactable());

    while (cookies->saveOnce) {
        frames(1);
        ASSERT_LT(engine->time().unscaledTime, 60.0) << "the cookies were never paid";
    }
    EXPECT_EQ(savedProfile()->Cookies, c.cookies);
    frames(2);
    EXPECT_EQ(cookiesText->text, std::to_string(c.cookies));
    EXPECT_TRUE(retry->interactable());
    EXPECT_TRUE(ret->interactable());
    EXPECT_EQ(next->interactable(), c.nextOpens);
    EXPECT_TRUE(doubleCash->interactable());
    // Without cookies there is nothing to double: for C the cash button opens and the cookie
    // button stays locked.
    EXPECT_EQ(doubleCookies->interactable(), c.cookies > 0);

    // Each result is paid once, however long the panel stays.
    seconds(5);
    EXPECT_EQ(savedProfile()->Money, c.cash);
    EXPECT_EQ(savedProfile()->Cookies, c.cookies);
    EXPECT_EQ(warnings(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGrade, RewardByGrade,
                         ::testing::Values(RewardCase{"E", 25, 0, false}, RewardCase{"D", 50, 0, false}, RewardCase{"C", 75, 0, true},
                                           RewardCase{"B", 100, 0, true}, RewardCase{"A", 125, 1, true}, RewardCase{"A+", 150, 2, true},
                                           RewardCase{"S!", 175, 4, true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ. "A+" becomes "AP" and "S!" becomes
                             // "SX", which keeps "A" and "A+" apart.
                             std::string n = info.param.grade;
                             for (char& ch : n)
                                 if (ch == '+') ch = 'P';
                                 else if (ch == '!') ch = 'X';
                             return n;
                         });

// Doubling shows the doubled amount with "(2x)", pays the reward once more, stops the count
// writing over it, and a second doubling pays nothing.
TEST_F(LessonReward, DoublingPaysTheRewardOnceMore) {
    // Grade A pays 125 cash and 1 cookie, so one doubling of both must end at 250 and 2 in the
    // saved profile.
    buildPanel("A");
    zoom->zoomedDown = true;
    while (cookies->saveOnce && engine->time().unscaledTime < 60) frames(1);
    // The loop above also ends at its time limit, so this makes sure that both payments were made
    // before doubling.
    ASSERT_FALSE(cookies->saveOnce);
    ASSERT_TRUE(rewardcredit::doubleLessonResult(true));
    ASSERT_TRUE(rewardcredit::doubleLessonResult(false));
    // Several frames, to give the counting displays a chance to overwrite the "(2x)" text if they
    // were still writing.
    frames(5);
    EXPECT_EQ(cashText->text, "250(2x)");
    EXPECT_EQ(cookiesText->text, "2(2x)");
    EXPECT_EQ(savedProfile()->Money, 250);
    EXPECT_EQ(savedProfile()->Cookies, 2);
    rewardcredit::doubleLessonResult(true);
    frames(2);
    EXPECT_EQ(savedProfile()->Money, 250);
    // Exactly one such message: the repeated call was refused, and the first two calls passed
    // without it.
    EXPECT_EQ(logged("already doubled"), 1);
}

}  // namespace
