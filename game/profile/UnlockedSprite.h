#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class PaddleBttn;

/// The lock picture of a paddle button: each physics step the locked sprite while the button
/// is `Locked`, else the unlocked one.
class UnlockedSprite : public eng::Behaviour {
public:
    eng::Ref<PaddleBttn> _paddleBttnScript;
    /// Locked, unlocked.
    std::array<const eng::Sprite*, 2> LockSprites{};
    /// The picture changed; the object's own image when not set up.
    eng::Ref<eng::Image> lockImage;

    void fixedUpdate() override;
};
