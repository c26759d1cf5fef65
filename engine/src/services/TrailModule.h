#pragma once
// Lays the points of every plain trail once a frame, after the late updates.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class TrailRenderer;

class TrailModule final : public EngineModule {
public:
    void add(TrailRenderer* t);
    void remove(TrailRenderer* t);
    void visibility() override;

private:
    std::vector<TrailRenderer*> trails_;
};

}  // namespace eng
