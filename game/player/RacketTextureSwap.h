#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

/// On the shared paddle model: puts the equipped paddle's picture on its mesh (profile
/// `Paddle` 3 LotusPink, 4 VAV, 5 ZIZ, 6 VUV); other paddles keep the set-up texture.
class RacketTextureSwap : public eng::Behaviour {
public:
    /// Texture resource paths (set-up); entries 1, 2, 8 and 12 are used.
    std::vector<std::string> batTextures;

    /// Reads the profile once every awake (its load) has run.
    void start() override;
    /// The `batTextures` entry for a paddle number, or -1 when it keeps the set-up texture.
    static int textureIndexFor(int paddle);
};
