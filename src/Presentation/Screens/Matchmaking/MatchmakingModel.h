#pragma once

#include "Application/UseCases/Summaries/UserRequestsMatchSummary.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/BadgesModel.h"
#include "Presentation/Models/MeterModels.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

/// What the matchmaking screen shows before an opponent is found.
struct MatchmakingModel {
    /// The card of one of the two players.
    struct Player {
        Vtx::AvatarId AvatarId{};
        BadgesModel Badges;
        std::optional<Text> Banter;
        Vtx::CharacterId CharacterId{};
        std::string Name;
        int PowerLevel = 0;
        Vtx::SkinId SkinId{};
    };

    Player Player1;
    RankModel Rank;
    bool ShowBackButton = false;
    float TimeToWait = 0; ///< Seconds for which the carousel spins.
};

/// Makes the way into a match, and the card of the opponent found there.
class MatchmakingModelBuilder final : public ModelBuilder {
public:
    MatchmakingModel Build() const { return Build(true, 1.5f); }
    /// Until the first win there is no way back, and the search is shorter.
    MatchmakingModel BuildForOnboarding() const { return Build(false, 1); }
    /// The opponent tries not to repeat what the player says.
    static MatchmakingModel::Player BuildPlayer2(const UserRequestsMatchSummary::Player2& p2,
                                                 const std::optional<Text>& p1Banter);
    /// As `BuildPlayer2`, but without the banter, which is drawn from the game's numbers as the opponent is revealed.
    static MatchmakingModel::Player BuildPlayer2WithoutBanter(const UserRequestsMatchSummary::Player2& p2);

private:
    MatchmakingModel Build(bool showBackButton, float timeToWait) const;
    BadgesModel BuildBadges() const;
    static std::optional<Text> GetBanterText(CharacterId characterId);
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
