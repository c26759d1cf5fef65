/*
 * Only forwards its three references and its own name to the shared hand-over, which does the
 * work.
 */
#include "game/camera/Skip_Cut_Scene.h"

#include "game/camera/CameraHandOver.h"

Skip_Cut_Scene::Skip_Cut_Scene() { TT_OP(Skip_Cut_Scene, skip_Cut_Scene); }

void Skip_Cut_Scene::skip_Cut_Scene() {
    matchcam::handOverToMainCamera(_SecCam.get(), _mainCam.get(), _Flags.get(), "Skip_Cut_Scene");
}
