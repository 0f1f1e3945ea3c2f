/*
 * Assembles a match from its setup and views, and hands back a controller with its parts wired in.
 * Player 1 gets the human controller and player 2 the bot, each with separate trackers and
 * calculators, while player 1's pickups are also given to the match itself. The serving rules for
 * both sides follow from player 1's rating. The daily and season challenges are copied into
 * working records before the progress tracker receives them.
 */
#include "Game/MatchBuilder.h"

#include "Game/Controllers/Bot/BotPlayerController.h"
#include "Game/Controllers/Human/HumanPlayerController.h"
#include "Game/Controllers/SkinEvents/DefaultPickupController.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// Used when the serving configuration for the rating sets no time.
constexpr int FallbackServeSeconds = 5;

// Runs once for each player, so boost, health and exhaustion are tracked separately. The two
// calculators of one player share a logger, tagged for example ShotCalculator_p1.
PlayerControllerArgs EquipPlayer(const Ref<IScope>& scope, const Player& player, const MatchSetup& setup,
                                 Ref<IPickupController> pickups) {
    const MatchConfig& config = setup.Config;
    const Ref<IQdLogger> logger = QdLog::GetForTag(fmt::format("ShotCalculator_p{}", player.Number));
    return {
        .Player = player,
        .BoostTracker = Make<BoostTracker>(scope, config.BoostPerfectThreshold),
        .HealthTracker = Make<HealthTracker>(scope, player.Character, config.Health),
        .ExhaustionMonitor = Make<ExhaustionMonitor>(scope, player.ExhaustionThreshold),
        .ServeTimings = setup.ServingConfig().Timings,
        .ServeShotCalculator = std::make_unique<ServeShotCalculator>(logger, config.Health),
        .ReturnShotCalculator =
            std::make_unique<ReturnShotCalculator>(logger, config.Health, MiniBoostStatsAdjuster(config.MiniBoosts())),
        .PickupController = std::move(pickups),
    };
}

// With no skin event, or with School, a null controller is made, so callers need no check for a
// missing one.
Ref<IPickupController> CreatePickups(const MatchSetup& setup) {
    if (setup.SkinEventId == SkinEventId::None || setup.SkinEventId == SkinEventId::School) {
        return Make<NullPickupController>();
    }
    return Make<DefaultPickupController>(setup.SkinEvent.Current, setup.SkinEvent.Target, setup.FirstTo);
}

/// A challenge that is both daily and seasonal announces its progress only once.
std::vector<InMatchChallenge> ListChallenges(const MatchSetup& setup) {
    std::vector<InMatchChallenge> challenges;
    challenges.reserve(setup.DailyChallenges.size());
    for (const ActiveChallenge& daily : setup.DailyChallenges) {
        challenges.push_back(InMatchChallenge::Daily(daily));
    }
    for (const ActiveChallenge& seasonal : setup.SeasonChallenges) {
        // Challenges are matched by ID. If one is on both lists, the seasonal copy still counts
        // but keeps its steps quiet, as the daily copy announces them; a challenge on the season
        // list alone reports for itself.
        const bool isAlsoDaily = std::ranges::count(setup.DailyChallenges, seasonal.Id, &ActiveChallenge::Id) > 0;
        challenges.push_back(InMatchChallenge::Season(seasonal, !isAlsoDaily));
    }
    return challenges;
}

} // namespace

RatedServingConfig MatchSetup::ServingConfig() const {
    // AsHuman gives null for a player who is not human, and rating 1 is then used.
    const HumanPlayer* human = Player1.AsHuman();
    return Config.Serving.GetForRating(human ? human->ServeRating : 1);
}

MatchBuilder::MatchBuilder(Ref<IAnalytics> analytics, Ref<IAchievementReporter> achievementReporter,
                           Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory)
    : analytics(std::move(analytics)),
      achievementReporter(std::move(achievementReporter)),
      nameValueStoreFactory(std::move(nameValueStoreFactory)) {}

Ref<MatchController> MatchBuilder::Build(const Ref<IScope>& scope, const MatchSetup& setup, const MatchViews& views) const {
    setup.Config.Temp.Apply();
    const RatedServingConfig serving = setup.ServingConfig();
    // One object goes to both the human controller and the match. With two, the marker and points
    // held by one would be unknown to the other.
    const Ref<IPickupController> pickups = CreatePickups(setup);

    auto reminders = P1ReminderControllerFactory(nameValueStoreFactory).Create(setup.Player1, views.Player1);
    const auto human =
        Make<HumanPlayerController>(EquipPlayer(scope, setup.Player1, setup, pickups), views.Player1, std::move(reminders));

    // The diagnostics view is dereferenced here, so it must be set.
    BotBrain brain =
        BotBrainFactory(nameValueStoreFactory)
            .Create(setup.Player2, serving.Timings, views.Diagnostics->BotPlayer2(), setup.Config.GetBot(setup.BotType));
    // The bot's own null pickup controller means that its returns are not steered towards a
    // marker.
    const auto bot = Make<BotPlayerController>(EquipPlayer(scope, setup.Player2, setup, Make<NullPickupController>()),
                                               views.Player2, std::move(brain));

    MatchControllerArgs args{
        .Participants = {.View = views.Match,
                         .P1Controller = human,
                         .P2Controller = bot,
                         .Server = setup.ServerNum == 1 ? setup.Player1 : setup.Player2,
                         .FirstTo = setup.FirstTo},
        .ServeTimer = Make<MatchServeTimer>(scope, serving.Time.value_or(TimeSpan::FromSeconds(FallbackServeSeconds))),
        .Diagnostics = views.Diagnostics,
        .HealthThresholds = setup.Config.Health.Thresholds,
        .Achievements = {achievementReporter, setup.Achievements},
        .Challenges = Make<ChallengesProgressTracker>(scope, setup.Player1.Character.Id, ListChallenges(setup)),
        .Analytics = analytics,
        .Pickups = pickups,
        .WelcomeParty = WelcomePartyController(setup.WelcomeParty.Current, setup.WelcomeParty.Target),
        .Meta = {.ArenaChanged = setup.ArenaChanged, .MatchId = QdRandom::NewGuid()},
    };
    return Make<MatchController>(scope, std::move(args));
}

} // namespace Quandrel::Games::Vtx::Game
