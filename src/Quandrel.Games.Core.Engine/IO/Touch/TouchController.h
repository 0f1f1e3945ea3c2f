#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchDetector.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchInput.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchListener.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <vector>

namespace Quandrel::Games {

/// Follows the first finger over the world once a frame, and reports it to the touchables of the prop on which it began.
class TouchController final : public QdBase {
public:
    TouchController(Ref<ITouchInput> input, const Ref<IMessageBus>& messageBus, const Ref<IScope>& scope);

    // Each stays until it is removed or `scope` ends.
    void Add(const Ref<IScope>& scope, const Ref<ITouchDetector>& detector);
    void Add(const Ref<IScope>& scope, const Ref<ITouchable>& touchable);
    void Remove(const Ref<ITouchDetector>& detector) { std::erase(detectors, detector); }
    void Remove(const Ref<ITouchable>& touchable) { std::erase(touchables, touchable); }

private:
    struct TrackedTouch {
        Ref<ITouchDetector> Detector;
        Ref<IInstance> Instance;
        Ref<ITouchable> Touchable;
        Engine::Vector2 LastPos; ///< Where it began.
    };

    void OnFrameTick();
    void OnDispose() override;

    void Begin(Engine::Vector2 position);
    void Follow(Engine::Vector2 position, bool hasEnded);
    bool IsLive(const TrackedTouch& touch) const;

    std::vector<Ref<ITouchDetector>> detectors;
    Ref<ITouchInput> input;
    std::vector<Ref<ITouchable>> touchables;
    std::vector<TrackedTouch> trackedTouches;
};

using ITouchController = TouchController;

} // namespace Quandrel::Games
