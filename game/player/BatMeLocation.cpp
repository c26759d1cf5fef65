/*
 * Classifies the paddle's position every frame into flags and distances. The front, middle and
 * side flags come from fixed limits on x and z, while the depth bands are measured against four
 * tagged markers collected in awake. The two parts are independent, so the position flags stay
 * current even when a marker is missing.
 */
#include "game/player/BatMeLocation.h"

#include "engine/core/Log.h"
#include "game/core/DepthBands.h"
#include "game/core/Names.h"

namespace {
void findIfEmpty(eng::Ref<eng::GameObject>& marker, const char* tag) {
    // A marker assigned during set-up takes precedence over the tag search.
    if (!marker) marker = eng::GameObject::findWithTag(tag);
}
}  // namespace

void BatMeLocation::awake() {
    findIfEmpty(_Empty_Centre, tags::kEmptyCentre);
    findIfEmpty(_Empty_Front, tags::kEmptyFront);
    findIfEmpty(_Empty_Back, tags::kEmptyBack);
    _Empty_ForeFront = eng::GameObject::findWithTag(tags::kEmptyForeFront);
}

void BatMeLocation::update() {
    const eng::Vec3 p = transform().position();
    computePositionBands(p);
    computeDepthBands(p);
}

void BatMeLocation::computePositionBands(const eng::Vec3& p) {
    batMeAtFront = p.z > kFrontZ;
    // The ranges share no point: z equal to kFrontZ is medium, x equal to kMidHalfWidth is right,
    // and its negative is left. At or beyond kSideLimit no side flag is set.
    batMeAtMed = p.z > kMedZ && p.z <= kFrontZ;
    batMeAtRight = p.x >= kMidHalfWidth && p.x < kSideLimit;
    batMeAtMid = p.x > -kMidHalfWidth && p.x < kMidHalfWidth;
    batMeAtLeft = p.x > -kSideLimit && p.x <= -kMidHalfWidth;
}

bool BatMeLocation::computeDepthBands(const eng::Vec3& p) {
    const eng::GameObject* centre = _Empty_Centre.get();
    const eng::GameObject* front = _Empty_Front.get();
    const eng::GameObject* back = _Empty_Back.get();
    const eng::GameObject* foreFront = _Empty_ForeFront.get();
    if (!centre || !front || !back || !foreFront) {
        // This runs every frame, so the error is logged only the first time. The band fields keep
        // their previous values on this path.
        if (!warnedMissing_)
            eng::Log::error("BatMeLocation: a depth marker (\"", tags::kEmptyCentre, "\", \"", tags::kEmptyFront, "\", \"",
                            tags::kEmptyBack, "\", \"", tags::kEmptyForeFront, "\") is missing, no depth band");
        warnedMissing_ = true;
        return false;
    }
    const DepthBands b = DepthBands::measure(centre->transform().position(), front->transform().position(),
                                             back->transform().position(), foreFront->transform().position(), p);
    _Displacement_Front = b.front;
    _Displacement_Back = b.back;
    _Displacement_ForeFront = b.foreFront;
    _Displacement_BatMe = b.point;
    betweenTwoIBs = b.between;
    _infrontofIBs = b.inFront;
    behindIbs = b.behind;
    Right_Of_Axis = b.right;
    Left_Of_Axis = b.left;
    return true;
}
