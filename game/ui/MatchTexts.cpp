/*
 * Holds the words of the match screens as constant tables, one per phrase and one column per
 * language. A screen passes a table to `localised::pick`, which turns the language into a column
 * number and returns that entry unchanged. Position alone ties a word to its language, so an entry
 * put in the wrong place shows up in another language. A table with too few entries still compiles
 * and leaves null pointers at its end, while one with too many does not compile.
 */
#include "game/ui/MatchTexts.h"

namespace matchtexts {

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const LocalisedTexts kTapReady = {"Tap Ready", "點擊準備", "点击准备", "Toque: Pronto", "Toca: Listo", "Tippen: Bereit",
                                  "Touchez : Prêt", "Нажмите: Готов", "Dokun: Hazır", "तैयार: टैप करें", "タップで準備完了", "탭하여 준비"};
// Equal neighbours are separate columns: both Chinese entries are needed here, or all later
// languages would move one place. The Korean word means "I", matching "my shots" in `kYourShots`.
const LocalisedTexts kYou = {"YOU", "你", "你", "VOCÊ", "TÚ", "DU", "VOUS", "ВЫ", "SEN", "आप", "あなた", "나"};
const LocalisedTexts kCpu = {"CPU", "電腦", "电脑", "CPU", "CPU", "CPU", "CPU", "КОМП.", "CPU", "कंप्यूटर", "CPU", "컴퓨터"};
// Japanese and Korean say "rally" here rather than "hits", so this table can't stand in for
// `kStrokes`.
const LocalisedTexts kHits = {"HITS", "擊球", "击球", "TOQUES", "GOLPES", "SCHLÄGE", "FRAPPES", "УДАРЫ", "VURUŞ", "हिट", "ラリー", "랠리"};
// Line breaks fall at different columns from table to table, so count entries, not lines: the
// second line starts at index 5 (German) here but at index 6 (French) in `kYouWin`.
const LocalisedTexts kMatchStart = {"MATCH START", "比賽開始",     "比赛开始",     "INÍCIO DA PARTIDA", "COMIENZA EL PARTIDO",
                                    "SPIELBEGINN", "DÉBUT DU MATCH", "НАЧАЛО МАТЧА", "MAÇ BAŞLIYOR",      "मैच शुरू",
                                    "試合開始",    "경기 시작"};
const LocalisedTexts kLive = {"LIVE", "直播", "直播", "AO VIVO", "EN VIVO", "LIVE", "EN DIRECT", "В ЭФИРЕ", "CANLI", "लाइव", "ライブ", "라이브"};
// The form of address follows `kYou`: German "DU" and French "VOUS" return here, in `kYouLose`
// and, as possessives, in `kYourShots`. Change them together. The space before the French
// exclamation mark is that language's usual spacing.
const LocalisedTexts kYouWin = {"YOU WIN!",      "你贏了！",    "你赢了！",  "VOCÊ VENCEU!", "¡GANASTE!",    "DU GEWINNST!",
                                "VOUS GAGNEZ !", "ВЫ ПОБЕДИЛИ!", "KAZANDIN!", "आप जीते!",      "あなたの勝ち！", "승리했습니다!"};
const LocalisedTexts kYouLose = {"YOU LOSE",     "你輸了",       "你输了",     "VOCÊ PERDEU", "PERDISTE",     "DU VERLIERST",
                                 "VOUS PERDEZ", "ВЫ ПРОИГРАЛИ", "KAYBETTİN", "आप हारे",      "あなたの負け", "패배했습니다"};
const LocalisedTexts kVictory = {"VICTORY", "勝利", "胜利", "VITÓRIA", "VICTORIA", "SIEG", "VICTOIRE", "ПОБЕДА", "ZAFER", "विजय", "勝利", "승리"};
const LocalisedTexts kDefeat = {"DEFEAT", "落敗", "落败", "DERROTA", "DERROTA", "NIEDERLAGE", "DÉFAITE", "ПОРАЖЕНИЕ", "YENİLGİ", "हार", "敗北", "패배"};
// German "Start" at index 5 is the word for the home page, not a command to begin.
const LocalisedTexts kHome = {"Home", "主頁", "主页", "Início", "Inicio", "Start", "Accueil", "Домой", "Ana Sayfa", "होम", "ホーム", "홈"};
const LocalisedTexts kAuto = {"Auto", "自動", "自动", "Auto", "Auto", "Auto", "Auto", "Авто", "Otomatik", "ऑटो", "オート", "자동"};
const LocalisedTexts kSemiAuto = {"Semi-Auto", "半自動",  "半自动",     "Semiautomático", "Semiautomático", "Halbautomatisch",
                                  "Semi-auto", "Полуавто", "Yarı otomatik", "सेमी-ऑटो",       "セミオート",     "반자동"};
const LocalisedTexts kManual = {"Manual", "手動", "手动", "Manual", "Manual", "Manuell", "Manuel", "Вручную", "Manuel", "मैनुअल", "マニュアル", "수동"};
// A singular call with an exclamation mark; `kTopspins` is the plural without one.
const LocalisedTexts kTopspin = {"Topspin!", "上旋球！", "上旋球！", "Topspin!", "¡Topspin!", "Topspin!",
                                 "Lifté !",  "Топспин!", "Topspin!", "टॉपस्पिन!", "トップスピン！", "탑스핀!"};
const LocalisedTexts kStepAround = {"Step-around forehand!", "側身正手！",        "侧身正手！",      "Forehand de lado!",
                                    "¡Derecha rodeada!",     "Umlaufen mit Vorhand!", "Coup droit décalé !", "Обход под справа!",
                                    "Dönerek forehand!",     "स्टेप-अराउंड फोरहैंड!", "回り込みフォアハンド！", "돌아서 포핸드!"};
const LocalisedTexts kDropShot = {"Drop shot!", "放短球！",      "放短球！", "Deixada!", "¡Dejada!", "Stoppball!",
                                  "Amorti !",   "Укороченный!", "Kısa top!", "ड्रॉप शॉट!", "ストップ！", "드롭샷!"};
// Russian and Korean say "forward" rather than "front".
const LocalisedTexts kFront = {"FRONT", "前台", "前台", "FRENTE", "FRENTE", "VORNE", "AVANT", "ВПЕРЁД", "ÖN", "आगे", "前陣", "전진"};
const LocalisedTexts kLob = {"LOB", "高球", "高球", "LOB", "GLOBO", "LOB", "LOB", "СВЕЧА", "LOB", "लॉब", "ロブ", "로브"};
const LocalisedTexts kTouchToPlay = {"Touch the screen to play!", "觸碰螢幕開始打球！",   "触碰屏幕开始打球！",
                                     "Toque na tela para jogar!", "¡Toca la pantalla para jugar!", "Berühre den Bildschirm zum Spielen!",
                                     "Touchez l'écran pour jouer !", "Коснитесь экрана, чтобы играть!", "Oynamak için ekrana dokun!",
                                     "खेलने के लिए स्क्रीन छुएँ!", "画面にタッチしてプレイ！", "화면을 터치해 플레이하세요!"};
const LocalisedTexts kTips = {"Tips", "提示", "提示", "Dicas", "Consejos", "Tipps", "Astuces", "Советы", "İpuçları", "सुझाव", "ヒント", "팁"};

// The instant replay and the result panels' statistics page.
const LocalisedTexts kReplay = {"Replay", "重播", "重播", "Replay", "Repetición", "Wiederholung", "Ralenti", "Повтор", "Tekrar", "रीप्ले", "リプレイ", "리플레이"};
// Same words as `kReplay`, in capitals where the script has them. The capitals are stored because
// `pick` does no case conversion; the Chinese, Hindi, Japanese and Korean entries are identical in
// both tables.
const LocalisedTexts kReplayLabel = {"REPLAY", "重播", "重播", "REPLAY", "REPETICIÓN", "WIEDERHOLUNG", "RALENTI", "ПОВТОР", "TEKRAR", "रीप्ले", "リプレイ", "리플레이"};
const LocalisedTexts kStats = {"Stats", "統計", "统计", "Estatísticas", "Estadísticas", "Statistik", "Statistiques", "Статистика", "İstatistik", "आँकड़े", "スタッツ", "통계"};
const LocalisedTexts kBack = {"Back", "返回", "返回", "Voltar", "Volver", "Zurück", "Retour", "Назад", "Geri", "वापस", "戻る", "뒤로"};
const LocalisedTexts kLandingMap = {"Where the ball landed", "落點", "落点", "Onde a bola quicou", "Dónde botó la pelota", "Wo der Ball aufsprang",
                           "Points de rebond", "Куда падал мяч", "Topun düştüğü yerler", "गेंद कहाँ गिरी", "着弾点", "공이 떨어진 곳"};
// This table, `kStrokesPerRally` and `kLongestRally` use the same word for a rally within each
// language, such as German "Ballwechsel" and French "échange", so a new wording belongs in all
// three.
const LocalisedTexts kRallyLengths = {"Rally lengths", "回合長度", "回合长度", "Duração dos ralis", "Duración de los peloteos", "Ballwechsel-Längen",
                             "Longueur des échanges", "Длина розыгрышей", "Ralli uzunlukları", "रैली की लंबाई", "ラリーの長さ", "랠리 길이"};
// Written in lower case where the script has it, except German "Schläge" and "Ballwechsel", which
// are nouns and take a capital.
const LocalisedTexts kStrokesPerRally = {"strokes per rally", "每回合擊球數", "每回合击球数", "golpes por rali", "golpes por peloteo", "Schläge pro Ballwechsel",
                                "coups par échange", "ударов за розыгрыш", "ralli başına vuruş", "प्रति रैली शॉट", "ラリーごとの打数", "랠리당 타구 수"};
const LocalisedTexts kYourShots = {"Your shots", "你的擊球", "你的击球", "Seus golpes", "Tus golpes", "Deine Schläge", "Vos coups", "Ваши удары", "Senin vuruşların", "आपके शॉट", "あなたの打球", "내 타구"};
const LocalisedTexts kOpponentShots = {"Opponent's shots", "對手的擊球", "对手的击球", "Golpes do adversário", "Golpes del rival", "Schläge des Gegners",
                              "Coups de l'adversaire", "Удары соперника", "Rakibin vuruşları", "प्रतिद्वंद्वी के शॉट", "相手の打球", "상대 타구"};
const LocalisedTexts kWonOnOwnServe = {"Points won on own serve", "自己發球得分", "自己发球得分", "Pontos no próprio saque", "Puntos con saque propio",
                              "Punkte bei eigenem Aufschlag", "Points gagnés au service", "Очки на своей подаче", "Kendi servisinde sayı",
                              "अपनी सर्विस पर अंक", "自分のサーブでの得点", "자기 서브 득점"};
// The counterpart of `kWonOnOwnServe`: points won while receiving, which the French entry says
// directly with "en retour".
const LocalisedTexts kWonOnOtherServe = {"Points won on opponent's serve", "對手發球得分", "对手发球得分", "Pontos no saque adversário",
                                "Puntos con saque rival", "Punkte bei gegnerischem Aufschlag", "Points gagnés en retour",
                                "Очки на подаче соперника", "Rakip servisinde sayı", "विरोधी की सर्विस पर अंक", "相手のサーブでの得点",
                                "상대 서브 득점"};
// Portuguese and Spanish share "Golpes", yet Portuguese has "TOQUES" in `kHits`.
const LocalisedTexts kStrokes = {"Strokes", "擊球數", "击球数", "Golpes", "Golpes", "Schläge", "Coups", "Удары", "Vuruşlar", "शॉट", "打球数", "타구 수"};
const LocalisedTexts kLongestRally = {"Longest rally", "最長回合", "最长回合", "Rali mais longo", "Peloteo más largo", "Längster Ballwechsel",
                             "Plus long échange", "Самый длинный розыгрыш", "En uzun ralli", "सबसे लंबी रैली", "最長ラリー", "최장 랠리"};
const LocalisedTexts kTopspins = {"Topspins", "上旋球", "上旋球", "Topspins", "Topspins", "Topspins", "Coups liftés", "Топспины", "Topspinler", "टॉपस्पिन", "トップスピン", "탑스핀"};

}  // namespace matchtexts
