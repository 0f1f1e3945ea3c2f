/*
 * Ends a scope once: the exchange in StartDisposing lets the first Dispose through, and a repeated
 * call returns before anything runs.
 */
#include "Quandrel.Core/Lifetime/Scope.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"

#include <utility>

namespace Quandrel {

Scope::Scope(std::string name) : name(std::move(name)) {}

void Scope::Dispose() {
    if (!state.StartDisposing()) {
        return;
    }
    Retire();

    if (!IsNullOrWhitespace(name)) {
        QdLog::Debug("Disposing: " + name);
    }
    state.End();
}

} // namespace Quandrel
