#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 90 hits.
class Turn90 : public MilestoneLabel<90> {};
