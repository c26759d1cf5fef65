/*
 * Looks up a calendar box's payout by its position among the tagged objects, so box numbers follow
 * the order that search returns.
 */
#include "game/profile/PassDailyPayOutInfo.h"

#include "engine/core/GameObject.h"
#include "game/profile/EconomyNames.h"

PassDailyPayOutInfo::PassDailyPayOutInfo() { TT_OP(PassDailyPayOutInfo, passDailyPayOutInfo); }

const PassDailyPayOutInfo* PassDailyPayOutInfo::forBox(int box) {
    const auto boxes = eng::GameObject::findGameObjectsWithTag(tags::kCalendarBox);
    // With 15 boxes, -1 and 15 both give nullptr.
    if (box < 0 || box >= static_cast<int>(boxes.size())) return nullptr;
    return boxes[box]->getComponent<PassDailyPayOutInfo>();
}
