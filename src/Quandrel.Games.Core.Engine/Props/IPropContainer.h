#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Quandrel::Games {

class Prop;

/// Something that props can be put into. A child keeps its place in the world.
class IPropContainer : public virtual Object {
public:
    virtual void AddChild(Engine::SceneObject& child) = 0;
    void AddChild(const Ref<Prop>& child);

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

/// The container that leaves every prop where it is.
class NullPropContainer final : public IPropContainer {
public:
    static const Ref<NullPropContainer> Instance;

    void AddChild(Engine::SceneObject&) override {}
    using IPropContainer::AddChild;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }

private:
    bool enabled = false;
};

} // namespace Quandrel::Games
