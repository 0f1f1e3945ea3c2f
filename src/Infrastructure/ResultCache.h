#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Time/Clock.h"

#include <any>
#include <map>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Remembers the outcomes of operations for a while. One key holds results of one type. Main thread only.
class ResultCache final : public Object {
public:
    /// Lifetimes count from the start of the call, and a failure without one is not kept. Calls that overlap each execute.
    template <class T>
    Task<Result<T>> GetOrExecute(std::string key, TimeSpan successTtl, Callback<Task<Result<T>>()> execute,
                                 std::optional<TimeSpan> failureTtl = std::nullopt) {
        const DateTime now = UtcClock::Now();
        if (const auto entry = cache.find(key); entry != cache.end() && entry->second.Expiry > now) {
            co_return std::any_cast<Result<T>>(entry->second.Value);
        }

        Result<T> result = co_await execute();
        if (const std::optional<TimeSpan> ttl = result.IsSuccess() ? successTtl : failureTtl) {
            cache.insert_or_assign(key, CacheEntry{now + *ttl, result});
        }
        co_return result;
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
