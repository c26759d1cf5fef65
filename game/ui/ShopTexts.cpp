/*
 * Defines the shop's words as constant tables, with one string per language in a fixed order. The
 * position in a table stands for the language, so an entry must stay in its slot even where two
 * languages share a word. Capitals, line breaks and punctuation are part of the strings, and they
 * differ by language where spelling or layout asks for it.
 */
#include "game/ui/ShopTexts.h"

namespace shoptexts {

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const LocalisedTexts kPaddleShop = {"PADDLE SHOP",           "球拍商店",         "球拍商店",
                                    "LOJA DE RAQUETES",      "TIENDA DE PALAS",  "SCHLÄGER-SHOP",
                                    "BOUTIQUE DE RAQUETTES", "МАГАЗИН РАКЕТОК",  "RAKET MAĞAZASI",
                                    "पैडल की दुकान",           "ラケットショップ", "라켓 상점"};
// The word agrees with the one for paddle, which is feminine in Portuguese, Spanish, French and
// Russian: "EQUIPADA", "ÉQUIPÉE", "ВЫБРАНА". Reused for a masculine item it would read wrongly
// there.
const LocalisedTexts kEquipped = {"EQUIPPED", "使用中",  "使用中",       "EQUIPADA", "EQUIPADA", "AUSGERÜSTET",
                                  "ÉQUIPÉE",  "ВЫБРАНА", "KULLANILIYOR", "चुना हुआ",   "装備中",   "장착됨"};
// The Turkish capital keeps its dot, "GERİ"; upper-casing "geri" without Turkish rules would give
// "GERI".
const LocalisedTexts kBack = {"BACK",   "返回",  "返回", "VOLTAR", "VOLVER", "ZURÜCK",
                              "RETOUR", "НАЗАД", "GERİ", "वापस",   "戻る",   "뒤로"};
// Says "yours" in several languages, such as "SUA", "TUYA" and "ВАША", again in the feminine to
// agree with the paddle.
const LocalisedTexts kOwned = {"OWNED",   "已擁有", "已拥有", "SUA",  "TUYA", "GEHÖRT DIR",
                               "ACQUISE", "ВАША",   "SENİN",  "आपका", "所持", "보유"};
// Prices read "<cash> <kCashPrice> / <cookies> <kCookiesPrice>".
const LocalisedTexts kCashPrice = {"cash",   "現金",  "现金", "dinheiro", "dinero",     "Geld",
                                   "argent", "денег", "para", "नकद",      "キャッシュ", "캐시"};
// Lower-case forms for use after an amount. Russian takes the genitive, "денег" above and
// "печенья" here, unlike the standalone "ДЕНЬГИ" and "ПЕЧЕНЬЕ": 20 cookies read "20 печенья".
const LocalisedTexts kCookiesPrice = {"cookies", "餅乾",    "饼干",     "biscoitos", "galletas", "Kekse",
                                      "cookies", "печенья", "kurabiye", "कुकी",       "クッキー", "쿠키"};
const LocalisedTexts kShelf = {"3D SHELF",   "3D 展架",    "3D 展架", "VITRINE 3D", "VITRINA 3D", "3D-REGAL",
                               "VITRINE 3D", "3D-ВИТРИНА", "3D RAF",  "3D शेल्फ़",     "3D 棚",      "3D 진열대"};
// A command in capitals; kBuyQuestion asks the same thing as a question.
const LocalisedTexts kBuyThisPaddle = {"BUY THIS PADDLE",        "購買這支球拍",
                                       "购买这支球拍",           "COMPRAR ESTA RAQUETE",
                                       "COMPRAR ESTA PALA",      "DIESEN SCHLÄGER KAUFEN",
                                       "ACHETER CETTE RAQUETTE", "КУПИТЬ ЭТУ РАКЕТКУ",
                                       "BU RAKETİ SATIN AL",     "यह पैडल खरीदें",
                                       "このラケットを買う",     "이 라켓 구매"};
// The form for standing alone; kCashPrice is the one that follows an amount.
const LocalisedTexts kCash = {"CASH",   "現金",   "现金", "DINHEIRO", "DINERO",     "GELD",
                              "ARGENT", "ДЕНЬГИ", "PARA", "नकद",      "キャッシュ", "캐시"};
const LocalisedTexts kCookies = {"COOKIES", "餅乾",    "饼干",     "BISCOITOS", "GALLETAS", "KEKSE",
                                 "COOKIES", "ПЕЧЕНЬЕ", "KURABİYE", "कुकी",       "クッキー", "쿠키"};
const LocalisedTexts kCancel = {"CANCEL",  "取消",   "取消",  "CANCELAR", "CANCELAR",   "ABBRECHEN",
                                "ANNULER", "ОТМЕНА", "İPTAL", "रद्द करें",   "キャンセル", "취소"};
// Punctuation belongs to the language: Spanish opens with "¿", French puts a space before "?", and
// Chinese and Japanese use the full-width mark.
const LocalisedTexts kBuyQuestion = {"Buy this paddle?",           "要購買這支球拍嗎？",
                                     "要购买这支球拍吗？",         "Comprar esta raquete?",
                                     "¿Comprar esta pala?",        "Diesen Schläger kaufen?",
                                     "Acheter cette raquette ?",   "Купить эту ракетку?",
                                     "Bu raket alınsın mı?",       "यह पैडल खरीदें?",
                                     "このラケットを買いますか？", "이 라켓을 살까요?"};
const LocalisedTexts kYes = {"YES", "是", "是", "SIM", "SÍ", "JA", "OUI", "ДА", "EVET", "हाँ", "はい", "예"};
const LocalisedTexts kNo = {"NO", "否", "否", "NÃO", "NO", "NEIN", "NON", "НЕТ", "HAYIR", "नहीं", "いいえ", "아니요"};
// Each entry holds one line break, placed where its own phrase divides, so a changed text needs
// its break set again. English splits into "Try this paddle" and "in a rally?".
const LocalisedTexts kTryQuestion = {"Try this paddle\nin a rally?",
                                     "要在對打中\n試用這支球拍嗎？",
                                     "要在对打中\n试用这支球拍吗？",
                                     "Testar esta raquete\nnum rali?",
                                     "¿Probar esta pala\nen un peloteo?",
                                     "Diesen Schläger\nim Ballwechsel testen?",
                                     "Essayer cette raquette\ndans un échange ?",
                                     "Опробовать ракетку\nв розыгрыше?",
                                     "Bu raketi bir\nralide dene?",
                                     "इस पैडल को रैली में\nआज़माएँ?",
                                     "このラケットを\nラリーで試す？",
                                     "이 라켓을 랠리에서\n써 볼까요?"};
const LocalisedTexts kTryIt = {"TRY IT",  "試用",       "试用", "TESTAR", "PROBAR", "TESTEN",
                               "ESSAYER", "ОПРОБОВАТЬ", "DENE", "आज़माएँ",  "試す",   "써 보기"};
// Lengths vary widely, so a button must fit the longest entry: German "ZURÜCKLEGEN" has 11
// characters against 8 in "PUT BACK".
const LocalisedTexts kPutBack = {"PUT BACK", "放回",    "放回",       "DEVOLVER", "DEVOLVER", "ZURÜCKLEGEN",
                                 "REPOSER",  "ВЕРНУТЬ", "YERİNE KOY", "वापस रखें",  "戻す",     "되돌리기"};
const LocalisedTexts kDone = {"DONE",    "完成",   "完成",  "PRONTO", "LISTO", "FERTIG",
                              "TERMINÉ", "ГОТОВО", "TAMAM", "हो गया", "完了",  "완료"};
// Unlike kTryQuestion, this has no line breaks, so the width matters: English takes 25 characters
// and German 36.
const LocalisedTexts kTouchToPlay = {"Touch the screen to play!",
                                     "觸碰螢幕開始打球！",
                                     "触摸屏幕开始打球！",
                                     "Toque na tela para jogar!",
                                     "¡Toca la pantalla para jugar!",
                                     "Zum Spielen den Bildschirm berühren!",
                                     "Touchez l'écran pour jouer !",
                                     "Коснитесь экрана, чтобы играть!",
                                     "Oynamak için ekrana dokun!",
                                     "खेलने के लिए स्क्रीन छुएँ!",
                                     "画面をタッチしてプレイ！",
                                     "화면을 터치해 플레이하세요!"};
const LocalisedTexts kList = {"LIST",  "列表",   "列表",  "LISTA", "LISTA",  "LISTE",
                              "LISTE", "СПИСОК", "LİSTE", "सूची",   "リスト", "목록"};
const LocalisedTexts kDailyRewards = {
    "DAILY REWARDS",       "每日獎勵",    "每日奖励",       "PRÊMIOS DIÁRIOS", "PREMIOS DIARIOS", "TAGESBONUS",
    "RÉCOMPENSES DU JOUR", "НАГРАДЫ ДНЯ", "GÜNLÜK ÖDÜLLER", "दैनिक इनाम",       "デイリー報酬",    "일일 보상"};
// Two lines in each language. German breaks inside the word and adds a hyphen, "FAN-" over "POST",
// so joining the lines must drop the hyphen too.
const LocalisedTexts kFanMail = {"FAN\nMAIL",       "粉絲\n來信", "粉丝\n来信",     "CARTA\nDE FÃ",
                                 "CARTA\nDE FAN",   "FAN-\nPOST", "LETTRE\nDE FAN", "ПИСЬМО\nФАНАТА",
                                 "HAYRAN\nMEKTUBU", "फ़ैन\nमेल",     "ファン\nレター", "팬\n편지"};
const LocalisedTexts kLetterFromAFan = {"A LETTER FROM A FAN!",  "一封粉絲來信！",        "一封粉丝来信！",
                                        "UMA CARTA DE UM FÃ!",   "¡UNA CARTA DE UN FAN!", "POST VON EINEM FAN!",
                                        "UNE LETTRE D'UN FAN !", "ПИСЬМО ОТ ФАНАТА!",     "BİR HAYRANDAN MEKTUP!",
                                        "एक फ़ैन का पत्र!",         "ファンからの手紙！",    "팬에게서 온 편지!"};
// Shares its word with the quest panel's kClaim in some languages, for example "받기", but the
// tables are separate and a change here does not reach the other.
const LocalisedTexts kCollect = {"COLLECT",   "領取",    "领取", "RECEBER", "RECOGER",  "EINSAMMELN",
                                 "RÉCUPÉRER", "ЗАБРАТЬ", "AL",   "लें",       "受け取る", "받기"};

}  // namespace shoptexts
