// Each lesson's start banner writes the lesson's number over a picture: the picture must carry
// no words of its own, or the two letterings run over each other.
#include <gtest/gtest.h>

#include <string>

#include "assets/Image.h"
#include "assets/Sprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/practice/LessonCatalogue.h"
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

TEST(LessonStartBanner, TheLessonNumberSitsOnAPictureWithoutWordsOfItsOwn) {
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
        EXPECT_LT(letteringShare(picture->path), 0.002) << lesson.scene << ": " << picture->path << " has lettering under \""
                                                        << number->text << "\"";
    }
}

}  // namespace
