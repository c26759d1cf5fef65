#include <initializer_list>

#include "assets/Models.h"

namespace assets {

namespace {

constexpr int kFingerSegments = 7;
/// Half the blade's thickness and the index finger's radius: the fingers lie on the rubber, not
/// in it.
constexpr float kFace = 0.005f;
constexpr float kFinger = 0.0095f;

void addFinger(Mesh& m, std::initializer_list<Vec3> joints, float radius, Colour c) {
    const Vec3* previous = nullptr;
    for (const Vec3& j : joints) {
        append(m, transformed(makeSphere(radius, kFingerSegments, 4, c), Affine::translation(j)));
        if (previous) append(m, makeFrustumBetween(*previous, j, radius, radius, kFingerSegments, c));
        previous = &j;
        radius *= 0.9f;
    }
}

}  // namespace

Mesh makePaddleFingers(Colour skin, bool leftHand) {
    // Shakehand grip of a right hand with the forehand face (+z) to the front: the index finger
    // lies across the foot of the backhand face towards +x, the thumb on the forehand face
    // against the throat, pointing the other way. A left hand is its mirror image.
    Mesh m;
    const float thumb = kFinger * 1.1f;
    const float back = -(kFace + kFinger), front = kFace + thumb;
    addFinger(m, {{0.004f, -0.1f, back}, {0.03f, -0.083f, back}, {0.056f, -0.068f, back}}, kFinger, skin);
    addFinger(m, {{-0.004f, -0.108f, front}, {-0.014f, -0.085f, front}, {-0.022f, -0.066f, front}}, thumb, skin);
    return leftHand ? transformed(m, Affine::scaling({-1.0f, 1.0f, 1.0f})) : m;
}

}  // namespace assets
