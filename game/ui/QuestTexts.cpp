/*
 * Defines the quest panel's words as constant tables, one per caption, with one string per
 * language. An entry's position alone decides its language, so a swapped pair still compiles but
 * shows the wrong words. A new language needs an entry at the same position in each of these
 * tables.
 */
#include "game/ui/QuestTexts.h"

namespace questtexts {

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const LocalisedTexts kQuests = {"QUESTS", "任務",    "任务",     "MISSÕES", "MISIONES", "AUFGABEN",
                                "QUÊTES", "ЗАДАНИЯ", "GÖREVLER", "मिशन",    "クエスト", "퀘스트"};
// Portuguese and Spanish share "Golpes" here; both entries must stay so the later languages keep
// their positions.
const LocalisedTexts kStrokes = {"Strokes", "擊球",  "击球",     "Golpes", "Golpes",   "Schläge",
                                 "Coups",   "Удары", "Vuruşlar", "शॉट",    "ショット", "타구"};
const LocalisedTexts kLessons = {"Lessons", "課程",  "课程",    "Lições", "Lecciones", "Lektionen",
                                 "Leçons",  "Уроки", "Dersler", "पाठ",    "レッスン",  "레슨"};
// This table has four strings to a row where others have six, so count entries, not columns:
// Russian is eighth and ends the second row.
const LocalisedTexts kTopspinLoops = {"Topspin loops",     "上旋弧圈球",    "上旋弧圈球",         "Loops de topspin",
                                      "Loops con topspin", "Topspin-Loops", "Loops en topspin",   "Топспин-накаты",
                                      "Topspin loopları",  "टॉपस्पिन लूप",    "トップスピンループ", "톱스핀 루프"};
const LocalisedTexts kStepAroundForehands = {"Step-around forehands",
                                             "側身正手",
                                             "侧身正手",
                                             "Forehands com pivô",
                                             "Derechas con pivote",
                                             "Umlaufene Vorhände",
                                             "Coups droits en pivot",
                                             "Удары справа с обходом",
                                             "Dönerek forehand",
                                             "स्टेप-अराउंड फ़ोरहैंड",
                                             "回り込みフォアハンド",
                                             "돌아서 포핸드"};
// Both Chinese entries read the same because these characters have no separate simplified form.
const LocalisedTexts kDropShots = {"Drop shots", "放短球",      "放短球",      "Deixadas", "Dejadas",  "Stoppbälle",
                                   "Amorties",   "Укороченные", "Kısa toplar", "ड्रॉप शॉट", "ストップ", "드롭샷"};
// The number's place differs by language, so the marker has to be replaced where it stands: with
// 3, English gives "S!" in Lesson 3 and Turkish gives 3. derste "S!".
const LocalisedTexts kSInLesson = {"\"S!\" in Lesson {n}",  "第{n}課獲得「S!」",        "第{n}课获得“S!”",
                                   "\"S!\" na lição {n}",   "\"S!\" en la lección {n}", "\"S!\" in Lektion {n}",
                                   "\"S!\" à la leçon {n}", "\"S!\" в уроке {n}",       "{n}. derste \"S!\"",
                                   "पाठ {n} में \"S!\"",      "レッスン{n}で「S!」",      "레슨 {n}에서 \"S!\""};
const LocalisedTexts kClaim = {"Claim",     "領取",    "领取", "Receber", "Reclamar", "Abholen",
                               "Récupérer", "Забрать", "Al",   "लें",       "受け取る", "받기"};
// A state rather than a command, so it is kept apart from kClaim.
const LocalisedTexts kClaimed = {"Claimed",  "已領取",   "已领取", "Recebido", "Reclamado", "Abgeholt",
                                 "Récupéré", "Получено", "Alındı", "लिया गया", "受取済み",  "받음"};
const LocalisedTexts kClose = {"Close",  "關閉",    "关闭",  "Fechar", "Cerrar", "Schließen",
                               "Fermer", "Закрыть", "Kapat", "बंद करें",  "閉じる", "닫기"};

}  // namespace questtexts
