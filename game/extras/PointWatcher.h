#pragma once
/// On each score display beside its counter: answers the same point message ("addToMyScore" or
/// "addToAIScore") and tells the statistics and the replay that a rally has ended.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MatchStatistics;
class InstantReplay;

class PointWatcher : public eng::Behaviour {
public:
    eng::Ref<MatchStatistics> statistics;
    eng::Ref<InstantReplay> replay;

    PointWatcher();
    void addToMyScore();
    void addToAIScore();

private:
    void point(bool toPlayer);
};
