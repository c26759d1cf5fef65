// The home menu's audio panel played through the touch input: it shows which sound and music
// setting is in force, and both choices come back after a scene reload and a restart.
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/profile/PrefKeys.h"
#include "game/ui/AudioPanelMarks.h"
#include "game/ui/BGSoundSwitch.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

class AudioPanel : public menu_test::MenuScene {
protected:
    void openAudioPanel() {
        openHomeMenu();
        tap("ButtonSettings");
        seconds(0.5);
        tap("Canvas/Panel1/Button3");
        seconds(1.0);
    }
    /// Which button of the pair is marked: true the "On" one, false the "Off" one. Fails unless
    /// exactly one of them is.
    bool shownOn(const char* onPath, const char* offPath) {
        const AudioPanelMarks* marks = object("Canvas/Panel4")->getComponent<AudioPanelMarks>();
        auto marked = [&](const char* path) {
            const eng::Color c = object(path)->getComponent<eng::Image>()->color;
            EXPECT_TRUE((c.r == marks->chosen.r && c.g == marks->chosen.g && c.b == marks->chosen.b) ||
                        (c.r == marks->other.r && c.g == marks->other.g && c.b == marks->other.b))
                << path << " is neither marked nor unmarked";
            return c.g == marks->chosen.g && c.b == marks->chosen.b;
        };
        const bool on = marked(onPath), off = marked(offPath);
        EXPECT_NE(on, off) << onPath << " and " << offPath << " must show one choice";
        return on;
    }
    bool soundShownOn() { return shownOn("Canvas/Panel4/Button4", "Canvas/Panel4/Button5"); }
    bool musicShownOn() { return shownOn("Canvas/Panel4/Button2", "Canvas/Panel4/Button3"); }
    eng::AudioSource* music() { return object("MenuMusic")->getComponent<eng::AudioSource>(); }
    /// The music has started (past its late entry) and is heard unless muted.
    bool musicHeard() {
        eng::AudioSource* s = music();
        EXPECT_TRUE(s->isPlaying()) << "the menu music should have started";
        return s->isPlaying() && !s->mute();
    }
    void waitForTheMusic() { seconds(BGSoundSwitch::kEntryDelay); }
    /// The master volume and both marks agree with the expected choices.
    void expectInForce(bool sound, bool musicOn) {
        EXPECT_EQ(eng::AudioListener::volume(), sound ? 1.0f : 0.0f);
        EXPECT_EQ(soundShownOn(), sound);
        EXPECT_EQ(musicShownOn(), musicOn);
    }
};

TEST_F(AudioPanel, ShowsTheChoicesInForceAndKeepsThemAcrossAReloadAndARestart) {
    openAudioPanel();
    // A new player hears the game and its music.
    expectInForce(true, true);

    tap("Canvas/Panel4/Button4");  // sound on
    tap("Canvas/Panel4/Button3");  // music off
    expectInForce(true, false);
    EXPECT_TRUE(music()->mute());
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kBgMusic, -1), 0);
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kAudioListener, -1), 1);

    // The menu again in the same run: the opening page's tap unmutes the music source, the
    // switch holds it off; the music is not heard after its late entry either.
    eng::AudioListener::setVolume(0.0f);
    openAudioPanel();
    expectInForce(true, false);
    waitForTheMusic();
    EXPECT_FALSE(musicHeard());

    // A restart on the same data folder.
    startProcess();
    openAudioPanel();
    expectInForce(true, false);
    waitForTheMusic();
    EXPECT_FALSE(musicHeard());
    tap("Canvas/Panel4/Button2");  // music on, heard at once
    EXPECT_TRUE(musicHeard());
    tap("Canvas/Panel4/Button5");  // sound off
    expectInForce(false, true);

    startProcess();
    eng::AudioListener::setVolume(1.0f);
    openAudioPanel();
    expectInForce(false, true);
    waitForTheMusic();
    EXPECT_TRUE(musicHeard());
}

TEST_F(AudioPanel, BrokenStoredValuesFallBackToSoundAndMusicOn) {
    struct Case {
        const char* name;
        const char* prefsFile;  // the whole file, as a damaged or hand-edited one may be
    };
    const Case cases[] = {
        {"texts", R"({"_audioListender": {"s": "on"}, "_bgMusic": {"s": "off"}})"},
        {"floats", R"({"_audioListender": {"f": 1.0}, "_bgMusic": {"f": 0.0}})"},
        {"out of range", R"({"_audioListender": {"i": 99999999999}, "_bgMusic": {"i": 99999999999}})"},
        {"not a document", "{\"_audioListender\": {\"i\": 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        std::ofstream(dataDir + "/" + eng::Prefs::kFileName, std::ios::trunc) << c.prefsFile;
        startProcess();
        eng::AudioListener::setVolume(0.0f);
        openAudioPanel();
        expectInForce(true, true);
        // A press stores a usable value again.
        tap("Canvas/Panel4/Button5");
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kAudioListener, -1), 0);
        tap("Canvas/Panel4/Button3");
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kBgMusic, -1), 0);
    }
}

}  // namespace
