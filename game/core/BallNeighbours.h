#pragma once
/// Behaviours of other subsystems that the ball's behaviours read and write field by field.
/// Each one is compiled in as soon as its header exists in the tree; until then the ball skips
/// that exchange (operations are sent as messages instead and need nothing from here).
/// Keep the paths here in step with the class files: this is the one place that names them.

#if __has_include("game/player/PlayerBehaviourDetector.h")
#include "game/player/PlayerBehaviourDetector.h"
#define TT_HAS_STROKE_DETECTOR 1
#else
#define TT_HAS_STROKE_DETECTOR 0
#endif

#if __has_include("game/opponent/BatFollowsBall.h")
#include "game/opponent/BatFollowsBall.h"
#define TT_HAS_BAT_FOLLOWS_BALL 1
#else
#define TT_HAS_BAT_FOLLOWS_BALL 0
#endif

#if __has_include("game/rally/Thrid_Collision_Checker.h") && __has_include("game/rally/Thrid_Collision_Checker_P.h") && \
    __has_include("game/rally/Thrid_Collision_Checker_WL.h")
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"
#define TT_HAS_THIRD_COLLISION_CHECKERS 1
#else
#define TT_HAS_THIRD_COLLISION_CHECKERS 0
#endif

#if __has_include("game/player/BatMe_Trigger_III.h") && __has_include("game/player/BatMe_Trigger_III_WL.h")
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#define TT_HAS_BAT_ME_TRIGGERS 1
#else
#define TT_HAS_BAT_ME_TRIGGERS 0
#endif

#if __has_include("game/practice/colourChangeTiips.h")
#include "game/practice/colourChangeTiips.h"
#define TT_HAS_TIPS_BUTTON 1
#elif __has_include("game/ui/colourChangeTiips.h")
#include "game/ui/colourChangeTiips.h"
#define TT_HAS_TIPS_BUTTON 1
#else
#define TT_HAS_TIPS_BUTTON 0
#endif

#if __has_include("game/camera/AutoCam.h")
#include "game/camera/AutoCam.h"
#define TT_HAS_AUTO_CAM 1
#else
#define TT_HAS_AUTO_CAM 0
#endif

#if __has_include("game/profile/Player.h")
#include "game/profile/Player.h"
#define TT_HAS_PLAYER_PROFILE 1
#else
#define TT_HAS_PLAYER_PROFILE 0
#endif

#if __has_include("game/core/PingPong_Behaviour_TSM.h")
#include "game/core/PingPong_Behaviour_TSM.h"
#define TT_HAS_RALLY_RETURN_FAMILY 1
#else
#define TT_HAS_RALLY_RETURN_FAMILY 0
#endif

#if __has_include("game/match/GameText_II_Chanting.h")
#include "game/match/GameText_II_Chanting.h"
#define TT_HAS_CHANTING 1
#else
#define TT_HAS_CHANTING 0
#endif
