// The start art painted on worker threads must be what the generators paint, and installed so
// that loading it paints nothing more.
#include <gtest/gtest.h>

#include "assets/Image.h"
#include "assets/Models.h"
#include "assets/Sprites.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "scenes/AssetResources.h"
#include "scenes/StartArt.h"

namespace {

TEST(StartArt, InstallsWhatTheGeneratorsMake) {
    eng::Resources::clear();
    scenes::registerAssetResources();
    {
        scenes::StartArt art;
        art.install();
        art.install();  // a second call has nothing left to do
    }
    const assets::Image* button = eng::Resources::load<assets::Image>("Images/Sprites/Button_Green");
    ASSERT_NE(button, nullptr);
    assets::Image painted;
    for (auto& [path, paint] : assets::spriteCatalogue())
        if (path == "Sprites/Button_Green") painted = paint();
    EXPECT_EQ(button->width, painted.width);
    EXPECT_EQ(button->height, painted.height);
    EXPECT_EQ(button->rgba, painted.rgba);
    EXPECT_EQ(eng::Resources::load<assets::Image>("Images/Sprites/Button_Green"), button);
    const assets::Mesh* stadium = eng::Resources::load<assets::Mesh>(scenes::meshes::kStadium);
    ASSERT_NE(stadium, nullptr);
    EXPECT_EQ(stadium->indices, assets::makeStadium().indices);
    // A sprite over an installed picture takes its size from it.
    const auto* sprite = eng::Resources::load<eng::Sprite>("Sprites/Button_Green");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, painted.width);
    eng::Resources::clear();
    scenes::registerAssetResources();
}

}  // namespace
