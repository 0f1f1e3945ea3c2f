/*
 * Bundles the message bus, configuration, design tables and calculators that a profile works with,
 * so that they travel as one object. It has no behaviour of its own; the profile reaches through
 * it when a rule needs a table or has news to broadcast.
 */
#pragma once

#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Challenges/ActiveChallengeFactory_Season.h"
#include "Domain/DomainConfig.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Inventory/PowerPackRewardsCalculator.h"
#include "Domain/Seasons/TokenTimerDurationCalculator.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

/// Everything that a profile's rules consult. The container builds it; whoever makes a profile passes it on.
struct ProfileServices : virtual Object {
    // Carries, among others, the news that the season tier has changed.
    Ref<IMessageBus> Bus;
    Ref<IDomainConfig> Config;
    Ref<IDomainAnalytics> Analytics;

    CharacterTables Roster;
    Ref<IChallengeRepo_Daily> DailyChallenges;
    Ref<ILevelRepo> Levels;
    Ref<ILocalOfferRepo> LevelOffers;
    // Turns the pack named by a level reward into the definition that is opened.
    Ref<IPowerPackRepo> PowerPacks;
    Ref<IInAppProductRepo> Products;
    Ref<ISeasonRepo> Seasons;
    Ref<ISpecialPackRepo> OfferedPacks;

    Ref<IActiveChallengeFactory_Season> SeasonChallengeFactory;
    // The calculator that draws rewards, not the `PowerPackRewards` struct of the same name, which
    // holds what was drawn.
    Ref<IPowerPackRewardsCalculator> PowerPackRewards;
    Ref<ITokenTimerDurationCalculator> TokenTimerDuration;
};

} // namespace Quandrel::Games::Vtx
