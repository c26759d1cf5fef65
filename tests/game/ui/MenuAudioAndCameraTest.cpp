// The menu's sound logic and its camera swing, on fixture objects: the master switch kept in the
// stored preferences, the click's rare variant, the crossfade, the music's late start, the swing.
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/camera/CameraRotator.h"
#include "game/profile/PrefKeys.h"
#include "game/ui/BGSoundSwitch.h"
#include "game/ui/ButtonRightSound.h"
#include "game/ui/MusicCrossfade.h"
#include "game/ui/Mute.h"
#include "game/ui/Unmute.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

// Checks the menu's sound scripts and camera swing by building bare objects, running the engine
// for set stretches of time and reading back volumes, clips and angles. Timed behaviour is
// bracketed: a state is checked shortly before its expected moment and again shortly after. The
// sound switch is followed through the stored preferences from one scene to the next. The clips
// are made here as constant samples at 8000 a second, so the tests need no sound files.
std::shared_ptr<eng::AudioClip> tone(const char* name, float seconds = 1.0f) {
    return eng::AudioClip::createFromFloats(name, std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f), 8000);
}

class MenuAudio : public menu_test::MenuScene {
protected:
    // The base SetUp has to come first, because it creates the engine whose scene is then
    // replaced. The listener's volume is reached through static calls rather than through the
    // scene, so it is set to full here instead of relying on what an earlier test left.
    void SetUp() override {
        MenuScene::SetUp();
        engine->resetScene("Audio");
        eng::AudioListener::setVolume(1.0f);
    }
    /// The audio panel's two buttons, as the settings canvas has them.
    void audioPanel() {
        eng::GameObject* canvas = eng::ui::createCanvas("Audio");
        for (bool on : {true, false}) {
            eng::GameObject* b = eng::ui::createElement(on ? "On" : "Off", canvas->transform());
            b->addComponent<eng::Image>();
            auto* button = b->addComponent<eng::Button>();
            // The handlers are bound by name, so the strings must match the operations Unmute and
            // Mute offer. On carries Unmute and Off carries Mute.
            if (on) button->onClick.addCall(b->addComponent<Unmute>(), "unmute");
            else button->onClick.addCall(b->addComponent<Mute>(), "mute");
        }
    }
};

TEST_F(MenuAudio, TheSoundSwitchIsStoredAndAppliedAgainInTheNextScene) {
    struct Case {
        const char* name;
        int stored;  // -1: absent
        float volume;
    };
    // Absent reads as on: a player who never touched the switch hears the game.
    const Case cases[] = {{"absent", -1, 1.0f}, {"off", 0, 0.0f}, {"on", 1, 1.0f}};
    // Each round starts from 0.5, a volume no case expects, so the check passes only if building
    // the panel applied the stored value. A stored value of -1 writes nothing after deleteAll and
    // leaves the key absent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Prefs::deleteAll();
        if (c.stored >= 0) eng::Prefs::setInt(prefkeys::kAudioListener, c.stored);
        eng::AudioListener::setVolume(0.5f);
        engine->resetScene("Audio");
        engine->scene().beginBuild();
        audioPanel();
        engine->scene().endBuild();
        EXPECT_EQ(eng::AudioListener::volume(), c.volume);
    }
    // Pressing off stores it; the next scene with the panel starts muted.
    engine->scene().find("Audio/Off")->getComponent<eng::Button>()->press();
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kAudioListener), 0);
    // Back to full by hand, so the silence read at the end must come from the stored 0 and not
    // from the press itself.
    eng::AudioListener::setVolume(1.0f);
    engine->resetScene("Audio");
    engine->scene().beginBuild();
    audioPanel();
    engine->scene().endBuild();
    EXPECT_EQ(eng::AudioListener::volume(), 0.0f);
}

TEST_F(MenuAudio, OneClickInNineteenIsTheQuietVariant) {
    eng::GameObject* go = engine->scene().createGameObject("Clicks");
    auto* source = go->addComponent<eng::AudioSource>();
    source->setPlayOnAwake(false);
    auto* clicks = go->addComponent<ButtonRightSound>();
    clicks->audiosource = source;
    // The order matters: the first entry is the rare sound, the second the normal one.
    clicks->_buttonSounds = {tone("rare"), tone("normal")};
    int rare = 0;
    const int presses = 19 * 400;
    for (int i = 0; i < presses; ++i) {
        clicks->playButtonRSound();
        ASSERT_GE(clicks->RNG, 1);
        ASSERT_LE(clicks->RNG, 19);
        const bool isRare = clicks->RNG == ButtonRightSound::kRareDraw;
        ASSERT_EQ(source->clip()->name(), isRare ? "rare" : "normal");
        if (isRare) {
            ++rare;
            ASSERT_TRUE(clicks->VOL == 0.1f || clicks->VOL == 0.2f) << clicks->VOL;
        } else {
            ASSERT_EQ(clicks->VOL, 1.0f);
        }
        ASSERT_EQ(source->volume(), clicks->VOL);
    }
    // 7600 presses with one draw in 19 give 400 rare ones on average, with a standard deviation of
    // about 19.5. The margin of 80 is roughly four of those, wide enough for chance but not for a
    // wrong range of draws.
    EXPECT_NEAR(rare, presses / 19, 80);
}

