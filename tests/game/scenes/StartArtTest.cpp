// The start art made on worker threads must be what the generators make, loaded once, still
// there when the workers were stopped early, and cover every picture the start scenes load
// while they build (one left out is painted on the main thread before the first frame); the
// menu's music, made last by the workers, still plays when the menu starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "assets/Image.h"
#include "assets/Models.h"
#include "assets/Sounds.h"
#include "assets/Sprites.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/core/Names.h"
#include "scenes/AssetResources.h"
#include "scenes/StartArt.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

assets::Image painted(const std::string& path) {
    for (auto& [p, paint] : assets::spriteCatalogue())
        if (p == path) return paint();
    ADD_FAILURE() << "no sprite " << path;
    return {};
}

class StartArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::clear();
        scenes::registerAssetResources();
    }
    void TearDown() override {
        eng::Resources::clear();
        scenes::registerAssetResources();
    }

    /// Loads pieces the workers make (a button, a portrait from the end of the queue, the
    /// stadium, the chime) and compares them with the plain generators' output.
    static void expectSameAsGenerators() {
        for (const char* path : {"Sprites/Button_Green", "Sprites/Legend_06", "Sprites/Loading_2"}) {
            SCOPED_TRACE(path);
            const auto* image = eng::Resources::load<assets::Image>(std::string(scenes::kImagePrefix) + path);
            ASSERT_NE(image, nullptr);
            const assets::Image expected = painted(path);
            EXPECT_EQ(image->width, expected.width);
            EXPECT_EQ(image->height, expected.height);
            EXPECT_EQ(image->rgba, expected.rgba);
            EXPECT_EQ(eng::Resources::load<assets::Image>(std::string(scenes::kImagePrefix) + path), image);
            // A sprite over a picture the workers made takes its size from it.
            const auto* sprite = eng::Resources::load<eng::Sprite>(path);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->width, expected.width);
            EXPECT_EQ(sprite->height, expected.height);
        }
        const auto* stadium = eng::Resources::load<assets::Mesh>(scenes::meshes::kStadium);
        ASSERT_NE(stadium, nullptr);
        EXPECT_EQ(stadium->indices, assets::makeStadiumStands().indices);
        const auto* backdrop = eng::Resources::load<assets::Mesh>(scenes::meshes::kStadiumBackdrop);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->indices, assets::makeStadiumBackdrop().indices);
        EXPECT_EQ(eng::Resources::load<assets::Mesh>(scenes::meshes::kStadium), stadium);
        const auto* crowd = eng::Resources::load<assets::Mesh>(scenes::meshes::kCrowd);
        ASSERT_NE(crowd, nullptr);
        EXPECT_EQ(crowd->vertices.size(), assets::makeCrowd().vertices.size());
        const auto* atlas = eng::Resources::load<assets::Image>(std::string(scenes::kImagePrefix) + scenes::textures::kCrowdAtlas);
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(atlas->rgba, assets::makeCrowdAtlas().rgba);
        const auto* chime = eng::Resources::load<eng::AudioClip>("Sounds/ScoreChime");
        ASSERT_NE(chime, nullptr);
        for (auto& [path, synth] : assets::soundCatalogue()) {
            if (path == "Sounds/ScoreChime") {
                const assets::Pcm pcm = synth();
                EXPECT_EQ(chime->samples(),
                          eng::AudioClip::createFromInt16("ScoreChime", pcm.samples, pcm.sampleRate, pcm.channels)
                              ->samples());
                EXPECT_EQ(chime->name(), "ScoreChime");
            }
        }
    }
};

TEST_F(StartArtTest, LoadsWhatTheGeneratorsMakeWhileTheWorkersRunAndAfter) {
    // The first scene only orders the work: a match's crowd and songs go before the pictures.
    for (const char* first : {scenes::kStartMenu, scenes::kStandardMatch}) {
        SCOPED_TRACE(first);
        {
            // The home menu's sounds wait for the first frame: loaded before it, made on the spot.
            scenes::StartArt art(first);
            expectSameAsGenerators();
            art.firstFrameShown();
        }
        eng::Resources::clear();
        scenes::registerAssetResources();
        {
            scenes::StartArt art(first);
            art.firstFrameShown();
            expectSameAsGenerators();
        }
        // Stopped at once: whatever the workers had not started is made when loaded.
        eng::Resources::clear();
        scenes::registerAssetResources();
        { scenes::StartArt art(first); }
        expectSameAsGenerators();
        eng::Resources::clear();
        scenes::registerAssetResources();
    }
}

TEST_F(StartArtTest, CoversEveryPictureTheStartScenesLoadWhileBuilding) {
    // Every plain picture generator notes its use; the start art replaces the ones it makes.
    auto used = std::make_shared<std::set<std::string>>();
    for (auto& [path, paint] : assets::spriteCatalogue())
        eng::Resources::addGenerator<assets::Image>(std::string(scenes::kImagePrefix) + path,
                                                    [used, path = path, paint = paint] {
                                                        used->insert(path);
                                                        return std::make_shared<assets::Image>(paint());
                                                    });
    scenes::StartArt art;
    const std::string dir = game_test::freshDataDir("tt-start-art");
    for (const char* scene : {scenes::kStartMenu, scenes::kStandardMatch}) {
        SCOPED_TRACE(scene);
        auto engine = game_test::quietEngine(dir);
        ASSERT_TRUE(engine->loadSceneNow(scene));
        engine->frame();
    }
    // "White" is a flat 8x8 square: nothing to win.
    used->erase("Sprites/White");
    EXPECT_TRUE(used->empty()) << "painted on the main thread: " << ::testing::PrintToString(*used);
    std::filesystem::remove_all(dir);
}

class StartArtMenu : public menu_test::MenuScene {
protected:
    void SetUp() override {
        eng::Resources::clear();
        scenes::registerAssetResources();
        art = std::make_unique<scenes::StartArt>();
        MenuScene::SetUp();
    }
    void TearDown() override {
        MenuScene::TearDown();
        art.reset();
        eng::Resources::clear();
        scenes::registerAssetResources();
    }
    std::unique_ptr<scenes::StartArt> art;
};

TEST_F(StartArtMenu, TheMenuMusicPlaysAfterTheOpeningPage) {
    openHomeMenu();
    eng::GameObject* music = object("MenuMusic");
    ASSERT_NE(music, nullptr);
    const auto* source = music->getComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    // The menu brings its music in some seconds after it opens.
    seconds(18);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "Music_Menu");
    EXPECT_GT(source->clip()->frames(), 44100u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->mute());
}

}  // namespace
