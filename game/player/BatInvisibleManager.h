#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

/// Without a finger on the screen the paddle can neither be seen nor hit the ball: each frame
/// it hides the paddle mesh, stops layer 10 colliding with the hit layers and switches the
/// third-collision checkers off; with a finger (and the camera zoomed in, field of view
/// <= 50°, or no main camera) it undoes all of that for the running scene kind.
class BatInvisibleManager : public eng::Behaviour {
public:
    /// Above this field of view (degrees) the camera is zoomed out and a touch changes nothing.
    static constexpr float kZoomedOutFov = 50.0f;

    void update() override;

private:
    void hide();
    void show();
    /// The mesh under "Player_Bat", found on the first frame.
    eng::Ref<eng::Renderer> mesh_;
    bool searched_ = false;
};
