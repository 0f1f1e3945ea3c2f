/*
 * Searches the root canvases from last to first and, in each that contains the screen point, walks
 * the object tree with the point in world space. Children are asked before their parent's own
 * graphics and later siblings before earlier ones, so the first hit found is the answer.
 */
#include "Engine/Input/HitTest.h"

#include "Engine/Graphics/Stage.h"

#include <ranges>

namespace Quandrel::Engine {

namespace {

bool Covers(const SceneObject& object, const Rect& localRect, Vector2 canvasPoint) {
    const std::optional<Vector2> point = object.Transform().PlanePointAt(canvasPoint);
    return point && localRect.Contains(*point);
}

Graphic* HitOwnGraphics(const SceneObject& object, Vector2 point) {
    // The test comes before the decrement: a count of 3 visits 2, 1, 0, and a count of 0 visits
    // nothing, without the unsigned index wrapping round.
    for (std::size_t i = object.GraphicCount(); i-- > 0;) {
        if (Graphic& graphic = object.GraphicAt(i);
            graphic.IsRunning() && graphic.IsPointerTarget() && Covers(object, graphic.HitRectangle(), point)) {
            return &graphic;
        }
    }
    return nullptr;
}

/// Whether anything in the object or below it could be hit, asked before going down to it: most of a screen's objects are
/// leaves, and many hold no graphic.
bool MayHit(const SceneObject& object) {
    return object.IsActiveInHierarchy() && !object.IgnoresPointer() && (object.HoldsGraphics() || !object.Children().empty());
}

Graphic* HitTree(const SceneObject& object, Vector2 point, const Canvas& outerCanvas) {
    const Canvas* const ownCanvas = object.HoldsCanvas() ? CanvasOn(object) : nullptr;
    // A canvas on the object replaces the outer one for everything below it; if it is not running,
    // the whole branch is skipped.
    const Canvas& canvas = ownCanvas ? *ownCanvas : outerCanvas;
    if (!object.IsActiveInHierarchy() || object.IgnoresPointer() || !canvas.IsRunning()) {
        return nullptr;
    }
    // A miss here rules out the children too, even those that reach beyond the clipping rectangle.
    if (object.Clips() && !Covers(object, object.Transform().Rectangle(), point)) {
        return nullptr;
    }

    for (const Ref<SceneObject>& child : object.Children() | std::views::reverse) {
        if (Graphic* const hit = MayHit(*child) ? HitTree(*child, point, canvas) : nullptr) {
            return hit;
        }
    }
    // Asked only after the children, as one with a canvas of its own may take the pointer when
    // this canvas does not.
    return canvas.TakesPointer() ? HitOwnGraphics(object, point) : nullptr;
}

} // namespace

Graphic* HitTest(Vector2 screenPoint) {
    const std::vector<Canvas*> canvases = Stage::RootCanvasesNow();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        const Vector2 point(canvas->Camera()->ScreenToWorldPoint({screenPoint, 0}));
        if (Graphic* const hit = canvas->PixelRect().Contains(screenPoint) ? HitTree(canvas->Owner(), point, *canvas) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace Quandrel::Engine
