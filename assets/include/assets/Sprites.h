#pragma once

// Every interface picture and texture of the game, painted by code.
// spriteCatalogue() lists them under the resource paths the scenes load;
// each generator is deterministic and cheap enough to call lazily.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/Image.h"
#include "assets/Models.h"

namespace assets {

/// Sprite sizes, pixels.
inline constexpr int kIconSize = 128;
inline constexpr int kButtonWidth = 256, kButtonHeight = 96;
inline constexpr int kMarkerSize = 48;      ///< game-ball markers and the serve indicator
inline constexpr int kPortraitSize = 256;   ///< legend portraits
inline constexpr int kLessonWidth = 256, kLessonHeight = 192;
inline constexpr int kLoadingWidth = 512, kLoadingHeight = 288;
inline constexpr int kPaddlePictureWidth = 192, kPaddlePictureHeight = 256;
inline constexpr int kFireSize = 128;
inline constexpr int kMotionWidth = 256, kMotionHeight = 144;
inline constexpr int kTableTextureWidth = 256, kTableTextureHeight = 460;

/// Frame counts of the two sprite sequences.
inline constexpr int kFireFrames = 16;
inline constexpr int kMotionFrames = 60;

/// Button colours on offer ("Sprites/Button_<Name>").
enum class ButtonColour { Blue, Green, Red, Orange, Purple, Grey, Yellow, Pink };

/// Icons on offer ("Sprites/Icon_<Name>").
enum class Icon {
    Pause, Play, Settings, SoundOn, SoundOff, Music, Back, Home, Lock, Unlock,
    Cash, Cookie, Star, Trophy, Check, Cross, Gift
};

/// Rounded, glossy button face without text.
Image makeButton(ButtonColour colour);

/// White-on-transparent pictogram with a soft drop shadow in a kIconSize
/// square; cash, cookie, star, trophy, check, cross and gift come in their
/// own colours.
Image makeIcon(Icon icon);

/// Ball with a glow marking the server.
Image makeServeIndicator();

/// Game-ball marker: a filled gold disc for a game won, a ring otherwise.
Image makeGameBallMarker(bool filled);

/// Portrait of legend `index` (0 .. kLegendCount-1), colours from legendLook().
Image makeLegendPortrait(int index);

/// Picture of practice lesson `number` (1 .. 9): the drill drawn on a
/// table seen from above, the player's end at the bottom.
Image makeLessonPicture(int number);

/// Loading-screen picture `index` (0 .. 3).
Image makeLoadingPicture(int index);

/// Shop picture of a paddle, same outline and colours as its model.
Image makePaddlePicture(PaddleKind kind);

/// Table-top texture matching makeTable()'s UVs (row 0 = far end, +z).
Image makeTableTopTexture();

/// Crowd texture for distant stands (rows of seated people).
Image makeCrowdTexture();

/// Net mesh tile, tileable in both directions.
Image makeNetTexture();

/// Frame `frame` (0 .. kFireFrames-1) of the looping fire badge.
Image makeFireFrame(int frame);

/// Frame `frame` (0 .. kMotionFrames-1) of the stroke motion clip.
Image makeMotionFrame(int frame);

/// Resource path of fire frame `frame`: "Sprites/Image_Fire_ Loop_000" plus
/// two digits ("..._00000" ... "..._00015"), as the fire player builds it.
std::string fireFramePath(int frame);

/// Resource path of motion frame `frame`: "Sprites/MotionVector_01__000"
/// plus two digits ("..._00000" ... "..._00059").
std::string motionFramePath(int frame);

/// Every sprite: resource path and the function that paints it. Paths are
/// unique and stable; order is stable too.
std::vector<std::pair<std::string, std::function<Image()>>> spriteCatalogue();

}  // namespace assets
