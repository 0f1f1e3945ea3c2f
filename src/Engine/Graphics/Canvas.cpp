/*
 * Finds the root canvas above an object, fits it to a camera, and converts between screen pixels
 * and an object's own space through that camera. The conversions depend on FitTo having been
 * called on the root, since that is what gives it a camera.
 */
#include "Engine/Graphics/Canvas.h"

#include "Engine/Runtime.h"

namespace Quandrel::Engine {

namespace {

const Camera* CameraOf(const SceneObject& object) {
    const Canvas* const root = Canvas::RootOf(object);
    return root ? root->Camera() : nullptr;
}

} // namespace

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Ancestors are asked first, so the object's own canvas counts only when none above has one.
    Canvas* const outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::FitTo(Engine::Camera& fitted, float height) {
    const Vector2 pixels = PixelRect().Size();
    camera = &fitted;
    SceneObject::Rearrange();
    // A screen of 1920 by 1080 at height 10 gives 108 pixels a unit, and so a width of about 17.8
    // units.
    scaleFactor = pixels.y / height;

    fitted.Lens = OrthographicLens{.HalfHeight = height / 2};
    Transform().SetWorldPosition(fitted.Transform().WorldPosition());
    Transform().SetSize({pixels.x / scaleFactor, height});
}

Rect Canvas::PixelRect() const {
    return Rect::Between({0, 0}, Runtime::Current().Display().Size());
}

std::optional<Vector2> ScreenToLocalPoint(const SceneObject& object, Vector2 screenPoint) {
    const Camera* const camera = CameraOf(object);
    if (!camera) {
        return std::nullopt;
    }
    // Depth 0 will do, as an orthographic lens gives the same x and y at every depth.
    return object.Transform().PlanePointAt(Vector2(camera->ScreenToWorldPoint({screenPoint, 0})));
}

Rect LocalToScreenRect(const SceneObject& object, const Rect& localRect) {
    const Camera* const camera = CameraOf(object);
    if (!camera) {
        return {};
    }

    const Rect onCanvas = localRect.Transformed(object.Transform().LocalToWorld());
    return Rect::Between(Vector2(camera->WorldToScreenPoint({onCanvas.Min(), 0})),
                         Vector2(camera->WorldToScreenPoint({onCanvas.Max(), 0})));
}

} // namespace Quandrel::Engine
