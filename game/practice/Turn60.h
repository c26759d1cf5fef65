#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 60 hits.
class Turn60 : public MilestoneLabel<60> {};
