/*
 * Runs the UI: it orders the canvases, walks them to build the draw list or to find hits, and
 * turns touches into pointer events and button clicks. Canvases and event systems register
 * themselves as they are enabled. Drawing and raycasting share walkCanvas_, so both see the same
 * layout and group state; drawing goes back to front and hits are listed front to back. A touch
 * that begins stores a Press with its targets, and the matching end uses it to send the up event
 * and decide on a click.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

namespace {

// What the canvas groups down to an object add up to: alphas multiply, and one group that does not
// block raycasts switches blocking off for what lies below it.
struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
};

// The tint part of Graphic::drawColor without its climb through the groups, whose alpha the walk
// has already gathered.
Color tintOf(const Graphic& g) {
    const Button* b = g.gameObject().getComponent<Button>();
    return (b && (!b->targetGraphic || b->targetGraphic == &g)) ? b->currentTint() : Color::white();
}

// A nested canvas with its own sorting is walked separately, so a disabled canvas above it has to
// be checked for here.
bool canvasChainEnabled(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (const Canvas* p = t->gameObject().getComponent<Canvas>(); p && !p->enabled()) return false;
    return true;
}

template <class H> bool hasHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && dynamic_cast<H*>(b)) return true;
    return false;
}

// Buttons take pointer events too, so a button shields its parents like any handler.
template <class H> GameObject* handlerObject(GameObject* go) {
    // Climbs from the hit object to the nearest one that can take the event, so a graphic without
    // a handler passes the pointer to its parents.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (const Button* b = o.getComponent<Button>(); (b && b->isActiveAndEnabled()) || hasHandler<H>(o)) return &o;
    }
    return nullptr;
}

template <class H, class F> void sendTo(GameObject& go, F&& call) {
    // Targets are gathered before the calls, because a handler may add or remove components and
    // upset the loop over them.
    std::vector<H*> targets;
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(b)) targets.push_back(h);
    for (H* h : targets) call(*h);
}

}  // namespace

void UiModule::addCanvas(Canvas* c) {
    for (const auto& r : canvases_)
        if (r.get() == c) return;
    canvases_.emplace_back(c);
    // canvasSeq_ runs parallel to canvases_: entry i holds the registration number of canvas i, so
    // both must grow and shrink together.
    canvasSeq_.push_back(nextSeq_++);
}

void UiModule::removeCanvas(Canvas* c) {
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i].get() == c) {
            canvases_.erase(canvases_.begin() + static_cast<long>(i));
            canvasSeq_.erase(canvasSeq_.begin() + static_cast<long>(i));
            break;
        }
    std::erase(sorted_, c);
}

void UiModule::addEventSystem(EventSystem* e) {
    // Dropping an older entry first moves a re-added system to the end, where eventSystem looks
    // first. Dead references go at the same time.
    std::erase_if(eventSystems_, [e](const Ref<EventSystem>& r) { return r.get() == e || r.get() == nullptr; });
    eventSystems_.emplace_back(e);
}

void UiModule::removeEventSystem(EventSystem* e) {
    std::erase_if(eventSystems_, [e](const Ref<EventSystem>& r) { return r.get() == e || r.get() == nullptr; });
    // With no event system left, no end event will be routed for the open presses, so their
    // buttons are released here.
    if (eventSystems_.empty()) {
        for (Press& p : presses_)
            if (GameObject* go = p.downTarget.get())
                if (auto* b = go->getComponent<Button>()) b->pressedBy_ = -1;
        presses_.clear();
    }
}

EventSystem* UiModule::eventSystem() const {
    for (size_t i = eventSystems_.size(); i-- > 0;)
        if (EventSystem* e = eventSystems_[i].get()) return e;
    return nullptr;
}

void UiModule::sortCanvases_() {
    // Sorting fields are public and change at any time; 40 canvases sort in well under a microsecond.
    std::vector<std::pair<uint64_t, Canvas*>> keyed;
    keyed.reserve(canvases_.size());
    for (size_t i = 0; i < canvases_.size();) {
        Canvas* c = canvases_[i].get();
        if (!c) {
            canvases_.erase(canvases_.begin() + static_cast<long>(i));
            canvasSeq_.erase(canvasSeq_.begin() + static_cast<long>(i));
            continue;
        }
        // Other nested canvases are left out: the walk of the canvas they sort with visits their
        // content.
        if (c->sortingCanvas() == c && canvasChainEnabled(*c)) keyed.emplace_back(canvasSeq_[i], c);
        ++i;
    }
    // Layer first, then order, then registration. The sequence numbers differ, so ties resolve the
    // same way on each sort: of two canvases with equal layer and order, the one registered later
    // is on top.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingLayer != b.second->sortingLayer) return a.second->sortingLayer < b.second->sortingLayer;
        if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
        return a.first < b.first;
    });
    sorted_.clear();
    for (auto& k : keyed) sorted_.push_back(k.second);
}

// The reference is to the module's own list, which later sorts, removals and scene unloads change.
const std::vector<Canvas*>& UiModule::sortedCanvases() {
    sortCanvases_();
    return sorted_;
}

template <class F> void UiModule::walkCanvas_(Canvas& root, F&& visit) {
    // One top-down pass: each object is laid out in its parent's rect and its world matrix is
    // built from its parent's, so nothing walks back up the hierarchy per element.
    struct Walker {
        Canvas& root;
        F& visit;
        void go(GameObject& o, GroupState gs, const Rect& parentRect, const Mat4& parentWorld) {
            if (!o.activeInHierarchy()) return;
            // Does not apply to the canvas being walked. Below it, a disabled canvas hides its
            // subtree, and one that overrides sorting gets its own walk; entering it here would
            // visit its graphics twice.
            if (&o != &root.gameObject())
                if (const Canvas* c = o.getComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return;
            if (const auto* g = o.getComponent<CanvasGroup>(); g && g->enabled()) {
                // gs is passed by value, so the change reaches the children but not the siblings.
                gs.alpha *= g->alpha;
                gs.blocks = gs.blocks && g->blocksRaycasts;
            }
            const RectTransform* rt = o.getComponent<RectTransform>();
            // Must come before the matrix below, since it may write the local position and scale.
            Rect r = rt ? rt->refreshWithin(parentRect) : Rect{};
            const Transform& t = o.transform();
            Mat4 world = parentWorld * Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
            // Corners are worked out at the first enabled graphic and shared by others on the
            // object; objects without one skip the work.
            bool cornersDone = false;
            Vec3 corners[4];
            for (const auto& c : o.components())
                if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled()) {
                    if (!cornersDone) {
                        corners[0] = world.multiplyPoint3x4({r.x, r.y, 0});
                        corners[1] = world.multiplyPoint3x4({r.x, r.y + r.height, 0});
                        corners[2] = world.multiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
                        corners[3] = world.multiplyPoint3x4({r.x + r.width, r.y, 0});
                        cornersDone = true;
                    }
                    visit(*gr, gs, corners);
                }
            const auto& kids = t.children();
            // Children follow their parent's graphics, in order, so what is visited later lies on
            // top.
            for (size_t i = 0; i < kids.size(); ++i) go(kids[i]->gameObject(), gs, r, world);
        }
    };
    // Groups above a nested sorting canvas still apply to it.
    GroupState gs;
    // Starts at the parent, because the walk applies the root object's own group itself.
    for (const Transform* t = root.transform().parent(); t; t = t->parent())
        if (const auto* g = t->gameObject().getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
            gs.alpha *= g->alpha;
            gs.blocks = gs.blocks && g->blocksRaycasts;
        }
    const Transform* parent = root.transform().parent();
    Rect parentRect;
    if (parent)
        if (const auto* prt = parent->gameObject().getComponent<RectTransform>()) {
            Vec3 unused[4];
            prt->worldCorners(unused);  // lays out the chain above the nested canvas
            parentRect = prt->rect();
        }
    // The walk multiplies matrices downwards, so it needs the parent's world matrix to start from;
    // it must be read after the chain above was laid out.
    Walker{root, visit}.go(root.gameObject(), gs, parentRect, parent ? parent->localToWorldMatrix() : Mat4::identity());
}

void UiModule::raycastAll(Vec2 screen, std::vector<UiHit>& out) {
    out.clear();
    sortCanvases_();
    std::vector<UiHit>& inCanvas = scratch_;
    // From the topmost canvas down, so out begins with the frontmost hit.
    for (size_t ci = sorted_.size(); ci-- > 0;) {
        Canvas* c = sorted_[ci];
        const auto* rc = c->gameObject().getComponent<GraphicRaycaster>();
        if (!rc || !rc->isActiveAndEnabled()) continue;
        inCanvas.clear();
        float threshold = rc->alphaThreshold;
        walkCanvas_(*c, [&](Graphic& g, const GroupState& gs, const Vec3* corners) {
            if (!g.raycastTarget || !gs.blocks) return;
            // Compares the graphic's own alpha times the group alpha, without the button tint.
            // With a threshold of 0.5, a graphic at 0.8 under a group at 0.5 has 0.4 and lets the
            // pointer through.
            if (threshold > 0 && g.color.a * gs.alpha < threshold) return;
            if (RectTransform::quadContains(corners, screen)) inCanvas.push_back({&g, c});
        });
        // Visit order is back to front, so reversing it puts the top graphic first: visits A, B, C
        // are reported as C, B, A.
        for (size_t i = inCanvas.size(); i-- > 0;) out.push_back(inCanvas[i]);
    }
}

Graphic* UiModule::raycast(Vec2 screen) {
    std::vector<UiHit> hits;
    raycastAll(screen, hits);
    return hits.empty() ? nullptr : hits.front().graphic;
}

void UiModule::collectDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    sortCanvases_();
    for (Canvas* c : sorted_) {
        // Taken from the root canvas, whose scale also drives the canvases nested in it.
        float scale = c->rootCanvas()->scaleFactor();
        walkCanvas_(*c, [&](Graphic& g, const GroupState& gs, const Vec3* corners) {
            UiDrawItem item;
            item.graphic = &g;
            item.canvas = c;
            for (int k = 0; k < 4; ++k) item.corners[k] = corners[k];
            item.color = g.color * tintOf(g);
            item.color.a *= gs.alpha;
            item.scale = scale;
            out.push_back(item);
        });
    }
}

// Acts on touches that began, ended or were cancelled this frame; other phases are not routed. It
// needs an active event system.
void UiModule::afterInput() {
    EventSystem* es = eventSystem();
    const auto& touches = Engine::get().input().touches();
    if (!es || !es->isActiveAndEnabled()) return;
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) routeBegan_(t.fingerId, t.position);
        else if (t.phase == TouchPhase::Ended) routeEnded_(t.fingerId, t.position, false);
        else if (t.phase == TouchPhase::Canceled) routeEnded_(t.fingerId, t.position, true);
    }
}

void UiModule::routeBegan_(int pointerId, Vec2 pos) {
    // A pointer id has at most one press, so a leftover with the same id is replaced.
    std::erase_if(presses_, [pointerId](const Press& p) { return p.pointerId == pointerId; });
    Press press{pointerId, pos, {}, {}, {}};
    Graphic* hit = raycast(pos);
    if (hit) {
        GameObject* hitObject = &hit->gameObject();
        press.hitObject = hitObject;
        // Click and down targets are looked up separately, since different ancestors may handle
        // them.
        press.clickTarget = handlerObject<IPointerClickHandler>(hitObject);
        if (GameObject* down = handlerObject<IPointerDownHandler>(hitObject)) {
            press.downTarget = down;
            // A button that is not interactable still receives the event as target but is not
            // marked as held.
            if (auto* b = down->getComponent<Button>(); b && b->isInteractable()) b->pressedBy_ = pointerId;
            PointerEventData ev{pointerId, pos, pos, hitObject};
            sendTo<IPointerDownHandler>(*down, [&](IPointerDownHandler& h) { h.onPointerDown(ev); });
        }
    }
    // Stored even when nothing was hit; its targets are then empty, and the end event has no one
    // to notify.
    presses_.push_back(press);
}

void UiModule::routeEnded_(int pointerId, Vec2 pos, bool cancelled) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (it == presses_.end()) return;
    // Copied and erased before handlers run, because a handler can lead to presses_ being changed
    // or cleared.
    Press press = *it;
    presses_.erase(it);

    Graphic* hit = cancelled ? nullptr : raycast(pos);
    GameObject* hitObject = hit ? &hit->gameObject() : nullptr;
    PointerEventData ev{pointerId, pos, press.pressPosition, hitObject};
    if (GameObject* down = press.downTarget.get()) {
        // Released only by the pointer that holds it, so a second finger lifting does not free the
        // button.
        if (auto* b = down->getComponent<Button>(); b && b->pressedBy_ == pointerId) b->pressedBy_ = -1;
        // The up event goes to the object that got the down event, wherever the pointer is now and
        // also on cancel.
        sendTo<IPointerUpHandler>(*down, [&](IPointerUpHandler& h) { h.onPointerUp(ev); });
    }
    if (cancelled || !hitObject) return;
    GameObject* clickTarget = press.clickTarget.get();
    // A click needs the release to resolve to the same target as the press. Sliding from a
    // button's label to its background still counts; ending on another button does not.
    if (!clickTarget || handlerObject<IPointerClickHandler>(hitObject) != clickTarget) return;
    sendTo<IPointerClickHandler>(*clickTarget, [&](IPointerClickHandler& h) { h.onPointerClick(ev); });
    // Destruction waits for the end of the frame, so the target is still there after its handlers.
    if (auto* b = clickTarget->getComponent<Button>(); b && b->isActiveAndEnabled()) b->press();
}

void UiModule::sceneWillUnload() {
    // Open presses are dropped, so a touch held across the unload ends without up or click events.
    // sorted_ holds raw pointers and is rebuilt by the next sort.
    presses_.clear();
    sorted_.clear();
}

}  // namespace eng
