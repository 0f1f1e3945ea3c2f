/*
 * Makes up a match: the player's side from the profile, an opponent to suit, and the rules that go
 * with the league. A request first clears the last match's remote context and starts telling the
 * game service, then builds and saves the match locally without waiting for an answer. The context
 * that arrives later is what match reporting looks for when play ends. Starting play is a separate
 * call, which saves the profile again.
 */
#include "Application/UseCases/MatchRequest.h"

#include "Application/Config/VtxConfig.h"
#include "Application/Services/GameService/IGameService.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/UseCases/OpponentMaker.h"
#include "Application/UseCases/ResultExtensions.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/PowerLevelRepo.h"
#include "Domain/Achievements/AchievementCalculator.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Domain/Events/SkinEvent.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/RandomNameGenerator.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Text/Enum.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

using Summary = UserRequestsMatchSummary;

ArenaId GetArenaId(CharacterId characterId) {
    // Each character has the arena of the same number.
    const auto own = static_cast<ArenaId>(characterId);
    // Casting a number to an enum does not check that it names a value, so a character without an
    // arena of its own gets the Coach arena.
    return IsDefined(own) ? own : ArenaId::Coach;
}

float GetP1ServeRating(int trophyCount, int trophyMax) {
    // The casts keep the division from dropping its fraction: 30 trophies of 120 give 0.25, and
    // 150 of 120 give 1.25, which is cut to 1. A maximum of zero gives the full rating and avoids
    // dividing by zero.
    return trophyMax == 0 ? 1 : std::clamp(static_cast<float>(trophyCount) / static_cast<float>(trophyMax), 0.0f, 1.0f);
}

Summary::Player1 GetPlayer1(const UserProfile& profile, const PrepareMatchSummary& match,
                            std::vector<ActiveAchievement> achievements, int serveRatingTrophyMax) {
    const InventoryCharacter& character = match.SelectedChar;
    const Summary::IPlayer player{
        .AvatarId = profile.SelectedAvatar(),
        .Character = character.Character(),
        .IsHuman = true,
        .LegendStatus = profile.LegendStatus(),
        .Level = match.Level,
        .Name = match.Name,
        .PowerLevel = character.PowerLevel().Number,
        .SkinId = character.SelectedSkinId(),
    };
    return {player,
            std::move(achievements),
            match.DailyChallenges,
            match.SeasonChallenges,
            character.Rank(),
            GetP1ServeRating(match.TotalTrophyCount, serveRatingTrophyMax)};
}

std::optional<Summary::ActiveSkinEventModel> GetActiveSkinEvent(const UserProfile& profile) {
    const auto& event = profile.SkinEvent().TryGetActive();
    // An event can be active yet not in progress; it is then left out of the match, just as if
    // there were none.
    if (!event || event->Status != SkinEventStatus::InProgress) {
        return std::nullopt;
    }
    return Summary::ActiveSkinEventModel{event->PointsCount, event->Id, event->Target};
}

std::optional<Summary::WelcomePartyModel> GetWelcomeParty(const UserProfile& profile) {
    // An absent party stays absent, as transform runs the function only on a value.
    return profile.WelcomeParty().TryGetActive().transform(
        [](const auto& party) { return Summary::WelcomePartyModel{party.PointsCount, party.Target}; });
}

/// In the pass after the one that makes up the match, which has enough to do without writing and sending the request.
Task<> TellGameServiceNextPass(Ref<IGameService> service, Ref<RemoteMatchContextStore> store) {
    co_await Task<>::Yield();
    // Only a successful answer fills the store. After a failure it stays empty, and the finished
    // match is then not reported.
    ThenOnSuccess(service->UserStartsMatch(),
                  [store](const UserStartsMatchResponse& response) { store->Store(response.MatchContext); });
}

} // namespace

