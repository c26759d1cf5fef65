#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// Its two texts (`retryexitText`) are shown exactly while its own canvas is enabled.
class TextOnIfCanvasOn : public eng::Behaviour {
public:
    std::array<eng::Ref<eng::Text>, 2> retryexitText;
    void update() override;
};
