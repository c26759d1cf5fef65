#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 70 hits.
class Turn70 : public MilestoneLabel<70> {};
