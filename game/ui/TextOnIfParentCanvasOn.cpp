/*
 * Polls a canvas each frame; an unset canvas or an inactive canvas object also hides the text.
 */
#include "game/ui/TextOnIfParentCanvasOn.h"

void TextOnIfParentCanvasOn::update() {
    const eng::Canvas* c = QuitCanvas.get();
    if (eng::Text* t = ExitGameText.get()) t->setEnabled(c && c->isActiveAndEnabled());
}
