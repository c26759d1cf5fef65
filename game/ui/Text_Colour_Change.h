#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// Focus colours of a menu text: its own text yellow or white, and `_ButtonText` cyan or white.
class Text_Colour_Change : public eng::Behaviour {
public:
    eng::Ref<eng::Text> _ButtonText;
    eng::Color _yellow{1.0f, 0.86f, 0.1f, 1.0f};
    eng::Color _White = eng::Color::white();
    eng::Color _Cyan{0.2f, 0.9f, 1.0f, 1.0f};

    Text_Colour_Change();
    void turnYellow();
    void turnWhite();
    void turnCyan();
    void turnBackWhite();

private:
    void colourOwn(const eng::Color& c);
    void colourButton(const eng::Color& c);
};
