#pragma once
#include "game/profile/LockChecker.h"

/// The lock checker of the LotusPink paddle.
class CheckingLockingStatus2 : public LockChecker<LockCheckerTraits<3>> {};
