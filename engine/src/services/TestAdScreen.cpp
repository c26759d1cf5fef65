#include "engine/services/TestAdScreen.h"

namespace eng {

TestAdScreen& TestAdScreen::get() { return Engine::get().module<TestAdScreen>(); }

bool TestAdScreen::busy() {
    auto* s = Engine::get().findModule<TestAdScreen>();
    return s && s->fullScreenVisible();
}

void TestAdScreen::showFullScreen(std::string kind, std::string placement, float seconds) {
    fullScreen_ = true;
    kind_ = std::move(kind);
    placement_ = std::move(placement);
    secondsLeft_ = seconds;
}

void TestAdScreen::hideFullScreen() {
    fullScreen_ = false;
    kind_.clear();
    placement_.clear();
    secondsLeft_ = 0;
}

void TestAdScreen::setBanner(bool visible, BannerPosition position) {
    banner_ = visible;
    bannerPosition_ = position;
}

}  // namespace eng
