#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

/// The quit canvas's line: shown exactly while `QuitCanvas` is enabled (checked every frame).
class TextOnIfParentCanvasOn : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> QuitCanvas;
    eng::Ref<eng::Text> ExitGameText;
    void update() override;
};
