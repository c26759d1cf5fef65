#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 40 hits.
class Turn40 : public MilestoneLabel<40> {};
