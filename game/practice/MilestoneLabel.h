#pragma once
/// Shared body of the rally milestone labels `Turn10On`, `Turn20` … `Turn100`: on every physics
/// step the label shows exactly while the rally hit counter reads N or N + 1.
#include "engine/core/Behaviour.h"

class MilestoneLabelBase : public eng::Behaviour {
public:
    void fixedUpdate() override;

protected:
    virtual int milestone() const = 0;
};

template <int N> class MilestoneLabel : public MilestoneLabelBase {
public:
    static constexpr int kMilestone = N;

protected:
    int milestone() const override { return N; }
};
