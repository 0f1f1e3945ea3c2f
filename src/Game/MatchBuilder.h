#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Game/Config/MatchConfig.h"
#include "Game/Controllers/Human/IHumanPlayerMatchView.h"
#include "Game/Controllers/MatchController.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// How far the player has come in a timed event.
struct EventProgress {
    int Current = 0;
    int Target = 0;
};

/// What one match is played with.
struct MatchSetup {
    MatchConfig Config;
    Player Player1; ///< A human.
    Player Player2; ///< A bot.
    int ServerNum = 1;
    int FirstTo = 0;
    Vtx::BotType BotType{};
    bool ArenaChanged = false;

    std::vector<ActiveAchievement> Achievements;
    std::vector<ActiveChallenge> DailyChallenges;
    std::vector<ActiveChallenge> SeasonChallenges;
    Vtx::SkinEventId SkinEventId = Vtx::SkinEventId::None;
    EventProgress SkinEvent;
    EventProgress WelcomeParty;

    /// The serving rules for both players, which follow the human's serve rating.
    RatedServingConfig ServingConfig() const;
};

/// Where a match is shown.
struct MatchViews {
    Ref<IMatchView> Match;
    Ref<IHumanPlayerMatchView> Player1;
    Ref<IBotPlayerMatchView> Player2;
    Ref<IMatchDiagnostics> Diagnostics = Make<NullMatchDiagnostics>();
};

/// Puts a match together from its parts.
class MatchBuilder {
public:
    MatchBuilder(Ref<IAnalytics> analytics, Ref<IAchievementReporter> achievementReporter,
                 Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory);

    /// The match lives as long as the scope. The caller passes it the frame ticks and calls `Start`.
    Ref<MatchController> Build(const Ref<IScope>& scope, const MatchSetup& setup, const MatchViews& views) const;

private:
    Ref<IAnalytics> analytics;
    Ref<IAchievementReporter> achievementReporter;
    Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory;
};

} // namespace Quandrel::Games::Vtx::Game
