/*
 * Checks the service and time-out texts for each supported language against a table written out by
 * hand. One test goes through the running manager, with the language set before the scene is
 * built; the others ask ServiceGuideTexts directly, for the order of its rows and for its fallback
 * to English. The first row of the table must stay English, because the fallback test uses it as
 * the expected answer.
 */
#include <string>

#include "MatchTestScene.h"
#include "engine/services/Localization.h"
#include "game/match/ServiceGuideTexts.h"

namespace {
struct Row {
    const char* language;
    const char* one;
    const char* two;
    const char* timeOut;
};
// The texts as the service line must show them, spaces included.
const Row kExpected[] = {
    {"English", "Your Serve: Tap screen x 1. ", "(A) Side-spin: swipe 30' left. (B) Reverse side-spin: swipe right. ", "Time out."},
    {"Chinese (Traditional)", "發球: 觸碰屏幕 x 1 ", "（A）側旋：向左上30度掃 （B）逆側旋：向右掃 ", " 中段休息 "},
    {"Chinese (Simplified)", "发球: 触碰屏幕 x 1 ", "（A）侧旋：向左上30度扫 （B）逆侧旋：向右扫 ", " 中段休息 "},
    {"Portuguese", "Servir: Toque na tela x 1. ", "(A) Giro lateral: deslize 30' a esquerda. (B) Inverter: deslize para a direita.  ", "Pausa. "},
    {"Spanish", "Servir: Toca la pantalla x 1. ", "(A) Giro lateral: deslice hacia 30' la izquierda. (B) Inverso: deslizar hacia la derecha. ", "Rotura. "},
    {"German", "Servieren: Berühren Sie den Bildschirm x 1. ", "(A) Side-Spin: Wischen Sie 30' nach links. (B) Reverse: Streichen Sie nach rechts. ", "Auszeit. "},
    {"French", "Servir: Touchez l'écran x 1. ", "(A) Rotation latérale: faites glisser 30' la gauche. (B) Inversée: balayez vers la droite. ", "Pause. "},
    {"Russian", "Служить: коснуться экрана х 1. ", "(A) Боковое вращение: проведите 30 'влево. (B) обратное: проведите вправо. ", "Пауза. "},
    {"Turkish", "Sunum: Ekrana dokunun x 1. ", "(A) Yandan döndürme: 30 'sola kaydırın. (B) Ters yan döndürme: sağa kaydırın. ", "Duraklat. "},
    {"Hindi", "परोसें: स्क्रीन को स्पर्श करें x 1। ", "(ए) साइड-स्पिन: बाएं से 30 'स्वाइप करें। (बी) रिवर्स साइड-स्पिन: सही स्वाइप करें। ", "रोकें। "},
    {"Japanese", "あなたのサーブ：画面 x 1 をタップします", " (A）サイドスピン：左に30 'スワイプします  (B）を逆にします：右にスワイプします", "タイムアウト"},
    {"Korean", "귀하의 서브 : 탭 화면 x 1 ", "(A) 측면 회전 : 30도 왼쪽으로 스 와이프합니다  (B) 역 회전 : 오른쪽으로 스 와이프합니다", "시간 초과."},
};
}  // namespace

class MatchTextsTest : public MatchFixture {
protected:
    // The language is set through a static call and does not end with the scene, so it is reset
    // here to keep it from reaching later tests.
    void TearDown() override {
        eng::Localization::setFlagLanguage("");
        MatchFixture::TearDown();
    }
};

TEST_F(MatchTextsTest, EachLanguageGetsItsOwnServiceLines) {
    // Adding a language to ServiceGuideTexts without adding a row here stops the build, so no
    // language can go unchecked.
    static_assert(sizeof(kExpected) / sizeof(kExpected[0]) == ServiceGuideTexts::kCount);
    for (const Row& r : kExpected) {
        SCOPED_TRACE(r.language);
        // The language has to be set before build(), whose new manager picks up its texts.
        // Resetting the scene first removes the previous language's manager.
        eng::Localization::setFlagLanguage(r.language);
        engine->resetScene("Fixture");
        build();
        EXPECT_EQ(manager->serviceGuideOne, r.one);
        EXPECT_EQ(manager->serviceGuideTwo, r.two);
        EXPECT_EQ(manager->timeOut, r.timeOut);
    }
}

TEST_F(MatchTextsTest, TheRowsFollowThePackagesLanguageOrder) {
    // Compares index by index, so two swapped rows fail even though both languages are present.
    for (int i = 0; i < ServiceGuideTexts::kCount; ++i)
        EXPECT_EQ(ServiceGuideTexts::row(i).language, eng::Localization::kLanguages[static_cast<size_t>(i)]);
}

TEST_F(MatchTextsTest, OtherLanguagesGetEnglish) {
    // An unknown name, a lower-case spelling and an empty name must all yield usable texts rather
    // than blank ones. No scene is needed, because the lookup is static.
    for (const char* name : {"Klingon", "english", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ServiceGuideTexts::forLanguage(name).serviceGuideOne, kExpected[0].one);
        EXPECT_EQ(ServiceGuideTexts::forLanguage(name).timeOut, kExpected[0].timeOut);
    }
}
