/*
 * Registers the listener for touches and spreads each placed report over two events.
 */
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchListener.h"

#include "Quandrel.Games.Core.Engine/IO/Touch/TouchController.h"

namespace Quandrel::Games {

void TouchListener::PlacedEvents::Raise(const TouchInfo& info, bool isInside) const {
    Anywhere.Invoke(info);
    (isInside ? Inside : Outside).Invoke(info);
}

void TouchListener::OnAttach() {
    // The listener is its own scope here, so its registration ends with it.
    ResolveService<ITouchController>()->Add(this, Ref(this));
}

} // namespace Quandrel::Games
