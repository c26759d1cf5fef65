#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 80 hits.
class Turn80 : public MilestoneLabel<80> {};
