/*
 * Checks the held back key on each physics step and quits the application, provided the quit
 * canvas is active and enabled.
 */
#include "game/ui/BackButtonQuitGame.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/ui/BackKey.h"

void BackButtonQuitGame::fixedUpdate() {
    const eng::Canvas* quit = QuitCanvas.get();
    if (!quit || !quit->isActiveAndEnabled() || !backkey::held()) return;
    eng::Log::info("Quit by the back key");
    eng::Platform::quit();
}
