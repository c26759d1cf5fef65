#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

/// Draws the player's paddle as the equipped one (profile `Paddle` 1..6), or as the paddle
/// being tried out in the shop.
class PaddleModelFromSaving : public eng::Behaviour {
public:
    /// The paddle's renderer; the object's own when not set up.
    eng::Ref<eng::MeshRenderer> model;
    /// Mesh resource of paddle 1..6 (set-up).
    std::array<std::string, 6> paddleMeshes;

    /// Reads the profile once every awake (its load) has run.
    void start() override;
    /// Shows paddle `id` (1..6); other ids change nothing.
    void showPaddle(int id);
    /// The paddle shown, 0 before any.
    int shownPaddle() const { return shown_; }

private:
    int shown_ = 0;
};
