#pragma once
#include "game/practice/MilestoneLabel.h"

/// The rally milestone label of 50 hits.
class Turn50 : public MilestoneLabel<50> {};
