// The whole-scene check: every registered scene loads and runs headless (the bot playing where
// there is a paddle to play with) without an error or warning line, without a lookup by tag,
// name or path that finds nothing (beyond the absences the rules probe for), and with the
// references its behaviours need set up.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/camera/MovingCamera.h"
#include "game/camera/PanCamLeftNRight.h"
#include "game/camera/PanCamLeftNRight_II.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"
#include "game/match/Play_Out_Manager.h"
#include "game/match/Scoring_Colour_Change.h"
#include "game/practice/OpponentServeLauncher.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/ControlModeSwitch.h"
#include "game/practice/PlayerServeLauncher.h"
#include "game/player/TouchScreen.h"
#include "game/practice/BallLaunchEmptyMeC.h"
#include "game/rally/OffColliderAtFront.h"
#include "game/rally/SecondaryCollisionDetection_WL.h"
#include "tests/game/GameTestEngine.h"

namespace {

// Tags looked for in order to find them absent: balls under each of their tags between
// rallies, the practice manager outside lessons (the net band's choice), the thrown-in ball of
// the lessons; and the country detection, which the service pieces add unless the scene has one.
// Rallies outside a match (the lessons, the warm-up, the shop's try-out) find no match manager,
// ready button or tips button: the ball and the bot ask for them to know whether a match runs.
// The bot looks for the legend scenes' entry button everywhere.
const std::set<std::string> kProbedAbsences = {
    "tag:PingPongBall",     "tag:PingPongBall_P",      "tag:PingPongBall_Dub", "tag:PingPong_Bypass",
    "tag:PingPongBall_Passthrough", "tag:Practice_Manager", "tag:PPBall_ThrowIn", "tag:CountryDetection",
    "tag:PlayOutManager", "name:BttnRdy", "tag:ButtonTips", "name:BttnLegendStart",
};
// In a legend scene the main camera waits inactive behind the entry card and the cut-scene,
// and the paddle's visibility rule looks for it.
const std::set<std::string> kProbedInLegendScenes = {"tag:MainCamera"};

/// One unset reference: behaviour, object, field.
struct Unset {
    std::string where;
};

template <class T>
void check(const eng::Scene& scene, const char* type, const std::function<std::vector<std::pair<const char*, bool>>(const T&)>& fields,
           std::vector<Unset>& out) {
    std::vector<T*> found;
    for (eng::GameObject* root : scene.rootObjects()) root->getComponentsInChildren(found, true);
    for (const T* b : found)
        for (const auto& [field, set] : fields(*b))
            if (!set) out.push_back({std::string(type) + " on \"" + b->gameObject().name() + "\": " + field});
}

/// The references the rally and match behaviours need; a behaviour missing here has no
/// reference that its Part requires from the set-up, or logs its own absence.
std::vector<Unset> unsetReferences(const eng::Scene& s) {
    std::vector<Unset> out;
    check<BatMe_Trigger_III_WL>(s, "BatMe_Trigger_III_WL", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"BatMe", t.BatMe.get()}, {"PlaneAI", t.PlaneAI.get()},
                                                         {"invisibleBlocks", !t.invisibleBlocks.empty()}};
    }, out);
    check<BatMe_Trigger_III>(s, "BatMe_Trigger_III", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"BatMe", t.BatMe.get()}, {"PlaneAI", t.PlaneAI.get()},
                                                         {"invisibleBlocks", !t.invisibleBlocks.empty()}};
    }, out);
    check<SecondaryCollisionDetection_WL>(s, "SecondaryCollisionDetection_WL", [](const auto& t) {
        bool blocks = true;
        for (const auto& b : t.invisibleBlocks) blocks = blocks && b.get();
        return std::vector<std::pair<const char*, bool>>{{"batsCollider", t.batsCollider.get()}, {"invisibleBlocks", blocks},
                                                         {"layermaskFF", t.layermaskFF != 0}};
    }, out);
    check<OffColliderAtFront>(s, "OffColliderAtFront", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"BatMeTransform", t.BatMeTransform != nullptr}};
    }, out);
    check<PlayerServeLauncher>(s, "PlayerServeLauncher", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"BatMePos", t.BatMePos.get()}, {"LandingSpot", t.LandingSpot.get()},
                                                         {"PingPongPrefab", static_cast<bool>(t.PingPongPrefab)}};
    }, out);
    check<OpponentServeLauncherBase>(s, "OpponentServeLauncher", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"BatAIpos", t.BatAIpos.get()}, {"LandingSpot", t.LandingSpot.get()},
                                                         {"PingPongPrefab", static_cast<bool>(t.PingPongPrefab)}};
    }, out);
    check<TouchScreen>(s, "TouchScreen", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"_swipeBarHandle", t._swipeBarHandle.get()},
                                                         {"_ManeuverPlane", t._ManeuverPlane.get()},
                                                         {"_InitiateLobbing", t._InitiateLobbing.get()},
                                                         {"_InitiateRallies", t._InitiateRallies.get()}};
    }, out);
    check<ControlModeSwitch>(s, "ControlModeSwitch", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{
            {"_inputControls5StadiumV", t._inputControls5StadiumV.get()}, {"CameraHolder", t.CameraHolder.get()},
            {"_autoCam", t._autoCam.get()}, {"_buttonLeft_I", t._buttonLeft_I.get()}, {"_buttonRight_I", t._buttonRight_I.get()},
            {"_buttonLeft_II", t._buttonLeft_II.get()}, {"_buttonRight_II", t._buttonRight_II.get()}};
    }, out);
    check<PanCamLeftNRight>(s, "PanCamLeftNRight", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"CameraHolder", t.CameraHolder.get()}};
    }, out);
    check<PanCamLeftNRight_II>(s, "PanCamLeftNRight_II", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"CameraHolder", t.CameraHolder.get()}, {"theMainCamera", t.theMainCamera.get()}};
    }, out);
    check<MovingCamera>(s, "MovingCamera", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{{"MainCam", t.MainCam.get()}};
    }, out);
    check<Scoring_Colour_Change>(s, "Scoring_Colour_Change", [](const auto& t) {
        const auto* image = t._Image.get();
        // Back to the panel's own colour after a flash, not to a grey of nobody's choosing.
        const bool ownColour = image && t._Color_1.r == image->color.r && t._Color_1.g == image->color.g && t._Color_1.b == image->color.b;
        return std::vector<std::pair<const char*, bool>>{{"_Image", image}, {"_Color_1", ownColour}};
    }, out);
    check<Play_Out_Manager>(s, "Play_Out_Manager", [](const auto& t) {
        return std::vector<std::pair<const char*, bool>>{
            {"_BallLaunchEmptyA_Script", t._BallLaunchEmptyA_Script.get()}, {"_BallLaunchEmptyB_Script", t._BallLaunchEmptyB_Script.get()},
            {"_BallLaunchEmptyMeC_Script", t._BallLaunchEmptyMeC_Script.get()}, {"_InputControls4StadiumV", t._InputControls4StadiumV.get()},
            {"_Total_Score_Check", t._Total_Score_Check.get()}, {"_Service_Talk", t._Service_Talk.get()},
            {"_MainCamAnim", t._MainCamAnim.get()}, {"_Panel_Victory", t._Panel_Victory.get()}, {"_Panel_Lost", t._Panel_Lost.get()}};
    }, out);
    return out;
}

