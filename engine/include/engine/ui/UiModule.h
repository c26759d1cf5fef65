#pragma once
/// The UI module: layout, pointer routing (frame step 2) and the draw list for the renderer.
///
/// Order on screen, used both for drawing and for clicks: canvases by (sortingLayer,
/// sortingOrder), ties by the order they were enabled; inside a canvas, depth-first hierarchy
/// order, later siblings on top. A touch that begins and ends on the same interactable button
/// (the topmost hit graphic's nearest Button) clicks it once.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class Graphic;
class EventSystem;
class GameObject;
struct Sprite;

/// One graphic to draw, in painter's order.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    /// Screen pixels from the bottom-left.
    Vec3 corners[4];
    Color color;
    /// Screen pixels per layout unit (for font sizes and slice borders).
    float scale = 1.0f;
};

/// One graphic under a point, topmost first.
struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class UiModule : public EngineModule {
public:
    void afterInput() override;
    void sceneWillUnload() override;
    int order() const override { return -10; }

    /// Every hit-able graphic under the screen point, topmost first.
    void raycastAll(Vec2 screen, std::vector<UiHit>& out);
    /// The topmost hit graphic, or nullptr.
    Graphic* raycast(Vec2 screen);
    /// Visible graphics in drawing order (back to front), layout refreshed.
    void collectDrawList(std::vector<UiDrawItem>& out);
    /// Canvases currently enabled in the world, in drawing order.
    const std::vector<Canvas*>& sortedCanvases();

    // Used by the components.
    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);
    void addEventSystem(EventSystem* e);
    void removeEventSystem(EventSystem* e);
    EventSystem* eventSystem() const;

private:
    struct Press {
        int pointerId;
        Vec2 pressPosition;
        Ref<GameObject> downTarget;   // object whose behaviours got onPointerDown
        Ref<GameObject> clickTarget;  // object of the Button / click handler
        Ref<GameObject> hitObject;
    };
    void routeBegan_(int pointerId, Vec2 pos);
    void routeEnded_(int pointerId, Vec2 pos, bool cancelled);
    void sortCanvases_();
    template <class F> void walkCanvas_(Canvas& c, F&& visit);

    // Refs, not pointers: a scene replaced wholesale frees its objects without disabling them.
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<uint64_t> canvasSeq_;
    uint64_t nextSeq_ = 0;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Press> presses_;
    std::vector<UiHit> scratch_;
};

}  // namespace eng
