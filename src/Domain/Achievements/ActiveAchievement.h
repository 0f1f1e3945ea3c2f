#pragma once

#include "Domain.Static/Models/Achievement.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// An achievement with the player's progress towards it, which may exceed the target.
struct ActiveAchievement : Achievement {
    int Progress = 0;

    static ActiveAchievement Create_Standard(const Achievement& achievement, bool isComplete) {
        return {achievement, isComplete ? achievement.Target : 0};
    }

    static ActiveAchievement Create_Incremental(const Achievement& achievement, int progress) { return {achievement, progress}; }

    bool IsComplete() const { return Progress >= Target; }

    /// Counts one more; true when that has reached the target.
    bool AddProgress() {
        Progress = SaturatingAdd(Progress, 1);
        return IsComplete();
    }

    std::string ToString() const {
        const float percent = Target == 0 ? 0 : 100 * static_cast<float>(Progress) / static_cast<float>(Target);
        return fmt::format("Achievement: {} ({}/{} {:.0f}%)", Id, Progress, Target, percent);
    }
};

/// The result of evaluating every achievement, each list in table order.
struct ActiveAchievements {
    std::vector<ActiveAchievement> Complete;
    std::vector<ActiveAchievement> Incomplete;
};

} // namespace Quandrel::Games::Vtx
