#pragma once
/// Layout of a UI object inside its parent's rectangle.
///
/// It lives beside the object's Transform, which stays the source of truth for the pose:
/// the object's local position is the pivot point relative to the parent's pivot, in the
/// parent's layout units, and its local scale and rotation apply as usual. The canvas puts
/// its own Transform at the screen centre with a scale of `Canvas::scaleFactor()`, so the
/// Transform's world position of any UI object is in screen pixels from the bottom-left.
///
/// anchoredPosition is the pivot's offset from the anchor reference point (the anchor box
/// interpolated at the pivot). Setting it writes the local position; moving the Transform
/// (code, animation curves) moves anchoredPosition with it. The parent rectangle is the
/// parent object's RectTransform rectangle, or the screen for a root canvas.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

/// Axis-aligned rectangle; `min` is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    /// Anchor box as fractions of the parent rectangle. Default (0.5, 0.5) both: a point anchor.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    /// Both anchors at once ((0,0),(1,1) stretches over the parent).
    void setAnchors(Vec2 min, Vec2 max);
    /// Pivot as a fraction of this rectangle. Default (0.5, 0.5).
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    /// Pivot offset from the anchor reference point, layout units.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    /// Size minus the anchor box size, layout units. Default (100, 100).
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s);
    /// Size along one axis, keeping the anchors.
    void setSize(Vec2 size);

    /// This rectangle in its own layout units, relative to its pivot.
    Rect rect() const;
    /// The parent rectangle (relative to the parent's pivot), layout units.
    Rect parentRect() const;
    /// Bounding box of the four corners on screen, pixels from the bottom-left.
    Rect screenRect() const;
    /// Corners on screen, pixels: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec3 out[4]) const;
    /// Pivot on screen, pixels from the bottom-left (the Transform's world position).
    Vec3 position() const;
    /// True when the screen point (pixels) is inside the rectangle (rotation and scale honoured).
    bool containsScreenPoint(Vec2 screen) const;

    /// Re-applies anchors and anchoredPosition to the Transform (the UI module does it each frame).
    void refreshLayout() const;

    /// Lays this one out inside `parentRect` (layout units, relative to the parent's pivot)
    /// and returns its own rect: the top-down pass of the UI module, without walking up.
    Rect refreshWithin(const Rect& parentRect) const;
    /// True when `screen` lies inside the quad `corners` (in order around it) of non-zero area.
    static bool quadContains(const Vec3 corners[4], Vec2 screen);

    /// Adds a RectTransform to `go` unless it has one.
    static RectTransform* ensure(GameObject& go);

protected:
    void onAttach_() override;

private:
    Vec2 anchorReference_() const;
    Vec2 anchorReferenceIn_(const Rect& parentRect) const;
    void writeLocalPosition_() const;
    void writeLocalPositionIn_(const Rect& parentRect) const;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
    mutable Vec2 lastReference_;
    mutable Vec2 lastWritten_;
    mutable bool written_ = false;
};

}  // namespace eng
