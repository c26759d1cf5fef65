#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 20 hits.
class Turn20 : public MilestoneLabel<20> {};
