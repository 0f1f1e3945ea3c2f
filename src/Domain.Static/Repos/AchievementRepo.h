#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Achievement.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// Looks up the achievements.
class AchievementRepo : public Repo<Achievement> {
public:
    explicit AchievementRepo(std::span<const Achievement> rows = AchievementData::All()) : Repo(rows) {}

    const Achievement& Item(std::string_view id) const;
    /// Throws for a season whose start is no achievement.
    const Achievement& GetForSeason(int seasonNum) const;
    const Achievement* TryGet(std::string_view id) const;
    const Achievement* TryGetByKey(std::string_view key) const;
};

using IAchievementRepo = AchievementRepo;

} // namespace Quandrel::Games::Vtx