TEST_F(MenuAudio, TheCrossfadeLeavesTheOldMusicAtHalfAndBringsTheNewUpInEightSeconds) {
    eng::GameObject* go = engine->scene().createGameObject("Crossfade");
    auto* oldMusic = go->addComponent<eng::AudioSource>();
    oldMusic->setClip(tone("old", 30));
    auto* newMusic = go->addComponent<eng::AudioSource>();
    // Kept from starting by itself, so that isPlaying turning true below shows the crossfade
    // started it.
    newMusic->setPlayOnAwake(false);
    auto* fade = go->addComponent<OSSoundManager>();
    fade->audiosource = {oldMusic, newMusic};
    fade->audioclips = {tone("old", 30), tone("new", 30)};
    // The checks fall at 13.9, 14.1, 21.6 and 22.3 seconds in all. The new music therefore starts
    // close to 14 seconds and reaches full volume close to 22, eight seconds later.
    seconds(13.9);
    EXPECT_FALSE(newMusic->isPlaying());
    EXPECT_NEAR(oldMusic->volume(), 0.5f, 1e-4);
    seconds(0.2);
    EXPECT_TRUE(newMusic->isPlaying());
    EXPECT_EQ(newMusic->clip()->name(), "new");
    seconds(7.5);
    EXPECT_LT(newMusic->volume(), 1.0f);
    seconds(0.7);
    EXPECT_GE(newMusic->volume(), 1.0f);
}

TEST_F(MenuAudio, TheMenuMusicStartsLateAndDipsWhileAModeIsEntered) {
    eng::GameObject* go = engine->scene().createGameObject("Music");
    auto* source = go->addComponent<eng::AudioSource>();
    source->setPlayOnAwake(false);
    auto* music = go->addComponent<BGSoundSwitch>();
    music->AS = source;
    music->audioClip = {tone("intro"), tone("music", 40)};
    // The checks at 17.5 and 17.8 seconds bracket the start of the looping music.
    seconds(17.5);
    EXPECT_FALSE(source->isPlaying());
    seconds(0.3);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    music->enteredGame();
    seconds(1.6);
    EXPECT_FALSE(music->focus);
    EXPECT_TRUE(music->_switch) << "down below 0.06, then back up";
    seconds(2.0);
    EXPECT_FALSE(music->_switch);
    // Above the 0.2 the music started with, so the dip has not only ended but the volume has risen
    // past its first level.
    EXPECT_GT(source->volume(), 0.21f);
}

TEST_F(MenuAudio, TheMenuCameraSwingsFiveSecondsEachWay) {
    eng::GameObject* holder = engine->scene().createGameObject("Holder");
    auto* rotator = holder->addComponent<CameraRotator>();
    rotator->speed = 4.0f;
    // Angles come back as 0 to 360, so a camera slightly past its start would read 359.8. Mapping
    // the upper half to negative values makes that -0.2, which the tolerances can compare.
    auto yaw = [&] {
        float y = holder->transform().localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    };
    seconds(4.9);
    // At 4 degrees a second, 4.9 seconds give 19.6 degrees, just before the turn at 5 seconds and
    // 20 degrees. At 9.9 seconds the way back leaves 20 - 19.6 = 0.4, and at 14.9 the second swing
    // out is at 19.6 again.
    EXPECT_NEAR(yaw(), 19.6f, 0.3f);
    EXPECT_TRUE(rotator->_clockwise);
    seconds(5.0);
    EXPECT_TRUE(rotator->_anticlockwise);
    EXPECT_NEAR(yaw(), 0.4f, 0.4f);
    seconds(5.0);
    EXPECT_TRUE(rotator->_clockwise);
    EXPECT_NEAR(yaw(), 19.6f, 0.5f) << "out and back between the start and 20 degrees";
}

}  // namespace
