#pragma once

#include "Common.Contracts/StarLeagueDtos.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// A computer player of the league. All about it follows from its number and the time, so nothing is stored.
class Rival {
public:
    static const std::vector<Rival>& All();

    std::string UserId() const;

    /// Grows in sessions through the week, and stays once the week is over.
    int PointsIn(int competitionId, DateTime now) const;

    /// The public card, given the record that its results add up to.
    Contracts::SocialProfileDto Card(Contracts::StarLeagueProfileDto record, int firstCompetitionId, DateTime now) const;

private:
    enum class Trait { Standing, Form, Habit, Phase, Level, Avatar, Favourite, Vip, Badges, Streak, Joined };

    Rival(int number, std::string_view name);

    /// From 0 up to 1, and always the same for the same arguments.
    double Draw(Trait trait, int occasion = 0) const;
    int Pick(Trait trait, int count, int occasion = 0) const;

    DateTime LastSession(DateTime now) const;
    int SeasonBadges() const;

    int number;
    std::string_view name;
    double keenness; ///< From 0 to 1; few are near the top
};

} // namespace Quandrel::Games::Vtx::Desktop
