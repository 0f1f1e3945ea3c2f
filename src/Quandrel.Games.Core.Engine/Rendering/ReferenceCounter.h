#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <string>
#include <string_view>

namespace Quandrel::Games {

/// Counts the holds on a resource, of which it is a field, and disposes it when the last one ends.
class ReferenceCounter {
public:
    ReferenceCounter(std::string name, IDisposable& resource);

    void Retain();
    void Release();
    /// Disposes the resource at once, whatever holds remain.
    void Dispose();

    bool IsResourceDisposed() const { return isResourceDisposed; }

private:
    /// Warns and answers true when the resource is already disposed.
    bool WarnIfDisposed(std::string_view action) const;
    void Trace(std::string_view message) const;
    Args State() const;

    Ref<IQdLogger> logger;
    std::string name;
    IDisposable& resource;
    int usageCount = 0;
    bool isResourceDisposed = false;
};

} // namespace Quandrel::Games
