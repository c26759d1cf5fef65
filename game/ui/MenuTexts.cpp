/*
 * Defines the menu phrases as constant sets of twelve texts, one set per phrase, where position
 * alone decides the language. A text left out or swapped puts wrong words under a language, so a
 * new phrase needs all twelve entries in the same order. The header's extern declarations must be
 * seen first: a const at namespace scope is otherwise local to its source file, and users
 * elsewhere would fail to link.
 */
#include "game/ui/MenuTexts.h"

namespace menutexts {

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const LocalisedTexts kPlayMatch = {"Play Match", "開始比賽", "开始比赛", "Jogar partida", "Jugar partido", "Match spielen",
                                   "Jouer un match", "Играть матч", "Maç oyna", "मैच खेलें", "試合をする", "경기 시작"};
const LocalisedTexts kLegends = {"Legends", "傳奇", "传奇", "Lendas", "Leyendas", "Legenden",
                                 "Légendes", "Легенды", "Efsaneler", "दिग्गज", "レジェンド", "레전드"};
// Traditional Chinese and Japanese share the same characters here, yet each needs its own slot,
// the second and the eleventh.
const LocalisedTexts kPractice = {"Practice", "練習", "练习", "Treino", "Práctica", "Training",
                                  "Entraînement", "Тренировка", "Antrenman", "अभ्यास", "練習", "연습"};
const LocalisedTexts kWarmUp = {"Warm-up", "熱身", "热身", "Aquecimento", "Calentamiento", "Aufwärmen",
                                "Échauffement", "Разминка", "Isınma", "वार्म-अप", "ウォームアップ", "워밍업"};
// Equal words are not duplicates to remove: English and German both read "Shop", and the two
// Chinese entries match. Dropping one would move every later language up by one place.
const LocalisedTexts kShop = {"Shop", "商店", "商店", "Loja", "Tienda", "Shop", "Boutique", "Магазин", "Mağaza", "दुकान", "ショップ", "상점"};
// Entries carry the sense, not a word-for-word translation: the French one says only "rewards" and
// the German one "daily bonus".
const LocalisedTexts kDailyRewards = {"Daily Rewards", "每日獎勵", "每日奖励", "Prêmios diários", "Premios diarios", "Tagesbonus",
                                      "Récompenses", "Награды дня", "Günlük ödül", "दैनिक इनाम", "デイリー報酬", "일일 보상"};
const LocalisedTexts kQuests = {"Quests", "任務", "任务", "Missões", "Misiones", "Aufgaben",
                                "Quêtes", "Задания", "Görevler", "मिशन", "クエスト", "퀘스트"};
// Portuguese and Spanish have the same word, in slots four and five.
const LocalisedTexts kSettings = {"Settings", "設定", "设置", "Ajustes", "Ajustes", "Optionen",
                                  "Réglages", "Настройки", "Ayarlar", "सेटिंग्स", "設定", "설정"};
const LocalisedTexts kQuit = {"Quit", "離開", "退出", "Sair", "Salir", "Beenden", "Quitter", "Выход", "Çıkış", "बाहर", "終了", "종료"};
// Punctuation is part of each text, because it differs by language: Spanish opens with an inverted
// mark, French puts a space before the question mark, and Chinese and Japanese use the full-width
// form. Code that shows the text should add none of its own.
const LocalisedTexts kQuitQuestion = {"Quit the game?", "要離開遊戲嗎？", "要退出游戏吗？", "Sair do jogo?", "¿Salir del juego?",
                                      "Spiel beenden?", "Quitter le jeu ?", "Выйти из игры?", "Oyundan çıkılsın mı?",
                                      "खेल से बाहर निकलें?", "ゲームを終了しますか？", "게임을 종료할까요?"};
// Uses the same word for quitting as kQuit and kQuitQuestion in each language, for example 離開 in
// Traditional Chinese and 退出 in Simplified. A change to one of the three should be carried to the
// others.
const LocalisedTexts kHoldBackToQuit = {"Hold back to quit", "按住返回鍵離開", "按住返回键退出", "Segure voltar para sair",
                                        "Mantén atrás para salir", "Zurück halten zum Beenden", "Maintenez retour pour quitter",
                                        "Удерживайте «Назад» для выхода", "Çıkmak için geri tuşunu basılı tutun",
                                        "बाहर निकलने के लिए बैक दबाए रखें", "戻るを長押しで終了", "종료하려면 뒤로를 길게 누르세요"};
const LocalisedTexts kYes = {"Yes", "是", "是", "Sim", "Sí", "Ja", "Oui", "Да", "Evet", "हाँ", "はい", "예"};
const LocalisedTexts kNo = {"No", "否", "否", "Não", "No", "Nein", "Non", "Нет", "Hayır", "नहीं", "いいえ", "아니요"};
const LocalisedTexts kPaused = {"Paused", "已暫停", "已暂停", "Pausado", "En pausa", "Pausiert",
                                "En pause", "Пауза", "Duraklatıldı", "रुका हुआ", "一時停止", "일시 정지"};
const LocalisedTexts kResume = {"Resume", "繼續", "继续", "Continuar", "Reanudar", "Weiter",
                                "Reprendre", "Продолжить", "Devam", "जारी रखें", "再開", "계속"};
// Both Chinese entries and the Turkish one say "main menu" and the Russian one "menu", so the word
// names the place the button leads to.
const LocalisedTexts kHome = {"Home", "主選單", "主菜单", "Início", "Inicio", "Start", "Accueil", "Меню", "Ana menü", "होम", "ホーム", "홈"};
const LocalisedTexts kWelcomeBack = {"Welcome back!", "歡迎回來！", "欢迎回来！", "Bem-vindo de volta!", "¡Bienvenido de nuevo!",
                                     "Willkommen zurück!", "Bon retour !", "С возвращением!", "Tekrar hoş geldin!",
                                     "फिर से स्वागत है!", "おかえりなさい！", "다시 오신 것을 환영합니다!"};

const LocalisedTexts kSupport = {"Support", "客服",      "客服",   "Suporte", "Soporte",  "Hilfe",
                                 "Aide",    "Поддержка", "Destek", "सहायता",  "サポート", "고객 지원"};

// Each translation has to keep three facts: the progress could not be read, the old data was kept,
// and a new profile began. The German text is two adjacent literals that the compiler joins into
// one entry; a comma between them would make thirteen entries and shift French and all after it.
const LocalisedTexts kSaveMovedAside = {
    "Your saved progress could not be read. It was kept aside and a new profile started.",
    "無法讀取你的存檔進度。舊檔案已另存，並已建立新的進度。",
    "无法读取你的存档进度。旧文件已另存，并已建立新的进度。",
    "Não foi possível ler o seu progresso salvo. Ele foi guardado à parte e um novo perfil foi iniciado.",
    "No se pudo leer tu progreso guardado. Se ha apartado y se ha iniciado un perfil nuevo.",
    "Dein gespeicherter Fortschritt konnte nicht gelesen werden. Er wurde beiseitegelegt und ein neues Profil "
    "angelegt.",
    "Ta progression sauvegardée n'a pas pu être lue. Elle a été mise de côté et un nouveau profil a commencé.",
    "Не удалось прочитать сохранённый прогресс. Файл сохранён отдельно, начат новый профиль.",
    "Kayıtlı ilerlemen okunamadı. Dosya ayrı tutuldu ve yeni bir profil başlatıldı.",
    "आपकी सहेजी गई प्रगति पढ़ी नहीं जा सकी। पुरानी फ़ाइल अलग रखी गई और नई प्रोफ़ाइल शुरू हुई।",
    "保存された進行状況を読み込めませんでした。元のファイルは別に保管され、新しいプロフィールで始まります。",
    "저장된 진행 상황을 읽을 수 없습니다. 기존 파일은 따로 보관되었고 새 프로필이 시작되었습니다."};

}  // namespace menutexts
