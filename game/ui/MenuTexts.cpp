#include "game/ui/MenuTexts.h"

namespace menutexts {

// English, Chinese (Traditional), Chinese (Simplified), Portuguese, Spanish, German, French,
// Russian, Turkish, Hindi, Japanese, Korean.
const LocalisedTexts kPlayMatch = {"Play Match", "開始比賽", "开始比赛", "Jogar partida", "Jugar partido", "Match spielen",
                                   "Jouer un match", "Играть матч", "Maç oyna", "मैच खेलें", "試合をする", "경기 시작"};
const LocalisedTexts kLegends = {"Legends", "傳奇", "传奇", "Lendas", "Leyendas", "Legenden",
                                 "Légendes", "Легенды", "Efsaneler", "दिग्गज", "レジェンド", "레전드"};
const LocalisedTexts kPractice = {"Practice", "練習", "练习", "Treino", "Práctica", "Training",
                                  "Entraînement", "Тренировка", "Antrenman", "अभ्यास", "練習", "연습"};
const LocalisedTexts kWarmUp = {"Warm-up", "熱身", "热身", "Aquecimento", "Calentamiento", "Aufwärmen",
                                "Échauffement", "Разминка", "Isınma", "वार्म-अप", "ウォームアップ", "워밍업"};
const LocalisedTexts kShop = {"Shop", "商店", "商店", "Loja", "Tienda", "Shop", "Boutique", "Магазин", "Mağaza", "दुकान", "ショップ", "상점"};
const LocalisedTexts kDailyRewards = {"Daily Rewards", "每日獎勵", "每日奖励", "Prêmios diários", "Premios diarios", "Tagesbonus",
                                      "Récompenses", "Награды дня", "Günlük ödül", "दैनिक इनाम", "デイリー報酬", "일일 보상"};
const LocalisedTexts kQuests = {"Quests", "任務", "任务", "Missões", "Misiones", "Aufgaben",
                                "Quêtes", "Задания", "Görevler", "मिशन", "クエスト", "퀘스트"};
const LocalisedTexts kSettings = {"Settings", "設定", "设置", "Ajustes", "Ajustes", "Optionen",
                                  "Réglages", "Настройки", "Ayarlar", "सेटिंग्स", "設定", "설정"};
const LocalisedTexts kQuit = {"Quit", "離開", "退出", "Sair", "Salir", "Beenden", "Quitter", "Выход", "Çıkış", "बाहर", "終了", "종료"};
const LocalisedTexts kQuitQuestion = {"Quit the game?", "要離開遊戲嗎？", "要退出游戏吗？", "Sair do jogo?", "¿Salir del juego?",
                                      "Spiel beenden?", "Quitter le jeu ?", "Выйти из игры?", "Oyundan çıkılsın mı?",
                                      "खेल से बाहर निकलें?", "ゲームを終了しますか？", "게임을 종료할까요?"};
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
const LocalisedTexts kHome = {"Home", "主選單", "主菜单", "Início", "Inicio", "Start", "Accueil", "Меню", "Ana menü", "होम", "ホーム", "홈"};
const LocalisedTexts kWelcomeBack = {"Welcome back!", "歡迎回來！", "欢迎回来！", "Bem-vindo de volta!", "¡Bienvenido de nuevo!",
                                     "Willkommen zurück!", "Bon retour !", "С возвращением!", "Tekrar hoş geldin!",
                                     "फिर से स्वागत है!", "おかえりなさい！", "다시 오신 것을 환영합니다!"};

}  // namespace menutexts
