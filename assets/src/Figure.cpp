/*
 * Assembles low-poly human figures from overlapping spheres, boxes and tapered tubes that are
 * appended to one mesh. A FigureLook supplies the colours and hair style, either from the legend
 * table or the default opponent, and one internal builder turns it into a whole figure or one
 * lacking its right arm. The separate upper arm and forearm start at the origin and run along +z,
 * so a caller must place them on the body itself. Body, hand and paddle placement share the same
 * shoulder and hand constants, which keeps them meeting at the same points.
 */
#include <cmath>
#include <numbers>

#include "assets/Models.h"

namespace assets {

namespace {

constexpr int kLimbSegments = 7;

// Only the b end gets a ball. The a end stays open, so it must start inside something else: the
// previous limb's ball or a shoulder sphere.
void addLimb(Mesh& m, Vec3 a, Vec3 b, float ra, float rb, Colour c) {
    append(m, makeFrustumBetween(a, b, ra, rb, kLimbSegments, c));
    // A ball at the joint hides the gap between two straight pieces.
    append(m, transformed(makeSphere(rb, kLimbSegments, 4, c), Affine::translation(b)));
}

// Sizes and offsets are mostly multiples of the head radius r, measured from the head centre. The
// figure faces -z, so a positive z offset moves hair towards the back of the head.
void addHair(Mesh& m, const FigureLook& look, Vec3 head, float r) {
    const Colour c = look.hair;
    switch (look.hairStyle) {
        case 0:  // short: a cap pulled back off the face
            // The cap's front lies at 0.14r - 1.06r = -0.92r, behind the head's front at -r, so
            // the face stays uncovered.
            append(m, transformed(makeSphere(r * 1.06f, 10, 6, c),
                                  Affine::translation(head + Vec3{0, r * 0.16f, r * 0.14f})));
            break;
        case 1:  // spiky
            append(m, transformed(makeSphere(r * 1.03f, 10, 6, c), Affine::translation(head + Vec3{0, r * 0.12f, r * 0.12f})));
            for (int i = 0; i < 7; ++i) {
                // Seven spikes stand about 51 degrees apart on a ring of 0.55r. The top radius of
                // 0 makes them pointed, and their lean and height are fixed lengths that do not
                // follow r.
                const float a = static_cast<float>(i) / 7.0f * std::numbers::pi_v<float> * 2.0f;
                const Vec3 base = head + Vec3{std::cos(a) * r * 0.55f, r * 0.8f, std::sin(a) * r * 0.55f + r * 0.1f};
                append(m, makeFrustumBetween(base, base + Vec3{std::cos(a) * 0.03f, 0.07f, std::sin(a) * 0.03f}, 0.025f, 0.0f, 4, c));
            }
            break;
        case 2:  // long, down the back
            append(m, transformed(makeSphere(r * 1.07f, 10, 6, c), Affine::translation(head + Vec3{0, r * 0.14f, r * 0.16f})));
            // The box starts 0.1r behind the head centre, so it hangs from 0.2r above the centre
            // to 1.9r below without crossing the face.
            append(m, makeBoxBetween(head + Vec3{-r * 0.95f, -r * 1.9f, r * 0.1f}, head + Vec3{r * 0.95f, r * 0.2f, r * 1.05f}, c));
            break;
        case 3:  // bald: only a fringe round the back
            // Scaling applies before the translation, so the sphere is first flattened to half
            // height and then moved. Its top ends at -0.1r + 0.51r = 0.41r, well below the crown
            // at 1.1r.
            append(m, transformed(makeSphere(r * 1.02f, 10, 6, c),
                                  Affine::translation(head + Vec3{0, -r * 0.1f, r * 0.25f}) * Affine::scaling({1.0f, 0.5f, 1.0f})));
            break;
        case 4:  // bun
            append(m, transformed(makeSphere(r * 1.05f, 10, 6, c), Affine::translation(head + Vec3{0, r * 0.15f, r * 0.14f})));
            append(m, transformed(makeSphere(r * 0.45f, 8, 5, c), Affine::translation(head + Vec3{0, r * 1.05f, r * 0.55f})));
            break;
        default:  // mohawk
            // Catches style 5 from the legend table and also each value outside 0 to 4. The strip
            // is 0.36r wide and rises 0.25r above the crown.
            append(m, makeBoxBetween(head + Vec3{-r * 0.18f, r * 0.4f, -r * 0.7f}, head + Vec3{r * 0.18f, r * 1.35f, r * 0.95f}, c));
            break;
    }
}

}  // namespace

FigureLook legendLook(int index) {
    // Twelve looks that stay apart in hue, hair and skin so each legend is
    // recognisable at portrait and at figure size; each has its own build and paddle.
    static const FigureLook kLooks[kLegendCount] = {
        {rgb(0xF1C27D), rgb(0xE8E4DA), rgb(0x2E86DE), rgb(0x1B2A41), rgb(0xFFFFFF), 2, 1.02f, PaddleKind::VAV},  // Forever Quill
        {rgb(0xC68642), rgb(0x1A1A1A), rgb(0xC0392B), rgb(0x222222), rgb(0x111111), 4, 0.96f, PaddleKind::LotusPink},  // Master Oken
        {rgb(0x8D5524), rgb(0x2B1B0E), rgb(0x27AE60), rgb(0x14381F), rgb(0xF5F5F5), 1, 1.05f, PaddleKind::ZIZ},  // Da Grolt
        {rgb(0xFFDBAC), rgb(0xD35400), rgb(0x8E44AD), rgb(0x2C1A3A), rgb(0x333333), 5, 0.98f, PaddleKind::VUV},  // Da Vor'n
        {rgb(0xE0AC69), rgb(0x5B3A1E), rgb(0xF39C12), rgb(0x3A2A10), rgb(0xFFFFFF), 0, 1.00f, PaddleKind::Base},  // De Lustro
        {rgb(0x6B4423), rgb(0x0E0E0E), rgb(0x16A085), rgb(0x0B3D35), rgb(0xE74C3C), 3, 1.04f, PaddleKind::Vozivude},  // Da Brisko
        {rgb(0xF6D5B5), rgb(0xF4D03F), rgb(0xE84393), rgb(0x2D3436), rgb(0xFFFFFF), 2, 0.95f, PaddleKind::LotusPink},
        {rgb(0xA0522D), rgb(0xBDC3C7), rgb(0x34495E), rgb(0x1C2833), rgb(0xD4AC0D), 1, 1.03f, PaddleKind::ZIZ},
        {rgb(0xFFE0BD), rgb(0x7B241C), rgb(0x00B894), rgb(0x145A32), rgb(0x2C3E50), 0, 0.97f, PaddleKind::VAV},
        {rgb(0xD2996C), rgb(0x283747), rgb(0xD63031), rgb(0x641E16), rgb(0xFDFEFE), 5, 1.06f, PaddleKind::VUV},
        {rgb(0x4A2C17), rgb(0xE67E22), rgb(0xFDCB6E), rgb(0x7E5109), rgb(0x1B2631), 4, 0.99f, PaddleKind::Base},
        {rgb(0xEAC086), rgb(0x6C3483), rgb(0x0984E3), rgb(0x154360), rgb(0xF7DC6F), 3, 1.01f, PaddleKind::Vozivude},
    };
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With twelve looks, -1 gives 11 and 12 gives 0, which keeps the table
    // access in range.
    const int i = ((index % kLegendCount) + kLegendCount) % kLegendCount;
    return kLooks[i];
}

// The list ends with hair style 0; the remaining members take the defaults FigureLook gives them.
FigureLook defaultOpponentLook() {
    return {rgb(0xE8B98A), rgb(0x3B2A1A), rgb(0xE74C3C), rgb(0x1F2A44), rgb(0xF2F2F2), 0};
}

// Read the product from right to left: the grip point moves to the origin, the paddle makes a half
// turn about y, tilts about x and rolls about z, then goes to the hand. Because the grip is at the
// origin during the rotations, changing an angle never pulls the handle out of the hand.
Affine opponentPaddleTransform() {
    return Affine::translation(kOpponentRightHand) * Affine::rotationZ(0.35f) * Affine::rotationX(-0.25f) *
           Affine::rotationY(std::numbers::pi_v<float>) * Affine::translation(Vec3{} - kPaddleGripPoint);
}

namespace {

Mesh makeFigure(const FigureLook& look, bool withRightArm) {
    Mesh m;
    // Facing -z: the figure's right is -x.
    for (float s : {-1.0f, 1.0f}) {
        // The factors on x bring the legs together towards the hips: 0.14 at the ankle, 0.133 at
        // the knee and 0.112 at the top, where the shorts hide the open joint.
        const float x = s * 0.14f;
        append(m, makeBoxBetween({x - 0.055f, 0.0f, -0.17f}, {x + 0.055f, 0.075f, 0.08f}, look.shoes));
        addLimb(m, {x, 0.07f, 0.0f}, {x * 0.95f, 0.47f, -0.03f}, 0.05f, 0.058f, look.skin);
        addLimb(m, {x * 0.95f, 0.47f, -0.03f}, {x * 0.8f, 0.86f, 0.02f}, 0.062f, 0.08f, look.skin);
    }
    append(m, makeBoxBetween({-0.19f, 0.68f, -0.12f}, {0.19f, 0.96f, 0.13f}, look.shorts));
    // Torso: a flattened eight-sided frustum, wider at the shoulders.
    append(m, transformed(makeFrustum(0.16f, 0.21f, 0.52f, 8, look.shirt),
                          Affine::translation({0, 0.93f, 0.01f}) * Affine::scaling({1.0f, 1.0f, 0.62f})));
    // The neck spans 1.43 to 1.53, overlapping the torso top at 1.45 and the chin near 1.50, so no
    // gap shows.
    append(m, transformed(makeFrustum(0.045f, 0.045f, 0.1f, 7, look.skin), Affine::translation({0, 1.43f, 0})));

    const Vec3 head{0.0f, 1.615f, 0.0f};
    constexpr float kHeadR = 0.105f;
    append(m, transformed(makeSphere(kHeadR, 10, 7, look.skin),
                          Affine::translation(head) * Affine::scaling({0.92f, 1.1f, 1.0f})));
    // The eyes begin 4 mm in front of the head's foremost point and reach 20 mm behind it, because
    // the curved surface recedes to either side.
    for (float s : {-1.0f, 1.0f})
        append(m, makeBoxBetween(head + Vec3{s * 0.035f - 0.012f, 0.01f, -kHeadR - 0.004f},
                                 head + Vec3{s * 0.035f + 0.012f, 0.03f, -kHeadR + 0.02f}, palette::kRubberBlack));
    addHair(m, look, head, kHeadR);

    // Shirt sleeves then bare forearms; right arm reaches forward to the paddle.
    const Vec3 rShoulder = kOpponentRightShoulder, rElbow{-0.31f, 1.15f, -0.13f};
    const Vec3 lShoulder{0.22f, 1.39f, 0.0f}, lElbow{0.3f, 1.14f, -0.06f}, lHand{0.25f, 1.02f, -0.24f};
    // These balls close the open start of the sleeves, being slightly wider than them (0.065
    // against 0.06). The right one is added even without the arm, so a separately placed arm still
    // has a shoulder to join.
    append(m, transformed(makeSphere(0.065f, 7, 4, look.shirt), Affine::translation(rShoulder)));
    append(m, transformed(makeSphere(0.065f, 7, 4, look.shirt), Affine::translation(lShoulder)));
    if (withRightArm) {
        addLimb(m, rShoulder, rElbow, 0.06f, 0.045f, look.shirt);
        addLimb(m, rElbow, kOpponentRightHand, 0.04f, 0.038f, look.skin);
    }
    addLimb(m, lShoulder, lElbow, 0.06f, 0.045f, look.shirt);
    addLimb(m, lElbow, lHand, 0.04f, 0.038f, look.skin);
    return m;
}

}  // namespace

Mesh makeOpponent(const FigureLook& look) { return makeFigure(look, true); }

Mesh makeOpponentBody(const FigureLook& look) { return makeFigure(look, false); }

Mesh makeOpponentUpperArm(const FigureLook& look) {
    Mesh m;
    // Uses the same radii as the sleeve in makeFigure, with the elbow ball at the +z end.
    addLimb(m, {0, 0, 0}, {0, 0, kOpponentUpperArm}, 0.06f, 0.045f, look.shirt);
    return m;
}

Mesh makeOpponentForearm(const FigureLook& look) {
    Mesh m;
    // The tube stops 3 cm short of the full length, leaving its end inside the fist, whose centre
    // is 1 cm short. Its starting radius of 0.042 fits within the upper arm's 0.045 elbow ball.
    addLimb(m, {0, 0, 0}, {0, 0, kOpponentForearm - 0.03f}, 0.042f, 0.036f, look.skin);
    // The fist round the handle.
    append(m, transformed(makeSphere(0.042f, 8, 5, look.skin), Affine::translation({0, 0, kOpponentForearm - 0.01f})));
    return m;
}

}  // namespace assets
