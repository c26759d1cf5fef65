#pragma once
/// Shared body of the twelve claim buttons `QLClaimed`, `QL2Claimed` … `QL12Claimed`: the claim
/// stores 1 under "QL<n>" in the stored preferences and saves them; after each frame's updates
/// a claimed button stops being interactable and reads "Claimed", in this run and every later one.
#include "engine/core/Behaviour.h"

class QuestClaimBase : public eng::Behaviour {
public:
    void lateUpdate() override;
    /// The stored claim flag of claim button `n` (1..12).
    static bool claimed(int n);

protected:
    void claim();
    virtual int number() const = 0;

private:
    bool captionShown_ = false;
};

template <int N> class QuestClaim : public QuestClaimBase {
public:
    static_assert(N >= 1 && N <= 12);
    static constexpr int kNumber = N;

protected:
    int number() const override { return N; }
};
