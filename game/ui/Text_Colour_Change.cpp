/*
 * Recolours two separate texts: `turnYellow` and `turnWhite` act on the text component of this
 * object, `turnCyan` and `turnBackWhite` on the referenced button text. Both paths go through a
 * helper that does nothing when its text is missing.
 */
#include "game/ui/Text_Colour_Change.h"

#include "engine/core/GameObject.h"

Text_Colour_Change::Text_Colour_Change() {
    TT_OP(Text_Colour_Change, turnYellow);
    TT_OP(Text_Colour_Change, turnWhite);
    TT_OP(Text_Colour_Change, turnCyan);
    TT_OP(Text_Colour_Change, turnBackWhite);
}

void Text_Colour_Change::colourOwn(const eng::Color& c) {
    if (auto* t = getComponent<eng::Text>()) t->color = c;
}
void Text_Colour_Change::colourButton(const eng::Color& c) {
    if (eng::Text* t = _ButtonText.get()) t->color = c;
}
void Text_Colour_Change::turnYellow() { colourOwn(_yellow); }
void Text_Colour_Change::turnWhite() { colourOwn(_White); }
void Text_Colour_Change::turnCyan() { colourButton(_Cyan); }
void Text_Colour_Change::turnBackWhite() { colourButton(_White); }
