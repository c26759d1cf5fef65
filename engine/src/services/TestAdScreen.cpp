#include "engine/services/TestAdScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {
Text* addText(GameObject& go, std::string text, int size, TextAnchor alignment, Color colour) {
    auto* t = go.addComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = alignment;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

void stretch(GameObject& go) {
    RectTransform* rt = RectTransform::ensure(go);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
}

Vec2 cornerOf(BannerPosition p) {
    switch (p) {
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomLeft: return {0, 0};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomRight: return {1, 0};
        case BannerPosition::Center: return {0.5f, 0.5f};
    }
    return {1, 1};
}
}  // namespace

TestAdScreen& TestAdScreen::get() { return Engine::get().module<TestAdScreen>(); }

bool TestAdScreen::busy() {
    auto* s = Engine::get().findModule<TestAdScreen>();
    return s && s->fullScreenVisible();
}

bool TestAdScreen::takeCloseRequest() {
    bool was = closeRequested_;
    closeRequested_ = false;
    return was;
}

void TestAdScreen::requestClose() {
    if (fullScreen_) closeRequested_ = true;
}

void TestAdScreen::showFullScreen(std::string kind, std::string placement, float seconds) {
    fullScreen_ = true;
    closeRequested_ = false;
    RunReport::add(kind == "rewarded" ? "testAdsRewarded" : "testAdsInterstitial");
    RunReport::append("testAdStartSeconds", Engine::get().time().realtimeSinceStartup);
    kind_ = std::move(kind);
    placement_ = std::move(placement);
    secondsLeft_ = seconds;
    if (!holdingTime_) {
        heldTimeScale_ = Time::timeScale();
        holdingTime_ = true;
    }
    Time::setTimeScale(0.0f);
    syncPage_();
}

void TestAdScreen::setSecondsLeft(float seconds) {
    secondsLeft_ = seconds;
    if (Text* t = countdown_.get()) t->text = countdownText();
}

void TestAdScreen::hideFullScreen() {
    fullScreen_ = false;
    closeRequested_ = false;
    kind_.clear();
    placement_.clear();
    secondsLeft_ = 0;
    if (holdingTime_) {
        holdingTime_ = false;
        // Something that set its own scale meanwhile (a pause menu) keeps it.
        if (Time::timeScale() == 0.0f) Time::setTimeScale(heldTimeScale_);
    }
    syncPage_();
}

void TestAdScreen::setBanner(bool visible, BannerPosition position) {
    banner_ = visible;
    bannerPosition_ = position;
    syncBanner_();
}

std::string TestAdScreen::countdownText() const {
    const int s = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft_)));
    return (kind_ == "rewarded" ? "Reward in " : "Closes in ") + std::to_string(s) + " s";
}

void TestAdScreen::afterInput() {
    // A scene load takes the canvases with the old scene; the next frame brings them back.
    if (fullScreen_ != (page_.get() && page_->activeSelf())) syncPage_();
    if (banner_ != (bannerObj_.get() && bannerObj_->activeSelf())) syncBanner_();
}

void TestAdScreen::syncPage_() {
    if (fullScreen_ && !page_.get()) buildPage_();
    GameObject* page = page_.get();
    if (!page) return;
    page->setActive(fullScreen_);
    if (Text* t = title_.get()) t->text = std::string(kText) + "\n" + (kind_ == "rewarded" ? "rewarded video" : "interstitial") + " \"" + placement_ + "\"";
    if (Text* t = countdown_.get()) t->text = countdownText();
}

void TestAdScreen::syncBanner_() {
    if (banner_ && !bannerObj_.get()) buildBanner_();
    GameObject* b = bannerObj_.get();
    if (!b) return;
    b->setActive(banner_);
    if (GameObject* strip = b->transform().childCount() ? &b->transform().child(0)->gameObject() : nullptr) {
        RectTransform* rt = RectTransform::ensure(*strip);
        Vec2 c = cornerOf(bannerPosition_);
        rt->setAnchors(c, c);
        rt->setPivot(c);
        rt->setAnchoredPosition({0, 0});
    }
}

void TestAdScreen::buildPage_() {
    GameObject* page = ui::createCanvas(kCanvasName, kSortingOrder);
    // The panel takes every click, so nothing under the page is pressed while it is up.
    auto* panel = page->addComponent<Image>();
    panel->color = Color{0.06f, 0.07f, 0.10f, 0.97f};
    stretch(*page);

    GameObject* frame = ui::createElement("TestAdFrame", page->transform(), {0, 40}, {1100, 520});
    auto* frameImage = frame->addComponent<Image>();
    frameImage->color = Color{0.95f, 0.78f, 0.18f, 1.0f};
    frameImage->raycastTarget = false;
    GameObject* inner = ui::createElement("TestAdInner", frame->transform(), {0, 0}, {1076, 496});
    auto* innerImage = inner->addComponent<Image>();
    innerImage->color = Color{0.12f, 0.14f, 0.20f, 1.0f};
    innerImage->raycastTarget = false;

    GameObject* title = ui::createElement("TestAdTitle", inner->transform(), {0, 60}, {1000, 240});
    title_ = addText(*title, kText, 72, TextAnchor::MiddleCenter, Color::white());

    GameObject* count = ui::createElement("TestAdCountdown", inner->transform(), {0, -150}, {800, 90});
    countdown_ = addText(*count, countdownText(), 48, TextAnchor::MiddleCenter, Color{0.95f, 0.78f, 0.18f, 1.0f});

    GameObject* close = ui::createElement(kCloseButtonName, page->transform(), {0, 0}, {220, 96});
    RectTransform* crt = RectTransform::ensure(*close);
    crt->setAnchors({1, 1}, {1, 1});
    crt->setPivot({1, 1});
    crt->setAnchoredPosition({-40, -40});
    auto* closeImage = close->addComponent<Image>();
    closeImage->color = Color{0.85f, 0.20f, 0.18f, 1.0f};
    auto* button = close->addComponent<Button>();
    button->onClick.addListener([] { TestAdScreen::get().requestClose(); });
    GameObject* closeLabel = ui::createElement("TestAdCloseLabel", close->transform(), {0, 0}, {220, 96});
    addText(*closeLabel, "X  Close", 40, TextAnchor::MiddleCenter, Color::white());
    page_ = page;
}

void TestAdScreen::buildBanner_() {
    GameObject* canvas = ui::createCanvas(kBannerName, kSortingOrder - 1);
    stretch(*canvas);
    // Drawn only: a banner is tapped through to the game beneath in this test form.
    if (auto* rc = canvas->getComponent<GraphicRaycaster>()) rc->setEnabled(false);
    GameObject* strip = ui::createElement("TestAdBannerStrip", canvas->transform(), {0, 0}, {320, 50});
    auto* img = strip->addComponent<Image>();
    img->color = Color{0.95f, 0.78f, 0.18f, 0.95f};
    GameObject* label = ui::createElement("TestAdBannerLabel", strip->transform(), {0, 0}, {316, 46});
    addText(*label, std::string(kText) + " (banner)", 18, TextAnchor::MiddleCenter, Color{0.1f, 0.1f, 0.12f, 1.0f});
    bannerObj_ = canvas;
}

}  // namespace eng
