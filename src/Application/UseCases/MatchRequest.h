#pragma once

#include "Application/UseCases/Summaries/BotType.h"
#include "Application/UseCases/Summaries/UserRequestsMatchSummary.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/Level.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// Prepares the profile for a match, makes up its opponent, and tells the game service in the next pass without waiting for it.
class UserRequestsMatch : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// With the selected character, unless another is named.
    UserRequestsMatchSummary Execute(std::optional<CharacterId> characterId = std::nullopt);

private:
    void StartRemoteMatch();
    BotType GetBotType(bool isFtueMatch);
};

/// The points needed to win a match.
class AppRequestsMatchFirstTo : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    int Execute();
    int Execute(LeagueGroup leagueGroup);
};

class IsProMatch : public IRule {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
};

/// Records that play has begun, so that leaving the match now counts against the player.
class UserStartsMatch : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
