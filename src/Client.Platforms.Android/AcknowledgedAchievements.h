#pragma once

#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Quandrel::Games::Vtx::Android {

/// What the games service has said it took during one sign-in, so that a report it already has need not go again: each
/// achievement's steps, and its unlock. A report that failed, or whose answer has yet to come, is not here and goes again.
/// The service may answer on any thread.
class AcknowledgedAchievements {
public:
    /// Steps that stand for an unlock, above any an incremental achievement reaches.
    static constexpr int Unlocked = std::numeric_limits<int>::max();

    bool Has(const std::string& id, int steps) const;
    void Add(const std::string& id, int steps);

private:
    mutable std::mutex mutex;
    std::unordered_map<std::string, int> stepsOf;
};

} // namespace Quandrel::Games::Vtx::Android
