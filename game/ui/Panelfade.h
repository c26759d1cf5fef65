#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// One of the settings canvas's four panels: counts the frames of its fade-out, then hides
/// itself and asks the canvas for the next panel; after a fade-in it starts its elements' fades.
class Panelfade : public eng::Behaviour {
public:
    int panelid = 1;
    std::array<eng::Ref<eng::GameObject>, 5> Button;
    eng::Ref<eng::GameObject> Text;
    eng::Ref<eng::GameObject> Pic;
    /// The settings canvas "Canvas" (set-up).
    eng::Ref<eng::GameObject> maincanvas;
    /// 0 idle, 1 fading in, 2 fading out.
    int fadestatei = 0;
    int gotowhichp = 0;
    int fixedframei = 30;
    int timeloop = 0;

    void update() override;
    void panelfadeout(int whichi, int sameframei);
    void panelfadein(int sameframei);

private:
    void fadeInElements();
};
