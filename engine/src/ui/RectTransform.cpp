/*
 * Lays out UI rectangles by turning anchors, pivot, size delta and anchored position into the
 * Transform's local position. Sizes are derived on demand from the parent's rect, while positions
 * are written back by the setters and refresh methods. lastWritten_ and lastReference_ remember
 * the last write, so a later refresh can notice that other code moved the Transform and absorb the
 * move into anchoredPosition_. A root canvas is the exception: the screen drives its rect,
 * position and scale. Corner and hit queries refresh the ancestors first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
bool finite2(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A root canvas's rectangle is the screen, in layout units.
const Canvas* drivingCanvas(const RectTransform& rt) {
    const Canvas* c = rt.gameObject().getComponent<Canvas>();
    return (c && c->isRootCanvas()) ? c : nullptr;
}

Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::ensure(GameObject& go) {
    if (auto* rt = go.getComponent<RectTransform>()) return rt;
    return go.addComponent<RectTransform>();
}

// Takes the present local position as the offset from the anchor reference, so adding the
// component does not move the object.
void RectTransform::onAttach_() {
    const Vec3& lp = transform().localPosition();
    lastReference_ = anchorReference_();
    anchoredPosition_ = Vec2{lp.x, lp.y} - lastReference_;
    lastWritten_ = {lp.x, lp.y};
    written_ = true;
}

void RectTransform::setAnchorMin(Vec2 a) {
    if (!finite2(a)) { Log::error("RectTransform '", name(), "': non-finite anchorMin ignored"); return; }
    // Absorbs a direct move of the Transform while lastReference_ still matches the old anchors.
    // The write below then keeps the offset and moves the element to the new reference.
    refreshLayout();
    anchorMin_ = a;
    writeLocalPosition_();
}

void RectTransform::setAnchorMax(Vec2 a) {
    if (!finite2(a)) { Log::error("RectTransform '", name(), "': non-finite anchorMax ignored"); return; }
    refreshLayout();
    anchorMax_ = a;
    writeLocalPosition_();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (!finite2(min) || !finite2(max)) { Log::error("RectTransform '", name(), "': non-finite anchors ignored"); return; }
    refreshLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    writeLocalPosition_();
}

void RectTransform::setPivot(Vec2 p) {
    if (!finite2(p)) { Log::error("RectTransform '", name(), "': non-finite pivot ignored"); return; }
    refreshLayout();
    pivot_ = p;
    writeLocalPosition_();
}

Vec2 RectTransform::anchoredPosition() const {
    refreshLayout();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    if (!finite2(p)) { Log::error("RectTransform '", name(), "': non-finite anchoredPosition ignored"); return; }
    // No refresh first: the old offset is replaced anyway, so a pending move of the Transform is
    // overwritten, not absorbed.
    anchoredPosition_ = p;
    writeLocalPosition_();
}

void RectTransform::setSizeDelta(Vec2 s) {
    if (!finite2(s)) { Log::error("RectTransform '", name(), "': non-finite sizeDelta ignored"); return; }
    refreshLayout();
    sizeDelta_ = s;
    writeLocalPosition_();
}

void RectTransform::setSize(Vec2 size) {
    Rect pr = parentRect();
    // Subtracts the part the anchors already supply. With a parent 200 wide and anchors from 0 to
    // 1, a width of 150 becomes a delta of -50.
    setSizeDelta(size - Vec2{(anchorMax_.x - anchorMin_.x) * pr.width, (anchorMax_.y - anchorMin_.y) * pr.height});
}

// Empty when there is no parent or the parent has no RectTransform; the size then comes from
// sizeDelta_ alone.
Rect RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return {};
    const auto* prt = p->gameObject().getComponent<RectTransform>();
    return prt ? prt->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Vec2 size;
    if (const Canvas* c = drivingCanvas(*this)) {
        float s = c->scaleFactor();
        // Dividing by the scale gives layout units: a screen 1920 wide at scale 2 is 960 units.
        size = {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    Rect pr = parentRect();
    size = Vec2{(anchorMax_.x - anchorMin_.x) * pr.width, (anchorMax_.y - anchorMin_.y) * pr.height} + sizeDelta_;
    // The origin is the pivot: at width 100 and pivot 0.25, x runs from -25 to 75.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference_() const { return anchorReferenceIn_(parentRect()); }

// Finds the point the offset is measured from: the pivot's place inside the anchor box. In a
// parent rect from (-100, -50) to (100, 50), both anchors at (1, 1) give (100, 50) whatever the
// pivot.
Vec2 RectTransform::anchorReferenceIn_(const Rect& pr) const {
    Vec2 boxMin = lerp2(pr.min(), pr.max(), anchorMin_);
    Vec2 boxMax = lerp2(pr.min(), pr.max(), anchorMax_);
    return lerp2(boxMin, boxMax, pivot_);
}

void RectTransform::writeLocalPosition_() const { writeLocalPositionIn_(drivingCanvas(*this) ? Rect{} : parentRect()); }

void RectTransform::writeLocalPositionIn_(const Rect& parentRect) const {
    Transform& t = transform();
    if (const Canvas* c = drivingCanvas(*this)) {
        float s = c->scaleFactor();
        Vec3 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.0f};
        // The centre is in screen coordinates, so under a parent it is set as a world position.
        if (t.parent()) t.setPosition(centre); else t.setLocalPosition(centre);
        t.setLocalScale({s, s, 1.0f});
        lastWritten_ = {centre.x, centre.y};
        return;
    }
    Vec2 ref = anchorReferenceIn_(parentRect);
    Vec2 lp = ref + anchoredPosition_;
    // Layout owns x and y; z is kept as it was.
    t.setLocalPosition({lp.x, lp.y, t.localPosition().z});
    lastReference_ = ref;
    lastWritten_ = lp;
}

void RectTransform::refreshLayout() const {
    if (drivingCanvas(*this)) { writeLocalPositionIn_({}); return; }
    refreshWithin(parentRect());
}

// Does the work of refreshLayout with the parent's rect supplied, and returns its own rect for the
// children. This lets UiModule lay out a whole tree in one pass without climbing back up for each
// element.
Rect RectTransform::refreshWithin(const Rect& parentRect) const {
    if (const Canvas* c = drivingCanvas(*this)) {
        writeLocalPositionIn_({});
        float s = c->scaleFactor();
        Vec2 size{static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    const Vec3& lp = transform().localPosition();
    Vec2 cur{lp.x, lp.y};
    // Someone moved the Transform (code or an animation curve): that move is the new offset.
    if (written_ && !(cur == lastWritten_)) anchoredPosition_ = cur - lastReference_;
    writeLocalPositionIn_(parentRect);
    Vec2 size = Vec2{(anchorMax_.x - anchorMin_.x) * parentRect.width, (anchorMax_.y - anchorMin_.y) * parentRect.height} + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

namespace {
void refreshChain(const RectTransform& rt) {
    // Parents first, so the world matrix below is built from laid-out ancestors.
    const RectTransform* chain[64];
    // Collected from the element upwards and refreshed in reverse. The chain holds at most 64
    // rectangles, the nearest ones.
    int n = 0;
    for (const Transform* t = &rt.transform(); t && n < 64; t = t->parent())
        if (const auto* r = t->gameObject().getComponent<RectTransform>()) chain[n++] = r;
    for (int i = n - 1; i >= 0; --i) chain[i]->refreshLayout();
}
}  // namespace

void RectTransform::worldCorners(Vec3 out[4]) const {
    refreshChain(*this);
    Rect r = rect();
    Mat4 m = transform().localToWorldMatrix();
    // Corners go around the rect, as quadContains needs: (min, min), (min, max), (max, max), (max,
    // min).
    out[0] = m.multiplyPoint3x4({r.x, r.y, 0});
    out[1] = m.multiplyPoint3x4({r.x, r.y + r.height, 0});
    out[2] = m.multiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
    out[3] = m.multiplyPoint3x4({r.x + r.width, r.y, 0});
}

Rect RectTransform::screenRect() const {
    Vec3 c[4];
    worldCorners(c);
    // The upright box around the corners, so a rotated element gets a box larger than itself.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec3 RectTransform::position() const {
    refreshChain(*this);
    return transform().position();
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    Vec3 c[4];
    worldCorners(c);
    return quadContains(c, screen);
}

bool RectTransform::quadContains(const Vec3 c[4], Vec2 screen) {
    // Corners in order around the quad: inside when on the same side of all four edges.
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 a = c[i], b = c[(i + 1) % 4];
        // The sign tells on which side of edge a-b the point lies. For the square (0,0), (0,2),
        // (2,2), (2,0), the point (1,1) gives -2 four times and is inside; (3,1) gives -6, -2,
        // then +2 and is rejected. Either winding works, so mirrored elements can be hit.
        float cross = (b.x - a.x) * (screen.y - a.y) - (b.y - a.y) * (screen.x - a.x);
        if (!std::isfinite(cross)) return false;
        // A point on the edge's line takes no side; the other edges decide.
        if (cross == 0) continue;
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    // A collapsed quad (scale 0, zero size) has no area and catches nothing.
    float area = (c[2].x - c[0].x) * (c[3].y - c[1].y) - (c[3].x - c[1].x) * (c[2].y - c[0].y);
    // area is the cross product of the diagonals, twice the quad's area.
    return sign != 0 && std::fabs(area) > 1e-6f;
}

}  // namespace eng
