/*
 * Flattens the trees of the registered canvases into draw items and routes the pointer and typed
 * text to selectables. Drawing and hit testing share one list: DrawList builds it back to front
 * and Raycast walks it backwards, so what is drawn on top is hit first. In the input phase
 * Dispatch climbs from the hit graphic to a selectable, then handles press, release and text in
 * that order.
 */
#include "host/Interface.h"

#include <algorithm>

#include "host/Canvas.h"
#include "host/Graphic.h"
#include "host/Input.h"
#include "host/RectMask.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/Selectable.h"
#include "host/World.h"

namespace host {

Interface::Interface(World& world) : world_(world), input_(world.Get<Input>()) {
    // Made after the input, so its hook runs after the input has taken this frame's events.
    world_.AddPhaseHook(World::Phase::Input, this, [this] { Dispatch(); });
}

Interface::~Interface() {
    // The hook captures this, so it has to go before the object does.
    world_.RemovePhaseHooks(this);
}

Selectable* Interface::hovered() const {
    return hovered_.get();
}
Selectable* Interface::pressed() const {
    return pressed_.get();
}
Selectable* Interface::selected() const {
    return selected_.get();
}

void Interface::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void Interface::RemoveCanvas(Canvas& canvas) {
    // Refs whose canvas no longer exists are swept out along with the one asked for.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& c) { return !c || c == &canvas; }),
                    canvases_.end());
}

std::vector<Interface::CanvasLayer> Interface::DrawList() const {
    std::vector<const Canvas*> order;
    for (const auto& ref : canvases_)
        if (const Canvas* c = ref.get(); c && c->isActiveAndEnabled()) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    const Screen& screen = world_.Get<Screen>();
    const Rect wholeScreen{
        {0.0f, 0.0f}, {static_cast<float>(screen.width()), static_cast<float>(screen.height())}};
    std::vector<CanvasLayer> layers;
    for (const Canvas* c : order) {
        CanvasLayer layer{c, {}};
        Collect(c->object(), RectTransform::FrameOf(c->object()), wholeScreen, c->scaleFactor(),
                layer.items);
        layers.push_back(std::move(layer));
    }
    return layers;
}

void Interface::Collect(const SceneObject& object, const RectTransform::Frame& frame, Rect clip,
                        float scale, std::vector<DrawItem>& out) const {
    const Rect pixels = frame.ToCanvas(frame.rect).Scaled(scale);
    // clip is a copy, so a mask narrows it for this object's own graphics and everything below it,
    // but not for its siblings. Nested masks intersect.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled())
        clip = clip.Intersect(pixels);
    for (const auto& component : object.components()) {
        const auto* g = dynamic_cast<const Graphic*>(component.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        DrawItem item;
        item.graphic = g;
        item.rect = pixels;
        // Shape gets only drawRect and uv to change. rect stays whole, so a half-filled image
        // still catches touches over its full rectangle.
        item.drawRect = pixels;
        g->Shape(item.drawRect, item.uv);
        item.clip = clip;
        item.color = g->color * g->tint();
        out.push_back(item);
    }
    for (const auto& child : object.children()) {
        // A canvas below another is a layer of its own.
        if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
        // A child without a RectTransform hands its parent's frame on unchanged, so its own
        // children are placed as if it were not there.
        const RectTransform* rt = child->GetComponent<RectTransform>();
        Collect(*child, rt ? rt->PlaceIn(frame) : frame, clip, scale, out);
    }
}

const Graphic* Interface::Raycast(Vec2 pixels) const {
    const auto layers = DrawList();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item)
            if (item->graphic->raycastTarget && item->rect.Contains(pixels) &&
                item->clip.Contains(pixels))
                return item->graphic;
    return nullptr;
}

// The topmost graphic alone decides. If neither its object nor an ancestor up to the nearest
// canvas has an active selectable, the result is null and graphics beneath are not tried, so a
// plain raycast target covers the buttons behind it.
Selectable* Interface::HandlerAt(Vec2 pixels) const {
    const Graphic* hit = Raycast(pixels);
    if (!hit) return nullptr;
    for (const SceneObject* o = &hit->object(); o; o = o->parent()) {
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void Interface::Dispatch() {
    Selectable* over = HandlerAt(input_.pointerPosition());
    hovered_ = over;
    if (input_.pointerWentDown()) {
        // A press on nothing, or on something not interactable, clears the selection too; this is
        // how an input field loses the keyboard.
        Selectable* taker = over && over->interactable ? over : nullptr;
        pressed_ = taker;
        selected_ = taker;
        if (taker) taker->OnPointerPress();
    }
    if (input_.pointerWentUp()) {
        Selectable* began = pressed_.get();
        pressed_.reset();
        // A click needs the release over the same selectable that took the press, still usable by
        // then. Pressing one button and releasing over another clicks neither.
        if (began && began == over && began->interactable && began->isActiveAndEnabled())
            began->OnPointerClick();
    }
    if (!input_.typedText().empty()) {
        // Read after the press is handled, so text arriving in the same frame as a press goes to
        // the newly selected one.
        Selectable* s = selected_.get();
        if (s && s->interactable && s->isActiveAndEnabled()) s->OnTextTyped(input_.typedText());
    }
}

}  // namespace host
