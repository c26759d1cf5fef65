/*
 * Holds the display words as fixed tables and picks one entry by language. A search through the
 * engine's language list gives an index, and that same index selects the column, so the list and
 * every table must keep one order. What comes back is a pointer to a string literal, valid for the
 * whole run and not to be freed.
 */
#include "game/extras/ExtrasTexts.h"

#include "engine/services/Localization.h"

namespace extras {

const char* pick(const Words& words, std::string_view language) {
    // The index is bounded by the language list, not by `words`: a thirteenth language needs a
    // thirteenth column in each table before it is added there.
    for (size_t i = 0; i < eng::Localization::kLanguages.size(); ++i)
        if (eng::Localization::kLanguages[i] == language) return words[i];
    return words[0];
}

// The language is looked up at each call, so text already handed out does not follow a later
// change of language; the caller has to pick again.
const char* pick(const Words& words) { return pick(words, eng::Localization::currentLanguage()); }

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const Words kReplay = {"Replay", "重播", "重播", "Replay", "Repetición", "Wiederholung", "Ralenti", "Повтор", "Tekrar", "रीप्ले", "リプレイ", "리플레이"};
// Capitals are stored, not derived from `kReplay`; the scripts without letter case repeat its
// words.
const Words kReplayLabel = {"REPLAY", "重播", "重播", "REPLAY", "REPETICIÓN", "WIEDERHOLUNG", "RALENTI", "ПОВТОР", "TEKRAR", "रीप्ले", "リプレイ", "리플레이"};
const Words kStats = {"Stats", "統計", "统计", "Estatísticas", "Estadísticas", "Statistik", "Statistiques", "Статистика", "İstatistik", "आँकड़े", "スタッツ", "통계"};
const Words kBack = {"Back", "返回", "返回", "Voltar", "Volver", "Zurück", "Retour", "Назад", "Geri", "वापस", "戻る", "뒤로"};
// A comma lost between two strings would join them, move the later languages one column to the
// left and leave the last pointer null, all without a compile error.
const Words kLandingMap = {"Where the ball landed", "落點", "落点", "Onde a bola quicou", "Dónde botó la pelota", "Wo der Ball aufsprang",
                           "Points de rebond", "Куда падал мяч", "Topun düştüğü yerler", "गेंद कहाँ गिरी", "着弾点", "공이 떨어진 곳"};
const Words kRallyLengths = {"Rally lengths", "回合長度", "回合长度", "Duração dos ralis", "Duración de los peloteos", "Ballwechsel-Längen",
                             "Longueur des échanges", "Длина розыгрышей", "Ralli uzunlukları", "रैली की लंबाई", "ラリーの長さ", "랠리 길이"};
// Lower case apart from the German nouns, since this is a unit on an axis and not a heading.
const Words kStrokesPerRally = {"strokes per rally", "每回合擊球數", "每回合击球数", "golpes por rali", "golpes por peloteo", "Schläge pro Ballwechsel",
                                "coups par échange", "ударов за розыгрыш", "ralli başına vuruş", "प्रति रैली शॉट", "ラリーごとの打数", "랠리당 타구 수"};
const Words kYourShots = {"Your shots", "你的擊球", "你的击球", "Seus golpes", "Tus golpes", "Deine Schläge", "Vos coups", "Ваши удары", "Senin vuruşların", "आपके शॉट", "あなたの打球", "내 타구"};
const Words kOpponentShots = {"Opponent's shots", "對手的擊球", "对手的击球", "Golpes do adversário", "Golpes del rival", "Schläge des Gegners",
                              "Coups de l'adversaire", "Удары соперника", "Rakibin vuruşları", "प्रतिद्वंद्वी के शॉट", "相手の打球", "상대 타구"};
const Words kYou = {"YOU", "你", "你", "VOCÊ", "TÚ", "DU", "VOUS", "ВЫ", "SEN", "आप", "あなた", "나"};
const Words kOpponent = {"CPU", "電腦", "电脑", "CPU", "CPU", "CPU", "CPU", "КОМП.", "CPU", "कंप्यूटर", "CPU", "컴퓨터"};
const Words kWonOnOwnServe = {"Points won on own serve", "自己發球得分", "自己发球得分", "Pontos no próprio saque", "Puntos con saque propio",
                              "Punkte bei eigenem Aufschlag", "Points gagnés au service", "Очки на своей подаче", "Kendi servisinde sayı",
                              "अपनी सर्विस पर अंक", "自分のサーブでの得点", "자기 서브 득점"};
// The French entry speaks of points won on the return, the counterpart of "au service" above.
const Words kWonOnOtherServe = {"Points won on opponent's serve", "對手發球得分", "对手发球得分", "Pontos no saque adversário",
                                "Puntos con saque rival", "Punkte bei gegnerischem Aufschlag", "Points gagnés en retour",
                                "Очки на подаче соперника", "Rakip servisinde sayı", "विरोधी की सर्विस पर अंक", "相手のサーブでの得点",
                                "상대 서브 득점"};
const Words kStrokes = {"Strokes", "擊球數", "击球数", "Golpes", "Golpes", "Schläge", "Coups", "Удары", "Vuruşlar", "शॉट", "打球数", "타구 수"};
const Words kLongestRally = {"Longest rally", "最長回合", "最长回合", "Rali mais longo", "Peloteo más largo", "Längster Ballwechsel",
                             "Plus long échange", "Самый длинный розыгрыш", "En uzun ralli", "सबसे लंबी रैली", "最長ラリー", "최장 랠리"};
const Words kTopspins = {"Topspins", "上旋球", "上旋球", "Topspins", "Topspins", "Topspins", "Coups liftés", "Топспины", "Topspinler", "टॉपस्पिन", "トップスピン", "탑스핀"};

}  // namespace extras