class SceneSmoke : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneSmoke, RunsWithNoWarningNoFailedLookupAndNoUnsetReference) {
    const std::string dir = game_test::freshDataDir("tt-scene-smoke");
    auto engine = game_test::quietEngine(dir, 7);
    engine->scene().recordMissedLookups(true);
    ASSERT_TRUE(engine->loadSceneNow(GetParam()));
    for (const Unset& u : unsetReferences(engine->scene())) ADD_FAILURE() << "unset reference: " << u.where;
    // The bot plays wherever there is a paddle: serve legs, triggers and planes then all run.
    engine->scene().recordMissedLookups(false);
    const bool hasRally = engine->scene().findWithTag(tags::kPlayerBatHolder) != nullptr;
    engine->scene().recordMissedLookups(true);
    bot::AutoplayBot player(1.0f, 7);
    if (hasRally) engine->input().addSource(&player);
    engine->runSeconds(90.0);
    if (hasRally) engine->input().removeSource(&player);

    for (const auto& line : eng::Log::lines()) {
        if (line.level == eng::LogLevel::Info) continue;
        ADD_FAILURE() << (line.level == eng::LogLevel::Error ? "error: " : "warning: ") << line.text;
    }
    for (const std::string& miss : engine->scene().missedLookups())
        if (!kProbedAbsences.count(miss) && !(legends::rungOfScene(GetParam()) && kProbedInLegendScenes.count(miss)))
            ADD_FAILURE() << "lookup found nothing: " << miss;
    EXPECT_GT(engine->scene().objectCount(), 0u);
    engine->scene().recordMissedLookups(false);
    engine.reset();
    std::filesystem::remove_all(dir);
}

std::string readable(const ::testing::TestParamInfo<std::string>& info) {
    std::string s;
    for (char c : info.param) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneSmoke, ::testing::ValuesIn(eng::SceneRegistry::names()), readable);

}  // namespace
