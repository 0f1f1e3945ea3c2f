#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

// The loops over children and components go by index or over a copy: the hooks they call may change the tree.

namespace {

constexpr std::size_t CacheLineBytes = 64;

/// Asks for all of each object, or its first `bytes`: ending an object reads its children and components, which lie at the
/// far end of it, and a component's scope lies a line or two into it. Asked for before the first is ended, the misses of
/// siblings overlap rather than come one after another, each as its turn comes.
template <class T>
void PrefetchWhole(const std::vector<Ref<T>>& objects, std::size_t bytes) {
    for (const Ref<T>& object : objects) {
        const auto* const start = reinterpret_cast<const std::byte*>(object.Get());
        for (std::size_t offset = 0; offset < bytes; offset += CacheLineBytes) {
            __builtin_prefetch(start + offset);
        }
    }
}

/// Asks for the memory of each object's first line and of its counts before they are walked. The objects of a torn-down
/// scene have long left the caches, and the locked instruction that keeps each one alive meanwhile waits for its miss before the
/// next can start; asked for together, the misses of siblings overlap.
template <class T>
void Prefetch(const std::vector<Ref<T>>& objects) {
    PrefetchWhole(objects, 1);
    for (const Ref<T>& object : objects) {
        __builtin_prefetch(&object->ReferenceCounts());
    }
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    Ref<SceneObject> object = Make<SceneObject>(std::move(name));
    Scene::Current().roots.push_back(object);
    Rearrange();
    object->SetParent(parent);
    return object;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return (parent ? parent->Path() : std::string()) + '/' + name;
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlace) {
    if (newParent == parent || ended) {
        return;
    }
    if (newParent && newParent->IsWithin(*this)) {
        throw std::invalid_argument("Unable to make '" + name + "' a child of itself.");
    }
    if (newParent && newParent->ended) {
        Destroy(); // It shares the fate of the children that came in time.
        return;
    }

    const Ref<SceneObject> self(this);
    const std::optional pose = keepWorldPlace ? std::optional(transform.Pose()) : std::nullopt;

    // Both parents draw other children now; the object may have been touched in this era below the old one.
    if (parent) {
        parent->Touch();
    }
    std::erase(Siblings(), self);
    parent = newParent;
    Siblings().push_back(self);
    if (parent) {
        parent->Touch();
    }
    Touch();
    Rearrange();

    if (pose) {
        transform.SetPose(*pose);
    } else {
        transform.LayOut();
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    if (ended) {
        return 0;
    }

    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<SceneObject>::Get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (ended) {
        return;
    }

    const Ref<SceneObject> self(this);
    if (parent) {
        parent->Touch();
    }
    auto& siblings = Siblings();
    std::erase(siblings, self);
    siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(), self);
    Rearrange();
}

void SceneObject::Destroy() {
    if (std::exchange(destroyed, true)) {
        return;
    }

    Scene::Current().doomedObjects.emplace_back(this);
    RefreshActivity();
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::Current().roots;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

void SceneObject::Attach(Component& component, Component::Kind& kind) {
    component.owner = this;
    component.kind = &kind;
    // Most objects hold two to four components: room for four at the first spares the growth by one and by two.
    if (components.capacity() == 0) {
        components.reserve(4);
    }
    components.emplace_back(&component);
    Graphic* const graphic = component.AsGraphic();
    Canvas* const canvas = component.AsCanvas();
    component.draws = graphic != nullptr || canvas != nullptr;
    component.staged = component.draws || component.AsCamera() != nullptr;
    if (component.Draws()) {
        Touch();
    }
    if (component.IsStaged()) {
        Rearrange();
    }
    if (graphic && firstGraphic) {
        if (!moreGraphics) {
            moreGraphics = std::make_unique<std::vector<Graphic*>>();
        }
        moreGraphics->push_back(graphic);
    } else if (graphic) {
        firstGraphic = graphic;
    }
    canvasCount += canvas ? 1 : 0;
    component.OnAttach();
    component.RefreshRunning();

    if (ended) {
        component.Destroy();
    }
}

void SceneObject::Detach(Component& component) {
    // An object whose components are finishing lets them all go at once when they have.
    if (finishingComponents || std::erase(components, &component) == 0) {
        return;
    }
    if (component.IsStaged()) {
        Rearrange();
    }
    if (component.Draws()) {
        Touch();
        if (const Graphic* const graphic = component.AsGraphic()) {
            ForgetGraphic(*graphic);
        }
        canvasCount -= component.AsCanvas() ? 1 : 0;
    }
}

void SceneObject::ForgetGraphic(const Graphic& graphic) {
    if (&graphic != firstGraphic) {
        if (moreGraphics) {
            std::erase(*moreGraphics, &graphic);
        }
    } else if (!moreGraphics || moreGraphics->empty()) {
        firstGraphic = nullptr;
    } else {
        firstGraphic = moreGraphics->front();
        moreGraphics->erase(moreGraphics->begin());
    }
}

void SceneObject::RefreshActivity() {
    const bool nowActive = active && !destroyed && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, nowActive) == nowActive) {
        return;
    }
    Touch();
    Rearrange();

    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!activeInHierarchy) {
            components[i]->StopAllRoutines();
        }
        components[i]->RefreshRunning();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActivity();
    }
}

void SceneObject::RectangleChanged() {
    Touch();
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->OnRectangleChanged();
    }
}

void SceneObject::End() {
    if (ended) {
        return;
    }
    ended = true;
    destroyed = true;
    ++finishings;

    PrefetchWhole(children, sizeof(SceneObject));
    PrefetchWhole(components, 2 * CacheLineBytes);
    // Front to back, by place: a hook may still move a later child elsewhere, which then stays.
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->End();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->End();
    }
}

void SceneObject::Leave() {
    if (parent) {
        parent->Touch();
    }
    Rearrange();
    std::erase_if(Siblings(), [this](const Ref<SceneObject>& sibling) { return sibling.Get() == this; });
    parent = nullptr;
}

void SceneObject::FinishDestruction(std::vector<Ref<SceneObject>>& rest) {
    Prefetch(components);
    // The components stay in the list, which holds them, until all have finished, and then go at once, so that none leaves
    // one by one; the list's room goes with the object, whose freeing is put off like the rest of a torn-down scene's.
    finishingComponents = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->FinishDestruction();
    }
    finishingComponents = false;
    components.clear();
    firstGraphic = nullptr;
    if (moreGraphics) {
        moreGraphics->clear();
    }
    canvasCount = 0;

    // The first child is handed over last, for a caller that takes the last first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->parent = nullptr;
        rest.push_back(std::move(*child));
    }
    children.clear();
}

} // namespace Quandrel::Engine
