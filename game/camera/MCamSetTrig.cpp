/*
 * Turns calls without arguments into animator changes, each handing an integer and a trigger to
 * one shared helper. Left passes 1 and centre 0, while both boxes pass 3, the second through its
 * own pair of parameters.
 */
#include "game/camera/MCamSetTrig.h"

#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

MCamSetTrig::MCamSetTrig() {
    TT_OP(MCamSetTrig, mCamSetTrigLeft);
    TT_OP(MCamSetTrig, mCamSetTrigCentre);
}
void MCamSetTrig::mCamSetTrigLeft() { sceneflow::setIntAndTrigger(_animator.get(), animparams::kMCamInt, 1, animparams::kMCamTrig); }
void MCamSetTrig::mCamSetTrigCentre() { sceneflow::setIntAndTrigger(_animator.get(), animparams::kMCamInt, 0, animparams::kMCamTrig); }

YellowBoxPanUp::YellowBoxPanUp() {
    TT_OP(YellowBoxPanUp, yellowBoxPanUp);
    TT_OP(YellowBoxPanUp, Delay);
}
// The string has to stay equal to the method's name, since the delayed call is made by it.
void YellowBoxPanUp::yellowBoxPanUp() { invoke("Delay", 0.0f); }
void YellowBoxPanUp::Delay() { sceneflow::setIntAndTrigger(_animator.get(), animparams::kMenuInt, 3, animparams::kMenuTrigger); }

YellowBox2_PanUp::YellowBox2_PanUp() { TT_OP(YellowBox2_PanUp, yellowBox2PanUp); }
void YellowBox2_PanUp::yellowBox2PanUp() {
    sceneflow::setIntAndTrigger(_animator.get(), animparams::kMenuInt2, 3, animparams::kMenuTrigger2);
}
