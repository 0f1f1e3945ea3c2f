/*
 * Gives the 3D props a common parent object and keeps an enabled flag for them.
 */
#pragma once

#include "Quandrel.Games.Core.Engine/Props/IPropContainer.h"
#include "Quandrel.Games.Core.Engine/Screen/Layer.h"

namespace Quandrel::Games::Vtx {

/// The root of every 3D prop.
class World final : public Engine::Component, public IPropContainer {
public:
    static Ref<World> Create(Layer layer) {
        const auto object = Engine::SceneObject::Create("World");
        object->SetLayer(layer);
        return object->AddComponent<World>();
    }

    // The child keeps its place in the world when it is attached. The using-declaration below is
    // needed because this override would otherwise hide the base's other overloads.
    void AddChild(Engine::SceneObject& child) override { child.SetParent(&Owner(), true); }
    using IPropContainer::AddChild;

    bool Enabled() const override { return enabled; }
    // Only stores the flag, which is false at first; the scene object itself is not touched.
    void SetEnabled(bool value) override { enabled = value; }

private:
    bool enabled = false;
};

} // namespace Quandrel::Games::Vtx
