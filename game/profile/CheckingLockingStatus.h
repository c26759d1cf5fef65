#pragma once
#include "game/profile/LockChecker.h"

/// The lock checker of the Vozivude paddle.
class CheckingLockingStatus : public LockChecker<LockCheckerTraits<2>> {};
