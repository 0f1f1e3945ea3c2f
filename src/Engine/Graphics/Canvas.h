#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quandrel::Engine {

/// Draws the graphics below it in the order of the tree. A root canvas is fitted to a camera; a nested one adds two switches
/// for its part of the tree: switched off it is neither drawn nor hit, and it is hit only while it takes the pointer.
class Canvas final : public Component {
public:
    Canvas* AsCanvas() override { return this; }

    /// The outermost canvas on the object or above it.
    static Canvas* RootOf(const SceneObject& object);

    /// Makes this a root canvas that fills the screen and is `height` units high. Its units are those of the world, with
    /// the origin in the middle of the screen; the camera becomes orthographic to match.
    void FitTo(Engine::Camera& camera, float height);
    Engine::Camera* Camera() const { return camera.Get(); }

    /// Screen pixels to a unit.
    float ScaleFactor() const { return scaleFactor; }
    Rect PixelRect() const;

    /// Whether the graphics whose nearest canvas this is can be hit; at first they cannot.
    bool TakesPointer() const { return takesPointer; }
    void SetTakesPointer(bool value) { takesPointer = value; }

private:
    void OnDestroy() override { camera = nullptr; }

    Ref<Engine::Camera> camera;
    float scaleFactor = 1;
    bool takesPointer = false;
};

/// The point of an object's rectangle under a screen point, from its pivot; none without a fitted canvas or at scale zero.
std::optional<Vector2> ScreenToLocalPoint(const SceneObject& object, Vector2 screenPoint);

/// The screen pixels around a rectangle in an object's own space; empty without a fitted canvas.
Rect LocalToScreenRect(const SceneObject& object, const Rect& localRect);

} // namespace Quandrel::Engine
