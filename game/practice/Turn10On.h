#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 10 hits.
class Turn10On : public MilestoneLabel<10> {};
