#pragma once
/// Behaviours of the opponent subsystem that the serve launchers write field by field or call
/// directly. Each is compiled in as soon as its header exists in the tree; until then the
/// launchers skip that write (the serve-type flags) or send the operation as a message.
/// Keep the paths here in step with the class files: this is the one place that names them.
#include "game/opponent/ServiceCubeAITrig.h"
#include "game/opponent/ServiceCubeMeTrig.h"

#if __has_include("game/opponent/ServiceCubeAITrigIServ.h") && __has_include("game/opponent/ServiceCubeMeTrigIServ.h")
#include "game/opponent/ServiceCubeAITrigIServ.h"
#include "game/opponent/ServiceCubeMeTrigIServ.h"
#define TT_HAS_PLAYER_SERVE_CUBES 1
#else
#define TT_HAS_PLAYER_SERVE_CUBES 0
#endif

#if __has_include("game/opponent/OffPlaneAICol.h")
#include "game/opponent/OffPlaneAICol.h"
#define TT_HAS_OFF_PLANE_AI_COL 1
#else
#define TT_HAS_OFF_PLANE_AI_COL 0
#endif
