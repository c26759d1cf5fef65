#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

/// The 3D plane's animation: texture ⌊10 t⌋ mod n as its material's main texture every frame.
class Play1xbetbanner3d : public eng::Behaviour {
public:
    /// Texture resource paths.
    std::vector<std::string> animatedImages;
    eng::Ref<eng::MeshRenderer> animatedTextureObj;
    void update() override;
};
