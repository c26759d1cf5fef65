#pragma once
#include "game/practice/AutoServeLauncher.h"

/// Automatic serve of the demonstration scene: each frame without a live ball (or with the key
/// S held) plays "SidespinServe" and either aims at the fixed spot or throws; so the first frame
/// without a ball aims and the next one serves.
class Animcontrols : public AutoServeLauncher {
public:
    static constexpr eng::Vec3 kLanding{-0.547f, 0.775f, 0.6f};

    void update() override;

private:
    bool noClipLogged_ = false;
};
