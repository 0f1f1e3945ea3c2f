#pragma once

#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quandrel::Games {

/// Something that controls can be created in.
class IControlContainer : public virtual Object {
public:
    virtual void AddChild(Engine::SceneObject& child, bool worldPositionStays) = 0;
};

/// Leaves what is added to it without a parent.
class NullControlContainer final : public IControlContainer {
public:
    static Ref<IControlContainer> Instance() { return Make<NullControlContainer>(); }

    void AddChild(Engine::SceneObject&, bool) override {}
};

/// Puts a lifted object back under its parent without moving it on screen, unless that parent is gone or switched off.
class IHierarchyRestorer : public virtual Object {
public:
    virtual void RestoreSetting_AsFirstSibling() = 0;
    virtual void RestoreSetting_AsLastSibling() = 0;
    virtual void RestoreSetting_OriginalSiblingIndex() = 0;
};

/// Something that can be lifted into another parent, to show above a modal layer for instance.
class ISurfaceable : public virtual Object {
public:
    virtual void SurfaceInto(Engine::SceneObject& newParent) = 0;
};

/// Remembers where an object was.
class HierarchyRestorer final : public IHierarchyRestorer {
public:
    /// Moves the object under `newParent`, keeping its place on screen.
    static Ref<HierarchyRestorer> Surface(Engine::SceneObject& object, Engine::SceneObject& newParent);

    HierarchyRestorer(Ref<Engine::SceneObject> object, Ref<Engine::SceneObject> originalParent, int originalSiblingIndex);

    Ref<Engine::SceneObject> OriginalParent() const { return originalParent.Lock(); }
    int OriginalSiblingIndex() const { return originalSiblingIndex; }

    /// Null unless it is still active.
    Ref<Engine::SceneObject> TryGetOriginalParent() const;

    void RestoreSetting_AsFirstSibling() override { Restore(0); }
    void RestoreSetting_AsLastSibling() override { Restore(std::nullopt); }
    void RestoreSetting_OriginalSiblingIndex() override { Restore(originalSiblingIndex); }

private:
    void Restore(std::optional<int> siblingIndex);

    Weak<Engine::SceneObject> object;
    Weak<Engine::SceneObject> originalParent;
    int originalSiblingIndex;
};

/// Lets any scene object be lifted and put back.
class SurfaceTarget final : public ISurfaceable, public IHierarchyRestorer {
public:
    explicit SurfaceTarget(Engine::SceneObject& object) : object(&object) {}

    void SurfaceInto(Engine::SceneObject& newParent) override;

    void RestoreSetting_AsFirstSibling() override { restorer->RestoreSetting_AsFirstSibling(); }
    void RestoreSetting_AsLastSibling() override { restorer->RestoreSetting_AsLastSibling(); }
    void RestoreSetting_OriginalSiblingIndex() override { restorer->RestoreSetting_OriginalSiblingIndex(); }

private:
    Weak<Engine::SceneObject> object;
    Ref<HierarchyRestorer> restorer = Make<HierarchyRestorer>(nullptr, nullptr, 0); ///< At first it has nothing to restore.
};

} // namespace Quandrel::Games
