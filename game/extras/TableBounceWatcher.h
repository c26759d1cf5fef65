#pragma once
/// On the table: hands each contact to the match statistics (where the ball touched).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MatchStatistics;

class TableBounceWatcher : public eng::Behaviour {
public:
    eng::Ref<MatchStatistics> statistics;
    void onCollisionEnter(const eng::Collision& collision) override;
};
