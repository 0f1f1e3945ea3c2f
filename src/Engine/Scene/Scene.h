#pragma once

#include "Engine/Scene/RoutineRunner.h"
#include "Engine/Scene/SceneObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Quandrel::Engine {

/// The tree of all scene objects, with the passes that bring it to life. There is one at a time; the runtime owns it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Throws when no runtime exists.
    static Scene& Current();

    const std::vector<Ref<SceneObject>>& Roots() const { return roots; }

    std::int64_t FrameCount() const { return frameCount; }
    /// The length of the present frame in seconds.
    float DeltaTime() const { return deltaTime; }
    /// The sum of all frame lengths in seconds.
    double Time() const { return time; }

    void BeginFrame(float frameDeltaTime);
    void RunPhase(FramePhase phase, float phaseDeltaTime);
    void RunRoutines() { routines.Step(frameCount); }
    /// Ends what has been destroyed, and what that destroys in turn: it leaves the tree, and whatever it or its descendants
    /// listened to or held, their scopes, handlers and routines, lets go of them. Then lets go of the components and children
    /// of objects that have ended, in this frame or earlier ones, as many as `mostLetGo` less those that it ended, unless
    /// the frame before let go of none for what it ended: a torn-down screen is thousands of them, which the frames after its
    /// own share. Gives how many it let go of.
    std::size_t FinishDestruction(std::size_t mostLetGo = std::numeric_limits<std::size_t>::max());
    /// Destroys every object at once.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    std::vector<Ref<SceneObject>> roots;
    std::array<std::vector<Ref<Component>>, 4> listeners; ///< By phase.
    RoutineRunner routines;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Ended, out of the tree, and yet to let go of their components and children; the last is next.
    std::vector<Ref<SceneObject>> ended;
    /// Whether the last frame ended so much that it let go of none of those waiting.
    bool letGoPutOff = false;
    std::int64_t frameCount = 0;
    float deltaTime = 0;
    double time = 0;
};

} // namespace Quandrel::Engine
