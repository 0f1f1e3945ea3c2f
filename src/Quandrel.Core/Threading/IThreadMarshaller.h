#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

namespace Quandrel {

/// Calls its handlers regularly on one thread, which is how other threads get work done there.
class IThreadMarshaller : public virtual Object {
public:
    virtual void AddMarshall(Action handler) = 0;
    virtual void RemoveMarshall(const Action& handler) = 0;
};

/// A pool task that is handed to the marshaller's thread after it has run.
class IThreadMarshallable : public virtual Object {
public:
    virtual void Marshall() = 0;
};

} // namespace Quandrel
