#pragma once
/// Root of a UI tree drawn over the 3D view in screen pixels (overlay mode).
///
/// Layout units are reference pixels of a 1920x1080 design: a root canvas is as large as the
/// screen divided by `scaleFactor()`, so a 100-unit button is 100 px on a 1920x1080 screen and
/// 66.7 px on 1280x720. By default (`Expand`) the scale follows the width on screens narrower
/// than the reference aspect and the height on wider ones, so the canvas always holds the whole
/// 1920x1080 design: anything laid out inside it stays on screen at 4:3, 21:9 or in portrait.
/// `MatchWidthOrHeight` blends the two: scaleFactor = 2^lerp(log2(W / refW), log2(H / refH), match).
///
/// A canvas nested under another one belongs to the outer canvas's drawing order unless it
/// sets `overrideSorting`; disabling any canvas hides (and stops clicks on) its whole subtree.
/// Adding a Canvas also adds the object's RectTransform when it has none.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

enum class CanvasRenderMode { ScreenSpaceOverlay };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// How ScaleWithScreenSize picks its scale.
enum class CanvasScreenMatchMode {
    MatchWidthOrHeight,  ///< blend by `matchWidthOrHeight`
    Expand,              ///< min(W / refW, H / refH): the canvas is never smaller than the reference
    Shrink,              ///< max(W / refW, H / refH): the canvas is never larger than the reference
};

class Canvas : public Component {
public:
    /// Drawing and click order: higher is on top. Default 0.
    int sortingOrder = 0;
    /// Sorting layer, compared before `sortingOrder` (higher on top). Default 0.
    int sortingLayer = 0;
    /// A nested canvas with this set sorts by its own order instead of its root's.
    bool overrideSorting = false;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// Design resolution in pixels. Default 1920x1080.
    Vec2 referenceResolution{1920.0f, 1080.0f};
    /// Default Expand.
    CanvasScreenMatchMode screenMatchMode = CanvasScreenMatchMode::Expand;
    /// For MatchWidthOrHeight: 0 = follow width, 1 = follow height. Default 0.5.
    float matchWidthOrHeight = 0.5f;
    /// Scale for ConstantPixelSize. Default 1.
    float constantScaleFactor = 1.0f;

    /// Screen pixels per layout unit for the current `Screen` size (always > 0).
    float scaleFactor() const;
    /// The same rule for an arbitrary screen size (pixels).
    float scaleFactorFor(float screenWidth, float screenHeight) const;

    /// The game object's layer (0..31).
    int layer() const;
    /// True when this canvas has no enabled-or-not Canvas above it.
    bool isRootCanvas() const;
    /// The canvas whose order this one draws in (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    /// The outermost canvas above (itself when root).
    const Canvas* rootCanvas() const;

protected:
    void onAttach_() override;
    void onWorldEnable_() override;
    void onWorldDisable_() override;
};

}  // namespace eng
