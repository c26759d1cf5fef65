// What a lesson shows before its drill must read: the start banner writes the lesson's number
// over a picture that has no words of its own, and the forehand tutorial's hints, drawn over
// the bright stands and barriers, sit on dark plates of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/Image.h"
#include "assets/Sprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "tests/game/GameTestEngine.h"

namespace {

/// Share of the picture's pixels that are opaque and near white: lettering.
double letteringShare(const std::string& spritePath) {
    for (auto& [path, make] : assets::spriteCatalogue()) {
        if (path != spritePath) continue;
        const assets::Image img = make();
        size_t white = 0;
        for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
            if (img.rgba[i] > 215 && img.rgba[i + 1] > 215 && img.rgba[i + 2] > 215 && img.rgba[i + 3] > 128) ++white;
        return static_cast<double>(white) / static_cast<double>(img.rgba.size() / 4);
    }
    ADD_FAILURE() << "no sprite " << spritePath;
    return 1;
}

TEST(LessonStart, TheBannersNumberSitsOnAPictureWithoutWordsOfItsOwn) {
    auto engine = game_test::quietEngine(game_test::freshDataDir("tt-lesson-banner"));
    for (int n = 1; n <= LessonCatalogue::kCount; ++n) {
        const LessonEntry& lesson = *LessonCatalogue::byNumber(n);
        ASSERT_TRUE(engine->loadSceneNow(lesson.scene));
        eng::GameObject* banner = eng::GameObject::find("BannerCanvas/StartBanner");
        ASSERT_NE(banner, nullptr) << lesson.scene;
        eng::Text* number = banner->getComponentInChildren<eng::Text>(true);
        ASSERT_NE(number, nullptr) << lesson.scene;
        EXPECT_EQ(number->text, lesson.numberLabel);
        const eng::Sprite* picture = banner->getComponent<eng::Image>()->activeSprite();
        ASSERT_NE(picture, nullptr) << lesson.scene;
        EXPECT_LT(letteringShare(picture->path), 0.002)
            << lesson.scene << ": " << picture->path << " has lettering under \"" << number->text << "\"";
    }
}

double luminance(eng::Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
/// Contrast of `ink` against a plain `plate` laid over the brightest thing behind it (white).
double contrastOnPlate(eng::Color ink, eng::Color plate) {
    const auto over = [&](float p) { return plate.a * p + (1 - plate.a); };
    const double a = luminance(ink), b = luminance({over(plate.r), over(plate.g), over(plate.b)});
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(LessonStart, TheForehandTutorialsHintsReadOnPlatesOfTheirOwn) {
    auto engine = game_test::quietEngine(game_test::freshDataDir("tt-lesson-tutorial"));
    ASSERT_TRUE(engine->loadSceneNow(scenes::kP1));
    engine->runFrames(2);
    auto* manager = eng::GameObject::find("PracManager")->getComponent<Empty_Start_Prac_Manager>();
    for (size_t hint : {0u, 1u}) {
        eng::GameObject* shown = manager->tutorial23[hint].get();
        ASSERT_NE(shown, nullptr);
        shown->setActive(true);  // as the tutorial shows it
        eng::Text* text = shown->getComponentInChildren<eng::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->text.empty());
        const eng::Rect box = text->rectTransform().screenRect();
        // The best plain plate under the text, from the text up to its canvas.
        double best = 0;
        for (eng::Transform* t = &text->gameObject().transform(); t && !t->gameObject().getComponent<eng::Canvas>();
             t = t->parent()) {
            const eng::Image* plate = t->gameObject().getComponent<eng::Image>();
            if (!plate || plate->sprite || !plate->enabled()) continue;
            const eng::Rect r = plate->rectTransform().screenRect();
            if (r.x > box.x + 1 || r.y > box.y + 1 || r.x + r.width < box.x + box.width - 1 ||
                r.y + r.height < box.y + box.height - 1)
                continue;
            best = std::max(best, contrastOnPlate(text->color, plate->color));
        }
        EXPECT_GE(best, 4.5) << "\"" << text->text << "\" has no dark plate of its own";
    }
}

}  // namespace
