/*
 * Turns a request for a match into the model that the match is set up from. The configuration is
 * fetched first because both players are built with it, then the match settings, player 1's
 * challenges and any running events are copied over. Optional events that are absent leave their
 * fields at the defaults.
 */
#include "Presentation/Game/MatchModel.h"

#include "Application/UseCases/Summaries/UserRequestsMatchSummary.h"
#include "Game/CharacterFactory.h"

namespace Quandrel::Games::Vtx {

namespace {

Game::Player CreatePlayer(const UserRequestsMatchSummary& summary, int number, const Game::MatchConfig& config) {
    const UserRequestsMatchSummary::IPlayer& source = number == 1 ? summary.P1 : summary.P2;
    // Made before the player, because the character works out its own exhaustion threshold from
    // the configured one.
    const Game::Character character = Game::CharacterFactory::Create(source.PowerLevel, source.Character);

    Game::Player player{.Name = source.Name,
                        .Number = number,
                        .AvatarId = source.AvatarId,
                        .Character = character,
                        .SkinId = source.SkinId,
                        .ExhaustionThreshold = character.ExhaustionThreshold(config.ExhaustionThreshold),
                        .Kind = Game::BotPlayer{.Rating = source.Rating}};
    // Each player starts as a bot with a rating, and a human's details replace that whole. Rank is
    // known for player 1 only, so a human player 2 gets 0.
    if (source.IsHuman) {
        player.Kind = Game::HumanPlayer{.LevelNum = source.Level.Number,
                                        .LeagueGroup = source.Level.LeagueGroup,
                                        .RankNum = number == 1 ? summary.P1.Rank.Number : 0,
                                        .ServeRating = summary.P1.ServeRating};
    }
    return player;
}

} // namespace

MatchModel MatchModelBuilder::Build(const UserRequestsMatchSummary& summary) const {
    MatchModel model;
    model.Config = Resolve<Game::MatchConfigProvider>()->Get();

    model.Player1 = CreatePlayer(summary, 1, model.Config);
    model.Player2 = CreatePlayer(summary, 2, model.Config);
    // Anything but 1 counts as player 2, so the model never holds a server number outside 1 and 2.
    model.ServerNum = summary.ServerNum == 1 ? 1 : 2;
    model.FirstTo = summary.FirstTo;
    model.BotType = summary.BotType;
    model.ArenaId = useCoachsArena ? ArenaId::Coach : summary.ArenaId;
    // Tells that the coach's arena was forced, even if the summary had asked for that same arena.
    model.ArenaChanged = useCoachsArena;
    model.GuidanceEnabled = summary.GuidanceEnabled;
    model.ShowMissionNotifications = summary.ShowMissionNotifications;

    model.Achievements = summary.P1.Achievements;
    model.DailyChallenges = summary.P1.DailyChallenges;
    model.SeasonChallenges = summary.P1.SeasonChallenges;
    if (const auto& event = summary.ActiveSkinEvent) {
        model.SkinEventId = event->SkinEventId;
        model.SkinEvent = {event->Current, event->Target};
    }
    if (const auto& party = summary.WelcomeParty) {
        model.WelcomeParty = {party->Current, party->Target};
    }
    return model;
}

} // namespace Quandrel::Games::Vtx
