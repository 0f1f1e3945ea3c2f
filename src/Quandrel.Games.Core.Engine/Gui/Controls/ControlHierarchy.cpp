/*
 * Lifts a scene object into another parent and later puts it back, holding both ends weakly, so
 * that a restorer keeps neither alive and restoring does nothing once either is gone.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/ControlHierarchy.h"

namespace Quandrel::Games {

using Engine::SceneObject;

Ref<HierarchyRestorer> HierarchyRestorer::Surface(SceneObject& object, SceneObject& newParent) {
    // Parent and index are read before SetParent, which replaces both.
    auto restorer = Make<HierarchyRestorer>(&object, object.Parent(), object.SiblingIndex());
    object.SetParent(&newParent, true);
    return restorer;
}

HierarchyRestorer::HierarchyRestorer(Ref<SceneObject> object, Ref<SceneObject> originalParent, int originalSiblingIndex)
    : object(object), originalParent(originalParent), originalSiblingIndex(originalSiblingIndex) {}

Ref<SceneObject> HierarchyRestorer::TryGetOriginalParent() const {
    const Ref<SceneObject> parent = originalParent.Lock();
    return parent && parent->IsActiveInHierarchy() ? parent : nullptr;
}

void HierarchyRestorer::Restore(std::optional<int> siblingIndex) {
    const Ref<SceneObject> lifted = object.Lock();
    const Ref<SceneObject> parent = TryGetOriginalParent();
    // An inactive parent counts as gone, so the object then stays where it was lifted to.
    if (!lifted || lifted->IsDestroyed() || !parent) {
        return;
    }

    lifted->SetParent(parent.Get(), true);
    if (siblingIndex) {
        lifted->SetSiblingIndex(*siblingIndex);
    } else {
        lifted->SetAsLastSibling();
    }
}

// Each lift replaces the restorer, so only the latest one can be undone.
void SurfaceTarget::SurfaceInto(SceneObject& newParent) {
    if (const Ref<SceneObject> target = object.Lock()) {
        restorer = HierarchyRestorer::Surface(*target, newParent);
    }
}

} // namespace Quandrel::Games
