#include "game/ui/MatchTexts.h"

namespace matchtexts {

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const LocalisedTexts kTapReady = {"Tap Ready", "點擊準備", "点击准备", "Toque: Pronto", "Toca: Listo", "Tippen: Bereit",
                                  "Touchez : Prêt", "Нажмите: Готов", "Dokun: Hazır", "तैयार: टैप करें", "タップで準備完了", "탭하여 준비"};
const LocalisedTexts kYou = {"YOU", "你", "你", "VOCÊ", "TÚ", "DU", "VOUS", "ВЫ", "SEN", "आप", "あなた", "나"};
const LocalisedTexts kCpu = {"CPU", "電腦", "电脑", "CPU", "CPU", "CPU", "CPU", "КОМП.", "CPU", "कंप्यूटर", "CPU", "컴퓨터"};
const LocalisedTexts kHits = {"HITS", "擊球", "击球", "TOQUES", "GOLPES", "SCHLÄGE", "FRAPPES", "УДАРЫ", "VURUŞ", "हिट", "ラリー", "랠리"};
const LocalisedTexts kMatchStart = {"MATCH START", "比賽開始",     "比赛开始",     "INÍCIO DA PARTIDA", "COMIENZA EL PARTIDO",
                                    "SPIELBEGINN", "DÉBUT DU MATCH", "НАЧАЛО МАТЧА", "MAÇ BAŞLIYOR",      "मैच शुरू",
                                    "試合開始",    "경기 시작"};
const LocalisedTexts kLive = {"LIVE", "直播", "直播", "AO VIVO", "EN VIVO", "LIVE", "EN DIRECT", "В ЭФИРЕ", "CANLI", "लाइव", "ライブ", "라이브"};
const LocalisedTexts kYouWin = {"YOU WIN!",      "你贏了！",    "你赢了！",  "VOCÊ VENCEU!", "¡GANASTE!",    "DU GEWINNST!",
                                "VOUS GAGNEZ !", "ВЫ ПОБЕДИЛИ!", "KAZANDIN!", "आप जीते!",      "あなたの勝ち！", "승리했습니다!"};
const LocalisedTexts kYouLose = {"YOU LOSE",     "你輸了",       "你输了",     "VOCÊ PERDEU", "PERDISTE",     "DU VERLIERST",
                                 "VOUS PERDEZ", "ВЫ ПРОИГРАЛИ", "KAYBETTİN", "आप हारे",      "あなたの負け", "패배했습니다"};
const LocalisedTexts kVictory = {"VICTORY", "勝利", "胜利", "VITÓRIA", "VICTORIA", "SIEG", "VICTOIRE", "ПОБЕДА", "ZAFER", "विजय", "勝利", "승리"};
const LocalisedTexts kDefeat = {"DEFEAT", "落敗", "落败", "DERROTA", "DERROTA", "NIEDERLAGE", "DÉFAITE", "ПОРАЖЕНИЕ", "YENİLGİ", "हार", "敗北", "패배"};
const LocalisedTexts kHome = {"Home", "主頁", "主页", "Início", "Inicio", "Start", "Accueil", "Домой", "Ana Sayfa", "होम", "ホーム", "홈"};
const LocalisedTexts kAuto = {"Auto", "自動", "自动", "Auto", "Auto", "Auto", "Auto", "Авто", "Otomatik", "ऑटो", "オート", "자동"};
const LocalisedTexts kSemiAuto = {"Semi-Auto", "半自動",  "半自动",     "Semiautomático", "Semiautomático", "Halbautomatisch",
                                  "Semi-auto", "Полуавто", "Yarı otomatik", "सेमी-ऑटो",       "セミオート",     "반자동"};
const LocalisedTexts kManual = {"Manual", "手動", "手动", "Manual", "Manual", "Manuell", "Manuel", "Вручную", "Manuel", "मैनुअल", "マニュアル", "수동"};
const LocalisedTexts kTopspin = {"Topspin!", "上旋球！", "上旋球！", "Topspin!", "¡Topspin!", "Topspin!",
                                 "Lifté !",  "Топспин!", "Topspin!", "टॉपस्पिन!", "トップスピン！", "탑스핀!"};
const LocalisedTexts kStepAround = {"Step-around forehand!", "側身正手！",        "侧身正手！",      "Forehand de lado!",
                                    "¡Derecha rodeada!",     "Umlaufen mit Vorhand!", "Coup droit décalé !", "Обход под справа!",
                                    "Dönerek forehand!",     "स्टेप-अराउंड फोरहैंड!", "回り込みフォアハンド！", "돌아서 포핸드!"};
const LocalisedTexts kDropShot = {"Drop shot!", "放短球！",      "放短球！", "Deixada!", "¡Dejada!", "Stoppball!",
                                  "Amorti !",   "Укороченный!", "Kısa top!", "ड्रॉप शॉट!", "ストップ！", "드롭샷!"};
const LocalisedTexts kFront = {"FRONT", "前台", "前台", "FRENTE", "FRENTE", "VORNE", "AVANT", "ВПЕРЁД", "ÖN", "आगे", "前陣", "전진"};
const LocalisedTexts kLob = {"LOB", "高球", "高球", "LOB", "GLOBO", "LOB", "LOB", "СВЕЧА", "LOB", "लॉब", "ロブ", "로브"};
const LocalisedTexts kTouchToPlay = {"Touch the screen to play!", "觸碰螢幕開始打球！",   "触碰屏幕开始打球！",
                                     "Toque na tela para jogar!", "¡Toca la pantalla para jugar!", "Berühre den Bildschirm zum Spielen!",
                                     "Touchez l'écran pour jouer !", "Коснитесь экрана, чтобы играть!", "Oynamak için ekrana dokun!",
                                     "खेलने के लिए स्क्रीन छुएँ!", "画面にタッチしてプレイ！", "화면을 터치해 플레이하세요!"};
const LocalisedTexts kTips = {"Tips", "提示", "提示", "Dicas", "Consejos", "Tipps", "Astuces", "Советы", "İpuçları", "सुझाव", "ヒント", "팁"};

}  // namespace matchtexts
