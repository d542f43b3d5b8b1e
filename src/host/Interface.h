#pragma once
// The interface as a whole: the active canvases, what is drawn where, what a touch hits, and
// the press-and-release dispatch to buttons and input fields, run in the input phase of each
// frame. Within a canvas a parent draws before its children and later siblings draw on top;
// canvases draw in ascending sort order (equal ones in the order they were enabled). The
// topmost graphic that catches touches under a point takes the touch.

#include <vector>

#include "host/Math.h"
#include "host/Object.h"
#include "host/Rect.h"
#include "host/RectTransform.h"

namespace host {

class Canvas;
class Graphic;
class Input;
class SceneObject;
class Selectable;
class World;

class Interface {
public:
    explicit Interface(World& world);
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    // One graphic to draw; rectangles in pixels from the bottom-left corner.
    struct DrawItem {
        const Graphic* graphic = nullptr;
        Rect rect;                            // its whole rectangle: where it catches touches
        Rect drawRect;                        // the part covered (aspect kept, linear fill cut)
        Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};  // the part of its picture shown
        Rect clip;                            // drawing and touches are cut to this
        Vec4 color{1.0f};                     // colour times tint
    };
    struct CanvasLayer {
        const Canvas* canvas = nullptr;
        std::vector<DrawItem> items;  // back to front
    };
    // Every active canvas, bottom to top, with its drawn graphics.
    std::vector<CanvasLayer> DrawList() const;

    // The topmost graphic catching touches at the point, or null.
    const Graphic* Raycast(Vec2 pixels) const;
    bool IsPointerOverUi(Vec2 pixels) const { return Raycast(pixels) != nullptr; }

    // Under the pointer this frame, pressed and not yet released, and selected (the last one
    // pressed; it gets typed text).
    Selectable* hovered() const;
    Selectable* pressed() const;
    Selectable* selected() const;

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    void Collect(const SceneObject& object, const RectTransform::Frame& frame, Rect clip,
                 float scale, std::vector<DrawItem>& out) const;
    Selectable* HandlerAt(Vec2 pixels) const;
    void Dispatch();

    World& world_;
    Input& input_;
    std::vector<Ref<Canvas>> canvases_;  // in the order enabled
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    Ref<Selectable> selected_;
};

}  // namespace host
