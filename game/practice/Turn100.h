#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 100 hits.
class Turn100 : public MilestoneLabel<100> {};
