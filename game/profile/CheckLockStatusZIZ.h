#pragma once
#include "game/profile/LockChecker.h"

/// The lock checker of the ZIZ paddle.
class CheckLockStatusZIZ : public LockChecker<LockCheckerTraits<5>> {};
