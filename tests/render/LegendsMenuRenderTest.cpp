// The legends menu as drawn in a real window under a private Xvfb: the description panel hides
// the chooser under it (the white lock and the opponent's name do not show through its text).
#include <gtest/gtest.h>

#include <algorithm>

#include "BotWindowSuite.h"
#include "Pixels.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Names.h"

namespace {

class LegendsMenuRender : public tt_test::BotWindowSuite<1280, 720> {
protected:
    void frame() { desktop_.frameUnpaced(false); }
    eng::Vec2 centreOf(const char* path) { return engine_->scene().find(path, true)->getComponent<eng::RectTransform>()->screenRect().center(); }
    /// The brightest pixel in a small square round `at`.
    float brightest(const assets::Image& img, eng::Vec2 at) {
        float most = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                most = std::max(most, tt_test::pixel(img, at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)).luma());
        return most;
    }
};

TEST_F(LegendsMenuRender, TheDescriptionPanelHidesTheChooserUnderIt) {
    if (!displayReady()) return;
    openWindow("tt-legends-menu-render", 3);
    if (HasFatalFailure()) return;
    botOff();
    ASSERT_TRUE(engine_->loadSceneNow(scenes::kLegendsMenuCheck));
    for (int i = 0; i < 10; ++i) frame();
    // Where the description has no words: the opponent's white hair, and the lock.
    const eng::Vec2 hair = centreOf("CanvasLegends/LegendPortrait") + eng::Vec2{-40, 15};
    const eng::Vec2 lock = centreOf("CanvasLegends/LockPicture");
    const assets::Image open = picture("legends-menu.png");
    ASSERT_GT(brightest(open, hair), 0.7f) << "the portrait, seen without the panel";

    engine_->scene().find("CanvasLegends/BttnLegendsInfo")->getComponent<eng::Button>()->press();
    for (int i = 0; i < 3; ++i) frame();
    const assets::Image covered = picture("legends-description.png");
    EXPECT_LT(brightest(covered, hair), 0.12f) << "the portrait shows through the description";
    EXPECT_LT(brightest(covered, lock), 0.12f) << "the lock shows through the description";
}

}  // namespace
