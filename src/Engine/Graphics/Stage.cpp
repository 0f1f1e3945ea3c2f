/*
 * Walks the scene's tree from its roots and lists the running cameras, the world-space graphics
 * and the canvases that a running camera shows. Both walks, the full one and the one for canvases
 * alone, share one test of where to stop, so they agree on which canvases count. Cameras and
 * canvases are then sorted by camera order, while graphics stay in tree order. The result also
 * carries the arrangement and the orders it was built from, which the next survey compares to
 * decide whether to walk again.
 */
#include "Engine/Graphics/Stage.h"

#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// Whether a walk of the tree stops at the object: at an inactive one, and at a canvas, which it takes when a running camera
/// shows it.
bool EndsWalk(const SceneObject& object, std::vector<Canvas*>& rootCanvases) {
    if (!object.IsActiveInHierarchy()) {
        return true;
    }
    Canvas* const canvas = CanvasOn(object);
    if (canvas && canvas->Camera() && canvas->Camera()->IsRunning()) {
        rootCanvases.push_back(canvas);
    }
    // A canvas without a running camera ends the walk too, so nothing beneath it is listed.
    return canvas != nullptr;
}

void GatherCanvases(const SceneObject& object, std::vector<Canvas*>& rootCanvases) {
    if (EndsWalk(object, rootCanvases)) {
        return;
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        GatherCanvases(*child, rootCanvases);
    }
}

/// Sorts the few without changing the order of equals, and without the buffer of a stable sort.
template <typename T, typename Key>
void SortFewStably(std::vector<T>& few, Key key) {
    for (auto next = few.begin(); next != few.end(); ++next) {
        // The upper bound lies after equal keys, so equals keep their order. With orders 0, 2, 1
        // the last is placed before the 2, and the rotation gives 0, 1, 2.
        const auto place = std::ranges::upper_bound(few.begin(), next, key(*next), {}, key);
        std::rotate(place, next, next + 1);
    }
}

void SortByCamera(std::vector<Canvas*>& canvases) {
    SortFewStably(canvases, [](const Canvas* canvas) { return canvas->Camera()->Order; });
}

void Gather(const SceneObject& object, Stage& stage) {
    if (EndsWalk(object, stage.RootCanvases)) {
        return;
    }

    for (const Ref<Component>& component : object.Components()) {
        // Skips this component alone; the object's children are still walked.
        if (!component->IsRunning()) {
            continue;
        }
        if (Graphic* const graphic = component->AsGraphic(); graphic && graphic->Space() == DrawSpace::World) {
            stage.WorldGraphics.push_back(graphic);
        } else if (Camera* const camera = component->AsCamera()) {
            stage.Cameras.push_back(camera);
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        Gather(*child, stage);
    }
}

/// The cameras' orders decide the order of drawing, and a camera's order is a field that nothing watches.
template <typename Visit>
void VisitOrders(const Stage& stage, const Visit& visit) {
    for (const Camera* camera : stage.Cameras) {
        visit(camera->Order);
    }
    for (const Canvas* canvas : stage.RootCanvases) {
        visit(canvas->Camera()->Order);
    }
}

bool HoldsStill(const Stage& stage) {
    // Compared before the cameras and canvases are followed, since these pointers may be stale
    // once the scene is rearranged.
    if (stage.Arrangement != SceneObject::Arrangement()) {
        return false;
    }
    auto noted = stage.Orders.begin();
    bool same = true;
    // After the first difference `same` short-circuits, and `noted` advances no further.
    VisitOrders(stage, [&](int order) { same = same && *noted++ == order; });
    return same;
}

} // namespace

Stage Stage::Survey(Stage room) {
    if (HoldsStill(room)) {
        return room;
    }
    Stage stage = std::move(room);
    stage.Cameras.clear();
    stage.RootCanvases.clear();
    stage.WorldGraphics.clear();
    for (const Ref<SceneObject>& root : Scene::Current().Roots()) {
        Gather(*root, stage);
    }

    SortFewStably(stage.Cameras, [](const Camera* camera) { return camera->Order; });
    SortByCamera(stage.RootCanvases);
    stage.Arrangement = SceneObject::Arrangement();
    stage.Orders.clear();
    // Noted after sorting, because `HoldsStill` visits the sorted lists and compares order by
    // order in that sequence.
    VisitOrders(stage, [&](int order) { stage.Orders.push_back(order); });
    return stage;
}

Stage Stage::Survey() {
    return Survey(Stage{});
}

std::vector<Canvas*> Stage::RootCanvasesNow() {
    std::vector<Canvas*> rootCanvases;
    for (const Ref<SceneObject>& root : Scene::Current().Roots()) {
        GatherCanvases(*root, rootCanvases);
    }
    SortByCamera(rootCanvases);
    return rootCanvases;
}

Canvas* CanvasOn(const SceneObject& object) {
    if (!object.HoldsCanvas()) {
        return nullptr;
    }
    for (const Ref<Component>& component : object.Components()) {
        // A destroyed canvas is passed over, so that one later in the list can still be found.
        if (Canvas* const canvas = component->AsCanvas(); canvas && !canvas->IsDestroyed()) {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace Quandrel::Engine
