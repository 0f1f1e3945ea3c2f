#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

/// A node of the scene tree: a name, a transform, children and components. The scene keeps it until it is destroyed.
class SceneObject final : public Object {
public:
    /// A new, active object on layer 0: the last child of `parent`, or a root of the current scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// Use `Create`, which also puts the object into the scene.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, each after a slash.
    std::string Path() const;

    Engine::Transform& Transform() { return transform; }
    const Engine::Transform& Transform() const { return transform; }

    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// It and all its ancestors are active, and none is destroyed.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Confines the graphics of the object and its descendants, and their hits, to its rectangle.
    bool Clips() const { return clips; }
    void SetClips(bool value) {
        clips = value;
        Touch();
    }

    /// Lets the pointer pass through the object and its descendants.
    bool IgnoresPointer() const { return ignoresPointer; }
    void SetIgnoresPointer(bool value) { ignoresPointer = value; }

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    /// Whether the object is `other` or lies below it.
    bool IsWithin(const SceneObject& other) const;
    /// Makes the object the last child of `newParent`, or a root. With `keepWorldPlace` it keeps its position, rotation,
    /// scale and size in the world; without, its local values.
    void SetParent(SceneObject* newParent, bool keepWorldPlace = false);

    /// Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    /// An index out of range makes it the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// Deactivates the object now; at the end of the frame it goes, with its components and descendants.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    /// How many objects of the run have ended, at the end of the frame that destroyed them or their ancestors; letting go of
    /// them in the frames after does not count.
    static std::uint64_t Finishings() { return finishings; }

    const std::vector<Ref<Component>>& Components() const { return components; }
    /// Whether a graphic, or a canvas, is among the components, counting a destroyed one until it leaves the list: lets the
    /// walks of every frame pass over the many objects that hold neither without asking each of their components.
    bool HoldsGraphics() const { return firstGraphic != nullptr; }
    bool HoldsCanvas() const { return canvasCount > 0; }
    /// The graphics among the components, in the same order and as long as they are in the list: the walks of every frame
    /// reach an object's graphics without reading its other components, which most objects with a graphic have.
    std::size_t GraphicCount() const { return firstGraphic ? 1 + (moreGraphics ? moreGraphics->size() : 0) : 0; }
    Graphic& GraphicAt(std::size_t index) const { return index == 0 ? *firstGraphic : *(*moreGraphics)[index - 1]; }

    /// Begins a new era of touches, and gives its number. A walk that takes what it found under an object in an earlier
    /// one again begins an era first, and asks `IsUntouchedSince` its number.
    static std::uint32_t BeginTouches() { return ++touches; }
    /// Whether nothing that changes what the object or one below it draws (their place, size, activity, children,
    /// graphics, canvases and meshes) has changed since the era began.
    bool IsUntouchedSince(std::uint32_t era) const { return touched < era; }
    /// Marks the object and its ancestors as touched in the current era. An object touched in it has ancestors touched in
    /// it, so that this stops at the first.
    void Touch() {
        for (SceneObject* object = this; object && object->touched != touches; object = object->parent) {
            object->touched = touches;
        }
    }

    /// Counts the rearrangements of the scene: an object that comes, goes, moves among the objects or is shown or hidden, and
    /// a graphic, canvas or camera that comes, goes, starts or stops running, or changes where it is drawn. What a survey of
    /// the stage found holds while the count stays where it was.
    static std::uint64_t Arrangement() { return arrangement; }
    static void Rearrange() { ++arrangement; }

    template <std::derived_from<Component> T, typename... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = Make<T>(std::forward<Args>(args)...);
        Attach(*component, Component::Kind::Of<T>());
        return component;
    }

    /// The first component that is a T, which may be an interface, and is not destroyed.
    template <typename T>
    T* GetComponent() const {
        for (const Ref<Component>& component : components) {
            if (T* const found = component->IsDestroyed() ? nullptr : component->template As<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// The nearest T on this object or above it, inactive ones included.
    template <typename T>
    T* GetComponentInAncestors() const {
        T* const own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInAncestors<T>();
    }

    /// One entry for each child, null where it has no T.
    template <typename T>
    std::vector<T*> GetComponentsInImmediateChildren() const {
        std::vector<T*> found;
        found.reserve(children.size());
        for (const Ref<SceneObject>& child : children) {
            found.push_back(child->GetComponent<T>());
        }
        return found;
    }

    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        T* const existing = GetComponent<T>();
        return existing ? Ref<T>(existing) : AddComponent<T>();
    }

    template <std::derived_from<Component> T>
    void DestroyComponent() {
        if (T* const component = GetComponent<T>()) {
            component->Component::Destroy();
        }
    }

private:
    friend class Component;
    friend class Scene;
    friend class Engine::Transform;

    std::vector<Ref<SceneObject>>& Siblings() const;
    void Attach(Component& component, Component::Kind& kind);
    void Detach(Component& component);
    void ForgetGraphic(const Graphic& graphic);
    void RefreshActivity();
    void RectangleChanged();
    /// At the end of the frame that destroyed it or an ancestor: ends its components and then its children's, front to
    /// back, so that nothing reaches any of them any more, and leaves its parent.
    void End();
    /// Takes the object out of its parent's children, or out of the roots.
    void Leave();
    /// Lets go of the components of an object that has ended, and hands its children to `rest`, to be let go of in turn.
    void FinishDestruction(std::vector<Ref<SceneObject>>& rest);

    static inline std::uint32_t touches = 1; ///< The current era; main thread only, as the scene is.
    static inline std::uint64_t finishings = 0;
    static inline std::uint64_t arrangement = 1; ///< From one, so that a stage that was never surveyed is behind it.

    // What teardown reads lies in the room the base leaves at its end, beside the object's header.
    bool destroyed = false;
    bool ended : 1 = false;
    /// While its components finish, which keeps them in its list until they all have.
    bool finishingComponents : 1 = false;
    /// The era of the last touch of its subtree; a new object is touched. Read by the walks over a canvas only where they
    /// would take a subtree as the last frame found it, and written by a touch, which stops at the first ancestor touched.
    std::uint32_t touched = touches;
    std::string name;
    [[no_unique_address]] Engine::Transform transform{*this}; ///< Lends the room at its end to the count after it.
    // What the walks of every frame read of each object lies together, from here to its flags, beside the matrix that ends
    // the transform.
    int canvasCount = 0;
    SceneObject* parent = nullptr; ///< A parent outlives the link: destruction detaches its children first.
    std::vector<Ref<SceneObject>> children;
    Graphic* firstGraphic = nullptr;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = true;
    bool clips = false;
    bool ignoresPointer = false;
    /// Those after the first, made for the few objects with more than one graphic.
    std::unique_ptr<std::vector<Graphic*>> moreGraphics;
    std::vector<Ref<Component>> components;
};

// The scene holds thousands of objects, and a torn-down screen frees hundreds in a frame: each byte more is paid for in
// every walk and every teardown, so a member added here finds room in the padding or takes the place of another.
static_assert(sizeof(SceneObject) <= 320);

} // namespace Quandrel::Engine
