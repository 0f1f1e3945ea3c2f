/*
 * Offers touch reports as events to subscribe to. The controller calls the `Touch...` methods, and
 * these raise the events. Moves, rests and ends each have a general event and a pair split by
 * whether the finger is over the prop; a start has one event, since it happens on the prop.
 */
#pragma once

#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchInfo.h"
#include "Quandrel.Games.Core/Events/Event.h"

namespace Quandrel::Games {

/// Raises events for the touches that begin on its scene object's prop.
class TouchListener final : public QdBehaviour {
public:
    /// Asked only when a touch begins.
    bool TouchEnabled = true;

    // Looked up at each call. The controller compares it with the prop that was hit to choose the
    // listeners.
    IInstance* Instance() const { return Owner().GetComponent<IInstance>(); }

    IEvent<TouchInfo>& Started() { return started; }
    IEvent<TouchInfo>& Moved() { return moved.Anywhere; }
    IEvent<TouchInfo>& MovedInside() { return moved.Inside; }
    IEvent<TouchInfo>& MovedOutside() { return moved.Outside; }
    IEvent<TouchInfo>& Stationary() { return stationary.Anywhere; }
    IEvent<TouchInfo>& StationaryInside() { return stationary.Inside; }
    IEvent<TouchInfo>& StationaryOutside() { return stationary.Outside; }
    IEvent<TouchInfo>& Ended() { return ended.Anywhere; }
    IEvent<TouchInfo>& EndedInside() { return ended.Inside; }
    IEvent<TouchInfo>& EndedOutside() { return ended.Outside; }

    // The controller's reports; `isInside` tells whether the finger is still over the prop.
    void TouchStarted(const TouchInfo& info) const { started.Invoke(info); }
    // Raises `Moved` first and then either `MovedInside` or `MovedOutside`, so a handler on both
    // `Moved` and `MovedInside` runs twice for one report.
    void TouchMoved(const TouchInfo& info, bool isInside) const { moved.Raise(info, isInside); }
    void TouchStationary(const TouchInfo& info, bool isInside) const { stationary.Raise(info, isInside); }
    // A release away from the prop still arrives, as `Ended` and `EndedOutside`.
    void TouchEnded(const TouchInfo& info, bool isInside) const { ended.Raise(info, isInside); }

private:
    struct PlacedEvents {
        explicit PlacedEvents(IScope* owner) : Anywhere(owner), Inside(owner), Outside(owner) {}

        void Raise(const TouchInfo& info, bool isInside) const;

        Event<TouchInfo> Anywhere;
        Event<TouchInfo> Inside;
        Event<TouchInfo> Outside;
    };

    void OnAttach() override;

    Event<TouchInfo> started{this};
    PlacedEvents moved{this};
    PlacedEvents stationary{this};
    PlacedEvents ended{this};
};

using ITouchable = TouchListener;

} // namespace Quandrel::Games
