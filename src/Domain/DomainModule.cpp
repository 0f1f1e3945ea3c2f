/*
 * Registers the domain's services and supplies factory functions for those that need more than
 * plain construction. Load resolves nothing itself: it hands the functions over as pointers, and
 * they look up their dependencies in the container passed to them. UserProfileProvider is the
 * source of the live profile, while ProfileServices gathers the repositories, calculators and
 * other services into one object.
 */
#include "Domain/DomainModule.h"

#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/PowerLevelRepo.h"
#include "Domain.Static/Repos/RankRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Achievements/AchievementCalculator.h"
#include "Domain/Challenges/ActiveChallengeFactory_Season.h"
#include "Domain/DomainConfig.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Inventory/PowerPackRewardsCalculator.h"
#include "Domain/Profile/IUserSpendProfiler.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/RandomNameGenerator.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileFactory.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Domain/Seasons/SeasonManager.h"
#include "Domain/Seasons/TokenTimerDurationCalculator.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

namespace {

// Asks the provider on each call instead of keeping a profile. A caller that stores the result
// holds on to that one profile, even if the provider later returns another.
Ref<UserProfile> LiveProfile(Container& container) {
    return container.Resolve<UserProfileProvider>()->Get();
}

Ref<PowerPackRewardsCalculator> MakePowerPackRewardsCalculator(Container& container) {
    // The calculator is given plain numbers taken at this moment. A later change to the
    // configuration does not reach a calculator that already exists; it takes a new one to pick up
    // the change.
    const PowerPointsConfig config = container.Resolve<IDomainConfig>()->PowerPoints();
    const int maxThreshold = container.Resolve<IPowerLevelRepo>()->MaxPowerLevel().PowerPointsThreshold;
    return Make<PowerPackRewardsCalculator>(config.PowerPointsPerCharacter, maxThreshold, config.MaxedCharacterProbabilityMult);
}

// Each dependency is assigned by hand, so a field added to ProfileServices also needs a line here.
Ref<ProfileServices> MakeProfileServices(Container& container) {
    const auto services = Make<ProfileServices>();
    services->Bus = container.Resolve<IMessageBus>();
    // The configuration object itself is passed on, not a copy of its values, so its users can
    // read the current settings each time.
    services->Config = container.Resolve<IDomainConfig>();
    services->Analytics = container.Resolve<IDomainAnalytics>();

    // Filled by position, so the three repositories must stay in the order that Roster takes them.
    services->Roster = {container.Resolve<ICharacterRepo>(), container.Resolve<IPowerLevelRepo>(),
                        container.Resolve<IRankRepo>()};
    services->DailyChallenges = container.Resolve<IChallengeRepo_Daily>();
    services->Levels = container.Resolve<ILevelRepo>();
    services->LevelOffers = container.Resolve<ILocalOfferRepo>();
    services->PowerPacks = container.Resolve<IPowerPackRepo>();
    services->Products = container.Resolve<IInAppProductRepo>();
    services->Seasons = container.Resolve<ISeasonRepo>();
    services->OfferedPacks = container.Resolve<ISpecialPackRepo>();

    services->SeasonChallengeFactory = container.Resolve<IActiveChallengeFactory_Season>();
    services->PowerPackRewards = container.Resolve<IPowerPackRewardsCalculator>();
    services->TokenTimerDuration = container.Resolve<ITokenTimerDurationCalculator>();
    return services;
}

} // namespace

void DomainModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<UserProfileProvider>();
    // One function serves both types, so a request for IUserSpendProfiler also leads to the live
    // profile.
    builder.RegisterInstance<UserProfile, UserProfile, IUserSpendProfiler>(&LiveProfile);
    builder.RegisterSingleton<SeasonManager>();

    builder.RegisterInstance<AchievementCalculator>();
    builder.RegisterInstance<ActiveChallengeFactory_Season>();
    builder.RegisterInstance<RandomNameGenerator>();
    builder.RegisterInstance<UserProfileFactory>();
    builder.RegisterInstance<PowerPackRewardsCalculator>(&MakePowerPackRewardsCalculator);
    builder.RegisterInstance<TokenTimerDurationCalculator>();
    builder.RegisterInstance<ProfileServices>(&MakeProfileServices);
}

} // namespace Quandrel::Games::Vtx
