#pragma once

// The game's 3D models, built from the primitives in Mesh.h.
//
// All in the court frame: metres, left-handed, y up, the player's end at
// negative z, the net on z = 0, the floor at y = 0. Colours are vertex
// colours, so a renderer without textures still shows them right; the
// table top also carries UVs matching the "Sprites/TableTop" texture.

#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/Colour.h"
#include "assets/Image.h"
#include "assets/Mesh.h"

namespace assets {

/// Court dimensions, metres.
inline constexpr float kTableTopY = 0.88f;
inline constexpr float kTableLength = 2.74f;  ///< along z
inline constexpr float kTableWidth = 1.525f;  ///< along x
inline constexpr float kTableThickness = 0.025f;
inline constexpr float kTableLineWidth = 0.02f;
inline constexpr float kTableCentreLineWidth = 0.003f;
inline constexpr float kNetHeight = 0.1525f;  ///< above the table top
inline constexpr float kNetHalfWidth = 0.915f; ///< posts stand 15.25 cm outside the table
inline constexpr float kBallRadius = 0.02f;

/// Table: top surface at y = kTableTopY spanning x +-0.7625, z +-1.37,
/// dark blue-green with white edge lines and the centre line built into the
/// surface (no overlapping decals), frame and legs down to the floor. UV on
/// the top: u = (x + 0.7625) / 1.525, v = (1.37 - z) / 2.74.
Mesh makeTable();

/// Net across z = 0 from the table top up kNetHeight, x +-kNetHalfWidth,
/// translucent navy mesh with a white top band, posts and clamps.
Mesh makeNet();

/// Ball colours on offer.
enum class BallColour { White, Orange };

/// Ball of radius kBallRadius centred at the origin.
Mesh makeBall(BallColour colour = BallColour::White);

/// The six paddles, numbered as the profile stores them.
enum class PaddleKind { Base = 1, Vozivude = 2, LotusPink = 3, VAV = 4, ZIZ = 5, VUV = 6 };

/// All six, in profile order.
inline constexpr PaddleKind kAllPaddles[] = {PaddleKind::Base, PaddleKind::Vozivude, PaddleKind::LotusPink,
                                             PaddleKind::VAV,  PaddleKind::ZIZ,      PaddleKind::VUV};

/// Look of one paddle, shared by the 3D model and the shop picture.
struct PaddleStyle {
    std::string_view name;   ///< display name
    Colour frontRubber;      ///< the +z face (forehand)
    Colour backRubber;       ///< the -z face
    Colour edge;             ///< blade rim / edge tape
    Colour handle;
    Colour handleAccent;
};

/// Style of `kind`.
PaddleStyle paddleStyle(PaddleKind kind);

/// Blade outline of `kind` in the blade plane (m), centred on the blade
/// centre, counter-clockwise seen from +z, about 0.15 wide and 0.16 tall.
std::vector<Vec2> paddleOutline(PaddleKind kind, int points = 64);

/// Blade half-height (m): the handle starts this far below the blade centre.
inline constexpr float kBladeHalfHeight = 0.08f;
/// Handle length below the blade, m.
inline constexpr float kHandleLength = 0.10f;
/// Where a hand closes on the handle, in paddle space (m).
inline constexpr Vec3 kPaddleGripPoint{0.0f, -(kBladeHalfHeight + 0.055f), 0.0f};

/// Paddle model: origin at the blade centre, blade in the local xy plane
/// with the forehand face normal along +z, handle pointing down -y.
Mesh makePaddle(PaddleKind kind);

/// The fingers that show a paddle held in a shakehand grip, in paddle space: the index finger
/// across the foot of the backhand (-z) face, the thumb on the forehand face; a right hand's
/// index finger points to +x, a left hand's (the mirror image) to -x. The fist round the handle
/// is the forearm's (makeOpponentForearm).
Mesh makePaddleFingers(Colour skin, bool leftHand);

/// Colours of an opponent figure (and of the matching portrait).
struct FigureLook {
    Colour skin;
    Colour hair;
    Colour shirt;
    Colour shorts;
    Colour shoes;
    int hairStyle = 0;  ///< 0 short, 1 spiky, 2 long, 3 bald, 4 bun, 5 mohawk
    /// Build: scale of the whole figure about its feet (1 = kOpponentHeight tall).
    float build = 1.0f;
    /// The paddle the figure plays with (its rubber, edge and handle colours).
    PaddleKind paddle = PaddleKind::Vozivude;
};

/// Number of legend looks (portraits "Sprites/Legend_01" ... "_12").
inline constexpr int kLegendCount = 12;

/// Look of legend `index` (0 .. kLegendCount-1); out-of-range wraps.
FigureLook legendLook(int index);

/// The standard-match opponent's look.
FigureLook defaultOpponentLook();

/// Height of the opponent figure, m.
inline constexpr float kOpponentHeight = 1.75f;

/// Where the figure's right hand holds its paddle, in figure space: the
/// figure stands with its feet on y = 0 around the origin, facing -z
/// (towards the player), so its right hand is on the -x side.
inline constexpr Vec3 kOpponentRightHand{-0.36f, 1.02f, -0.34f};

/// Transform that puts a makePaddle() model into the figure's right hand:
/// kPaddleGripPoint lands on kOpponentRightHand, forehand face towards -z,
/// blade tilted up and out like a ready stance.
Affine opponentPaddleTransform();

/// Low-poly figure (torso, head with hair, arms, legs, shoes) about
/// kOpponentHeight tall in a ready stance, right arm forward to
/// kOpponentRightHand. The paddle is not included.
Mesh makeOpponent(const FigureLook& look);

/// The playing figure is built in pieces so its right arm can reach a moving paddle: the body
/// (makeOpponent without the right arm) and the two arm segments, each modelled from its joint
/// along +z. All at build 1; scale the objects by `look.build`.
/// Right shoulder joint in figure space (facing -z, so the right side is -x).
inline constexpr Vec3 kOpponentRightShoulder{-0.22f, 1.39f, 0.0f};
/// Upper arm and forearm lengths (m); the forearm length ends at the palm.
inline constexpr float kOpponentUpperArm = 0.30f;
inline constexpr float kOpponentForearm = 0.33f;
/// Body without the right arm.
Mesh makeOpponentBody(const FigureLook& look);
/// Sleeve from the shoulder (origin) to the elbow at z = kOpponentUpperArm.
Mesh makeOpponentUpperArm(const FigureLook& look);
/// Bare forearm from the elbow (origin) with the hand at z = kOpponentForearm.
Mesh makeOpponentForearm(const FigureLook& look);

/// Fixed seed of the stadium's crowd.
inline constexpr std::uint64_t kCrowdSeed = 0x5EA7C0DEull;

/// Scoreboard screen on the far wall: centre and size (m). The frame is
/// part of the stadium shell; the screen face is left for the renderer to
/// texture (a dark panel is there by default, facing -z).
inline constexpr Vec3 kScoreboardScreenCentre{0.0f, 9.0f, 19.3f};
inline constexpr float kScoreboardScreenWidth = 7.0f;
inline constexpr float kScoreboardScreenHeight = 3.2f;

/// Stadium without people: floor (y = 0, 30 x 40 m, x +-15, z +-20) with the
/// playing area, surround boards, tiered stands on all four sides, walls,
/// four light towers and the scoreboard frame. What the stands hide from every
/// camera in front of them (the floor under them, the walls' foot behind
/// them) is left out.
Mesh makeStadiumShell();
/// The shell in two: what stands on the floor (boards, stands, scoreboard,
/// towers), and the floor with the walls, which only ever lie behind it.
Mesh makeStadiumStands();
Mesh makeStadiumBackdrop();

/// Seated crowd on the stands: a card per occupied seat turned towards the
/// court, its picture a cell of `makeCrowdAtlas` (the same seed), drawn cut
/// out where the picture is transparent; about a sixth of the seats empty.
Mesh makeCrowd(std::uint64_t seed = kCrowdSeed);

/// The crowd's pictures: one cell of kCrowdCellWidth x kCrowdCellHeight
/// pixels a figure (torso, face, hair, now and then raised arms, seeded
/// shirt, skin and hair colours), kCrowdAtlasColumns cells a row, transparent
/// round each figure.
inline constexpr int kCrowdCellWidth = 16, kCrowdCellHeight = 32, kCrowdAtlasColumns = 64;
Image makeCrowdAtlas(std::uint64_t seed = kCrowdSeed);

}  // namespace assets
