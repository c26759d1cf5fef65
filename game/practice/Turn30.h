#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 30 hits.
class Turn30 : public MilestoneLabel<30> {};
