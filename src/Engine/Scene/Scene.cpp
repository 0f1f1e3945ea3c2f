#include "Engine/Scene/Scene.h"

#include "Engine/Platform/Console.h"

#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

namespace {

Scene* current = nullptr;

} // namespace

Scene::Scene() {
    if (current) {
        throw std::logic_error("Unable to start a second engine runtime.");
    }
    current = this;
    // What was surveyed of another scene holds nothing of this one.
    SceneObject::Rearrange();
}

Scene::~Scene() {
    Clear();
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) {
        throw std::logic_error("Unable to use the scene without an engine runtime.");
    }
    return *current;
}

void Scene::BeginFrame(float frameDeltaTime) {
    ++frameCount;
    deltaTime = frameDeltaTime;
    time += frameDeltaTime;
}

void Scene::RunPhase(FramePhase phase, float phaseDeltaTime) {
    // Whoever starts listening during the pass waits for the next one.
    const auto& components = listeners[std::to_underlying(phase)];
    const std::size_t count = components.size();

    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components[i];
        if (component.IsRunning()) {
            Console::Guard([&] { component.RunPhase(phase, phaseDeltaTime); });
        }
    }
}

std::size_t Scene::FinishDestruction(std::size_t mostLetGo) {
    // Ending an object costs about as much as letting go of one, so those ended count against the room: the frame that ends
    // a screen lets go of none of it. But never two frames in a row, or a screen that ends many objects in every frame would
    // hold all that it ended for as long as it shows.
    const std::uint64_t endedBefore = SceneObject::Finishings();
    const bool endingTakesRoom = !letGoPutOff;
    std::size_t letGo = 0;
    const auto hasRoom = [&] {
        const std::uint64_t endedNow = endingTakesRoom ? SceneObject::Finishings() - endedBefore : 0;
        return letGo + endedNow < mostLetGo;
    };
    // Each step can give the others more to do: a drained object disposes controls, a destroyed control retires its scope.
    do {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            component->FinishDestruction();
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            // One that ended with an ancestor goes with it.
            if (!object->ended) {
                object->End();
                object->Leave();
                ended.push_back(object);
            }
        }
        for (; hasRoom() && !ended.empty(); ++letGo) {
            const Ref<SceneObject> next = std::move(ended.back());
            ended.pop_back();
            next->FinishDestruction(ended);
        }
        for (auto& components : listeners) {
            std::erase_if(components, [](const Ref<Component>& component) { return component->IsDestroyed(); });
        }
        routines.Sweep();
        Object::Drain();
    } while (!doomedComponents.empty() || !doomedObjects.empty() || (hasRoom() && !ended.empty()));
    letGoPutOff = letGo == 0 && !ended.empty();
    return letGo;
}

void Scene::Clear() {
    do {
        for (const Ref<SceneObject>& root : std::vector(roots)) {
            root->Destroy();
        }
        FinishDestruction();
    } while (!roots.empty());
}

} // namespace Quandrel::Engine
