/*
 * Logs the quit before asking the platform to end the game.
 */
#include "game/ui/QuitGame.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

QuitGame::QuitGame() { TT_OP(QuitGame, quitGame); }

void QuitGame::quitGame() {
    eng::Log::info("Quit");
    eng::Platform::quit();
}
