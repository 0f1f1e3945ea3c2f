#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Time/Clock.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Remembers the outcomes of operations for a while. One key holds results of one type. Main thread only.
class ResultCache final : public Object {
public:
    /// What is kept is handed out as it is kept, shared and read-only: a call that finds it copies nothing.
    template <class T>
    using Kept = Result<std::shared_ptr<const T>>;

    /// Lifetimes count from the start of the call, and a failure without one is not kept. Calls that overlap each execute.
    template <class T>
    Task<Kept<T>> GetOrExecute(std::string key, TimeSpan successTtl, Callback<Task<Result<T>>()> execute,
                               std::optional<TimeSpan> failureTtl = std::nullopt) {
        const DateTime now = UtcClock::Now();
        if (const auto entry = cache.find(key); entry != cache.end() && entry->second.Expiry > now) {
            co_return std::any_cast<const Kept<T>&>(entry->second.Value);
        }

        Result<T> result = co_await execute();
        Kept<T> kept =
            result.IsSuccess() ? Kept<T>(std::make_shared<const T>(std::move(result.Value()))) : Kept<T>(result.Error());
        if (const std::optional<TimeSpan> ttl = result.IsSuccess() ? successTtl : failureTtl) {
            cache.insert_or_assign(key, CacheEntry{now + *ttl, kept});
        }
        co_return kept;
    }

    void Expire(const std::string& key) { cache.erase(key); }
    void FlushAll() { cache.clear(); }

private:
    struct CacheEntry {
        DateTime Expiry;
        std::any Value;
    };

    std::map<std::string, CacheEntry> cache;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
