#include "game/player/BatMeLocation.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"

namespace {
void findIfEmpty(eng::Ref<eng::GameObject>& marker, const char* tag) {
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
        if (!warnedMissing_)
            eng::Log::error("BatMeLocation: a depth marker (\"", tags::kEmptyCentre, "\", \"", tags::kEmptyFront, "\", \"",
                            tags::kEmptyBack, "\", \"", tags::kEmptyForeFront, "\") is missing, no depth band");
        warnedMissing_ = true;
        return false;
    }
    const eng::Vec3 c = centre->transform().position();
    _Displacement_Front = eng::Vec3::distance(c, front->transform().position());
    _Displacement_Back = eng::Vec3::distance(c, back->transform().position());
    _Displacement_ForeFront = eng::Vec3::distance(c, foreFront->transform().position());
    _Displacement_BatMe = eng::Vec3::distance(c, p);
    const float d = _Displacement_BatMe;
    betweenTwoIBs = _Displacement_Front < d && d < _Displacement_Back;
    _infrontofIBs = _Displacement_ForeFront < d && d < _Displacement_Front;
    behindIbs = d > _Displacement_Back;
    const float axis = p.x - front->transform().position().x;
    Right_Of_Axis = axis > 0;
    Left_Of_Axis = axis < 0;
    return true;
}
