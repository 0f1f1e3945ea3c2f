#include "Engine/Graphics/Stage.h"

#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Quandrel::Engine {

namespace {

void Gather(const SceneObject& object, Stage& stage) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (Canvas* const canvas = CanvasOn(object)) {
        if (canvas->Camera() && canvas->Camera()->IsRunning()) {
            stage.RootCanvases.push_back(canvas);
        }
        return;
    }

    for (const Ref<Component>& component : object.Components()) {
        if (!component->IsRunning()) {
            continue;
        }
        if (Graphic* const graphic = component->AsGraphic(); graphic && graphic->Space() == DrawSpace::World) {
            stage.WorldGraphics.push_back(graphic);
        } else if (auto* const camera = dynamic_cast<Camera*>(component.Get())) {
            stage.Cameras.push_back(camera);
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        Gather(*child, stage);
    }
}

} // namespace

Stage Stage::Survey() {
    Stage stage;
    for (const Ref<SceneObject>& root : Scene::Current().Roots()) {
        Gather(*root, stage);
    }

    std::ranges::stable_sort(stage.Cameras, {}, &Camera::Order);
    std::ranges::stable_sort(stage.RootCanvases, {}, [](const Canvas* canvas) { return canvas->Camera()->Order; });
    return stage;
}

Canvas* CanvasOn(const SceneObject& object) {
    if (!object.HoldsCanvas()) {
        return nullptr;
    }
    for (const Ref<Component>& component : object.Components()) {
        if (Canvas* const canvas = component->AsCanvas(); canvas && !canvas->IsDestroyed()) {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace Quandrel::Engine
