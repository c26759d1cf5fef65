#pragma once
#include "game/profile/LockChecker.h"

/// The lock checker of the VAV paddle.
class CheckingLockStatusVAV : public LockChecker<LockCheckerTraits<4>> {};
