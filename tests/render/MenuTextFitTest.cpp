// The home menu's texts (its shop, reward calendar and fan letter among them) and the pause
// menu's in all twelve languages, laid out with the fonts the window draws with: every text fits
// its box at 1280x720 and 1920x1080, has all its glyphs, and no two texts shown together overlap.
// The lessons' and the warm-up's texts (English only) fit their boxes too. Needs no display:
// SDL_ttf lays out in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/TextRasterizer.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "game/ui/MenuTexts.h"

namespace {

struct Drawn {
    std::string path;
    eng::Rect box;   // screen pixels
    eng::Rect ink;   // the laid-out text, placed in the box as the renderer places it
    bool shown;
    const eng::Canvas* canvas;
    int pixelSize;
};

std::string pathOf(const eng::GameObject& go) {
    std::string p = go.name();
    for (const eng::Transform* t = go.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.y + b.height - 1 && b.y < a.y + a.height - 1;
}

class MenuTextFit : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        fonts_ = new eng::FontLibrary;
        fonts_->init();
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
        eng::Localization::setFlagLanguage("");
    }

    /// Every text under `root` (shown or not) as the renderer would lay it out.
    std::vector<Drawn> layOut(eng::GameObject& root) {
        std::vector<eng::Text*> texts;
        root.getComponentsInChildren(texts, true);
        eng::TextRasterizer raster(*fonts_);
        std::vector<Drawn> out;
        for (const eng::Text* t : texts) {
            if (t->text.empty()) continue;
            const eng::Canvas* canvas = t->gameObject().getComponentInParent<eng::Canvas>();
            const float scale = canvas->rootCanvas()->scaleFactor();
            const eng::Rect box = t->rectTransform().screenRect();
            eng::TextLayoutRequest req;
            req.text = t->text;
            req.pixelSize = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * scale));
            req.boxWidth = std::round(box.width);
            req.boxHeight = std::round(box.height);
            req.bestFit = t->bestFit;
            req.minPixelSize = static_cast<int>(std::lround(static_cast<float>(t->minSize) * scale));
            req.maxPixelSize = static_cast<int>(std::lround(static_cast<float>(t->maxSize) * scale));
            req.horizontalAlign = t->alignment == eng::TextAnchor::UpperLeft ? 0 : t->alignment == eng::TextAnchor::UpperRight ? 2 : 1;
            const assets::Image img = raster.rasterize(req);
            const float w = static_cast<float>(img.width - 2), h = static_cast<float>(img.height - 2);
            const bool left = t->alignment == eng::TextAnchor::UpperLeft, right = t->alignment == eng::TextAnchor::UpperRight;
            const bool top = left || right;
            const float x = left ? box.x : right ? box.x + box.width - w : box.center().x - w / 2;
            const eng::Rect ink{x, top ? box.y + box.height - h : box.center().y - h / 2, w, h};
            // Each canvas is checked as it looks when shown; panels and texts hidden stay hidden.
            const bool shown = t->isActiveAndEnabled();
            out.push_back({pathOf(t->gameObject()), box, ink, shown, canvas->rootCanvas(), req.pixelSize});
            EXPECT_TRUE(fonts_->missingGlyphs(t->text).empty()) << out.back().path << " \"" << t->text << "\"";
        }
        return out;
    }

    void check(const std::vector<Drawn>& drawn) {
        for (const Drawn& d : drawn) {
            EXPECT_LE(d.ink.width, d.box.width + 1) << d.path << " is wider than its box";
            EXPECT_LE(d.ink.height, d.box.height + 1) << d.path << " is taller than its box";
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                if (drawn[i].shown && drawn[j].shown && drawn[i].canvas == drawn[j].canvas) {
                    EXPECT_FALSE(overlap(drawn[i].ink, drawn[j].ink)) << drawn[i].path << " overlaps " << drawn[j].path;
                }
    }

    static inline eng::FontLibrary* fonts_ = nullptr;
};

