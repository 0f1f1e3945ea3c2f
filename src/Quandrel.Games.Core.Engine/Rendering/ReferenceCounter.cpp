#include "Quandrel.Games.Core.Engine/Rendering/ReferenceCounter.h"

#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games {

ReferenceCounter::ReferenceCounter(std::string name, IDisposable& resource)
    : logger(QdLog::GetForType<ReferenceCounter>()), name(std::move(name)), resource(resource) {
    if (logger != QdLog::Null()) {
        logger->Info("Creating for {name}",
                     {Arg::String("name", this->name), Arg::String("type", ShortNameOf(typeid(resource)))});
    }
}

void ReferenceCounter::Retain() {
    Trace("Retaining {name}");
    if (WarnIfDisposed("Retain")) {
        return;
    }
    ++usageCount;
}

void ReferenceCounter::Release() {
    Trace("Releasing {name}");
    if (WarnIfDisposed("Release")) {
        return;
    }
    if (--usageCount > 0) {
        return;
    }

    const Ref<IDisposable> keptAlive(&resource);
    isResourceDisposed = true;
    try {
        resource.Dispose();
    } catch (...) {
        QdLog::Error("Unable to Dispose of Resource: '" + name, std::current_exception());
        Args args = State();
        args.push_back(Arg::Exception(std::current_exception()));
        logger->Error("Releasing {name} errored", args);
    }
}

void ReferenceCounter::Dispose() {
    Trace("Disposing {name}");
    if (!std::exchange(isResourceDisposed, true)) {
        usageCount = 0;
        resource.Dispose();
    }
}

bool ReferenceCounter::WarnIfDisposed(std::string_view action) const {
    // Every control's material and texture is held and let go, so the warning is composed only when it is given.
    return isResourceDisposed &&
           QdDebug::TryAssert(false, "Attempting to " + std::string(action) + " a Disposed Resource: '" + name + "'");
}

void ReferenceCounter::Trace(std::string_view message) const {
    // Every control's material and texture is held and let go, so entries are composed only for a logger that keeps them.
    if (logger != QdLog::Null()) {
        logger->Info(message, State());
    }
}

Args ReferenceCounter::State() const {
    return {Arg::String("name", name), Arg::Int("usageCount", usageCount), Arg::Bool("isDisposed", isResourceDisposed)};
}

} // namespace Quandrel::Games
