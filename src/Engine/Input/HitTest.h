#pragma once

#include "Engine/Graphics/Graphic.h"

namespace Quandrel::Engine {

/// The topmost canvas graphic that a pointer at this screen point would hit.
Graphic* HitTest(Vector2 screenPoint);

/// The nearest object, from `start` upwards, with a running component that is a `Handler`.
template <typename Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            if (component->IsRunning() && component->template As<Handler>()) {
                return object;
            }
        }
    }
    return nullptr;
}

/// The object whose `Handler` would receive a pointer at this screen point.
template <typename Handler>
SceneObject* HandlerAt(Vector2 screenPoint) {
    const Graphic* const hit = HitTest(screenPoint);
    return hit ? FindHandler<Handler>(&hit->Owner()) : nullptr;
}

} // namespace Quandrel::Engine