UserRequestsMatchSummary UserRequestsMatch::Execute(std::optional<CharacterId> characterId) {
    StartRemoteMatch();

    const auto profile = Profile();
    const auto config = Config()->Matchmaking();
    const auto match = profile->PrepareMatch(characterId);
    auto achievements = Resolve<IAchievementCalculator>()->CalculateFor_MatchStart(*profile);
    const bool isFtue = match.IsFtueMatch;
    const BotType botType = GetBotType(isFtue);
    const OpponentMaker opponentMaker(*profile, botType, config, *Resolve<ILevelRepo>());
    // A first match carries neither the skin event nor, further down, the welcome party.
    const auto activeSkinEvent = isFtue ? std::nullopt : GetActiveSkinEvent(*profile);

    // The draws come in a fixed order, so that a seeded game makes up the same match each time.
    const Level& p2Level = opponentMaker.GetP2BotLevelFromUsersLeague();
    const Character& p2Character = opponentMaker.GetP2Character(*Resolve<ICharacterRepo>(), p2Level);
    // Recorded before the save below, so the chosen opponent is kept in the saved history.
    profile->History().UserRequestsMatch(p2Character.Id);
    std::string matchId = QdRandom::NewGuid();
    // A first match fixes the server at 2 and makes no draw; other matches draw 1 or 2.
    const int serverNum = isFtue ? 2 : QdRandom::Choose(1, 2);

    // Braced initializers are evaluated in the order written, so the opponent's details are
    // created after the server has been drawn. Moving that call above the earlier draws could
    // change what a seeded game makes up.
    const Summary summary{
        .ActiveSkinEvent = activeSkinEvent,
        .AllowArenaSwitch = !isFtue,
        .ArenaId = isFtue && config.FirstMatchCoachsArenaEnabled ? ArenaId::Coach : GetArenaId(match.SelectedChar.Id()),
        .BotType = botType,
        .FirstTo = Use<AppRequestsMatchFirstTo>()->Execute(),
        .GuidanceEnabled = botType != BotType::Pro,
        .MatchId = std::move(matchId),
        .P1 = GetPlayer1(*profile, match, std::move(achievements), config.ServeRatingTrophyMax),
        .P2 = opponentMaker.Create(p2Level, p2Character, *Resolve<IPowerLevelRepo>(), *Resolve<INameGenerator>()),
        .ServerNum = serverNum,
        .ShowMissionNotifications = !isFtue || config.FirstMatchMissionNotificationsEnabled,
        .WelcomeParty = isFtue ? std::nullopt : GetWelcomeParty(*profile),
    };

    // Keeps what PrepareMatch and the history entry changed on the profile.
    profile->Save();
    return summary;
}

void UserRequestsMatch::StartRemoteMatch() {
    const auto store = Resolve<RemoteMatchContextStore>();
    // Cleared at once, not when the answer comes, so that this match can never be reported with
    // the token of the one before.
    store->Clear();
    TellGameServiceNextPass(Resolve<IGameService>(), store).SurfaceErrors();
}

BotType UserRequestsMatch::GetBotType(bool isFtueMatch) {
    // Checked first, so the league has no say in the opponent type of a first match.
    if (isFtueMatch) {
        return BotType::Ftue;
    }
    return Use<IsProMatch>()->Execute() ? BotType::Pro : BotType::Junior;
}

int AppRequestsMatchFirstTo::Execute() {
    return Execute(Profile()->Level().LeagueGroup);
}

// Golden plays to 11, Pros to 9 and the remaining groups to 7, so a group added to the enum plays
// to 7 until it is given a case.
int AppRequestsMatchFirstTo::Execute(LeagueGroup leagueGroup) {
    switch (leagueGroup) {
    case LeagueGroup::Golden: return 11;
    case LeagueGroup::Pros: return 9;
    default: return 7;
    }
}

bool IsProMatch::Execute() {
    // Compares by the order in which the groups are declared, so reordering the enum or inserting
    // a group changes who counts as a pro.
    return Profile()->Level().LeagueGroup > LeagueGroup::Juniors;
}

void UserStartsMatch::Execute() {
    Profile()->StartMatch();
    // Saved straight away, so the started match is still on record if the game is closed during
    // play.
    Profile()->Save();
}

} // namespace Quandrel::Games::Vtx
