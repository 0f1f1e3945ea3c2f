#include "Client.Platforms.Android/AcknowledgedAchievements.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Android {

bool AcknowledgedAchievements::Has(const std::string& id, int steps) const {
    const std::lock_guard lock(mutex);
    const auto found = stepsOf.find(id);
    return found != stepsOf.end() && found->second >= steps;
}

void AcknowledgedAchievements::Add(const std::string& id, int steps) {
    const std::lock_guard lock(mutex);
    int& taken = stepsOf[id];
    taken = std::max(taken, steps);
}

} // namespace Quandrel::Games::Vtx::Android