TEST_P(MenuTextFit, HomeShopAndPauseMenuTextsFitAndDoNotOverlap) {
    ASSERT_TRUE(fonts_->ready()) << "no font found (install fonts-noto-core and fonts-noto-cjk)";
    eng::Localization::setFlagLanguage(GetParam());
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        eng::Log::setEcho(false);
        eng::EngineConfig cfg;
        cfg.dataDir = ::testing::TempDir() + "/tt-menu-text-fit";
        cfg.screenWidth = w;
        cfg.screenHeight = h;
        eng::Engine engine(cfg);
        ASSERT_TRUE(engine.loadSceneNow(scenes::kStartMenu));
        engine.frame();
        // The greeting of a returning player under the title.
        engine.scene().find("WelcomeBack", true)->getComponent<eng::Text>()->setEnabled(true);
        for (const char* canvas :
             {objects::kHomeMenuButtonCanvas, objects::kLoadingCanvas, objects::kQuitCanvas, objects::kSettingsCanvas,
              objects::kShopCanvas, "ShelfCanvas", objects::kDailyRewardsCanvas, "FanLetterCanvas",
              objects::kQuestsCanvas, "CanvasSupport"}) {
            SCOPED_TRACE(canvas);
            check(layOut(*engine.scene().find(canvas, true)));
        }
        {
            // The notice of a damaged save stands where the greeting would (a new profile is
            // never greeted).
            SCOPED_TRACE("the notice of a damaged save");
            engine.scene().find("WelcomeBack", true)->getComponent<eng::Text>()->setEnabled(false);
            eng::GameObject* plate = engine.scene().find("SaveProblemPlate", true);
            plate->setActive(true);
            plate->transform()
                .find("SaveProblemNotice")
                ->gameObject()
                .getComponent<eng::Text>()
                ->setText(localised::pick(menutexts::kSaveMovedAside));
            check(layOut(*engine.scene().find(objects::kHomeMenuButtonCanvas, true)));
        }
        ASSERT_TRUE(engine.loadSceneNow(scenes::kStandardMatch));
        engine.frame();
        check(layOut(*engine.scene().find(objects::kPauseCanvas, true)));
    }
}

// The lessons (English only) and the warm-up: every text of their screens fits its box.
class PracticeTextFit : public MenuTextFit {};

TEST_F(PracticeTextFit, LessonAndWarmUpTextsFitTheirBoxes) {
    ASSERT_TRUE(fonts_->ready()) << "no font found (install fonts-noto-core and fonts-noto-cjk)";
    eng::Localization::setFlagLanguage("English");
    std::vector<std::string> scenesToCheck;
    for (const LessonEntry& lesson : LessonCatalogue::all()) scenesToCheck.push_back(lesson.scene);
    scenesToCheck.push_back(scenes::kWarmUp);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const std::string& name : scenesToCheck) {
            SCOPED_TRACE(name + " " + std::to_string(w) + "x" + std::to_string(h));
            eng::Log::setEcho(false);
            eng::EngineConfig cfg;
            cfg.dataDir = ::testing::TempDir() + "/tt-practice-text-fit";
            cfg.screenWidth = w;
            cfg.screenHeight = h;
            eng::Engine engine(cfg);
            ASSERT_TRUE(engine.loadSceneNow(name));
            engine.frame();
            std::vector<eng::Canvas*> canvases;
            for (eng::GameObject* root : engine.scene().rootObjects())
                if (auto* c = root->getComponent<eng::Canvas>()) canvases.push_back(c);
            // A line's ink box is a little taller than its font size, which a box may cut
            // unseen; a text that wraps onto a second line may not.
            for (eng::Canvas* c : canvases)
                for (const Drawn& d : layOut(c->gameObject())) {
                    EXPECT_LE(d.ink.width, d.box.width + 1) << d.path << " is wider than its box";
                    EXPECT_LE(d.ink.height, d.box.height + 0.3f * static_cast<float>(d.pixelSize)) << d.path << " wraps out of its box";
                }
        }
    }
}

std::vector<std::string> languages() { return {eng::Localization::kLanguages.begin(), eng::Localization::kLanguages.end()}; }

std::string readable(const ::testing::TestParamInfo<std::string>& info) {
    std::string s;
    for (char c : info.param) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(TwelveLanguages, MenuTextFit, ::testing::ValuesIn(languages()), readable);

}  // namespace
