#pragma once
#include "game/profile/LockChecker.h"

/// The lock checker of the VUV paddle.
class CheckLockStatusVUV : public LockChecker<LockCheckerTraits<6>> {};
