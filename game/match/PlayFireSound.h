#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

/// The fire's sound: plays from creation, heard only while the fire image is shown.
class PlayFireSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> FireAS;
    eng::Ref<eng::Image> FireImage;

    void start() override;
    void update() override;
};
