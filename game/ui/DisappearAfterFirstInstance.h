#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

/// The intro image: hidden on every physics step once a practice, match or warm-up scene was
/// visited (`savedVariable` above 0), so it is only seen on the first arrival after start.
class DisappearAfterFirstInstance : public eng::Behaviour {
public:
    eng::Ref<eng::Image> _image;
    void awake() override;
    void fixedUpdate() override;
};
