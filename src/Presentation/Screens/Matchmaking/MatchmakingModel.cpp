/*
 * Builds the data for the matchmaking screen: the player's card, rank and timing from the profile,
 * and later the opponent's card from the match summary. Player 1's banter is drawn when the model
 * is built, and BuildPlayer2 takes it back as the line to avoid.
 */
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"

#include "Application/StarLeague/LocalStarLeague.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"
#include "Presentation/Models/PlayerBadges.h"
#include "Presentation/Texts/T.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

namespace {

constexpr int MaxBanterRedraws = 50;

} // namespace

MatchmakingModel MatchmakingModelBuilder::Build(bool showBackButton, float timeToWait) const {
    const auto profile = Profile();
    const InventoryCharacter& character = profile->SelectedCharacter();

    return {.Player1 = {.AvatarId = profile->SelectedAvatar(),
                        .Badges = BuildBadges(),
                        .Banter = GetBanterText(character.Id()),
                        .CharacterId = character.Id(),
                        .Name = profile->Name(),
                        .PowerLevel = character.PowerLevel().Number,
                        .SkinId = character.SelectedSkinId()},
            .Rank = Map::RankModel(character),
            .ShowBackButton = showBackButton,
            .TimeToWait = timeToWait};
}

BadgesModel MatchmakingModelBuilder::BuildBadges() const {
    return BadgesOf(*Profile(), Resolve<LocalStarLeague>()->Profile());
}

MatchmakingModel::Player MatchmakingModelBuilder::BuildPlayer2(const UserRequestsMatchSummary::Player2& p2,
                                                               const std::optional<Text>& p1Banter) {
    auto banter = GetBanterText(p2.Character.Id);
    // Up to 50 redraws follow the first draw; if they bring nothing else, the repeated line is
    // kept. Two empty banters compare equal as well, so the loop then runs to its limit and the
    // result stays empty.
    for (int redraws = 0; banter == p1Banter && redraws < MaxBanterRedraws; ++redraws) {
        banter = GetBanterText(p2.Character.Id);
    }

    MatchmakingModel::Player player = BuildPlayer2WithoutBanter(p2);
    player.Banter = std::move(banter);
    return player;
}

// Draws nothing at random, so it can be called ahead of BuildPlayer2 for the same summary and
// gives the same card apart from the banter. The star badge is a default one, not taken from the
// summary.
MatchmakingModel::Player MatchmakingModelBuilder::BuildPlayer2WithoutBanter(const UserRequestsMatchSummary::Player2& p2) {
    return {.AvatarId = p2.AvatarId,
            .Badges = {.LevelCircle = LevelCircleModel{p2.Level.LeagueGroup, p2.Level.Number},
                       .LegendStatus = p2.LegendStatus,
                       .StarBadge = StarBadgeModel{}},
            .CharacterId = p2.Character.Id,
            .Name = p2.Name,
            .PowerLevel = p2.PowerLevel,
            .SkinId = p2.SkinId};
}

std::optional<Text> MatchmakingModelBuilder::GetBanterText(CharacterId characterId) {
    auto banter = Texts().TryGetRandom(T::meta_characters_banter_matchmaking_RegexPattern(characterId));
    if (!banter) {
        // A missing banter is no failure: the card keeps the empty optional, and the view puts
        // Text::Empty in its place.
        QdLog::Debug(Format("Unable to find character banter for {0}.", EnumName(characterId)));
    }
    return banter;
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
