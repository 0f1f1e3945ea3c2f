/*
 * Tells the container how to make the design data's repositories, one shared instance each. Most
 * are registered by type alone. The seasons and the season challenges need a factory, because they
 * are built from other objects in the container: settings and reward tracker lead to SeasonRepo,
 * and SeasonRepo leads to ChallengeRepo_Season.
 */
#include "Domain.Static/DomainStaticModule.h"

#include "Domain.Static/Config/ISeasonConfig.h"
#include "Domain.Static/Generated/SeasonData.h"
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain.Static/Repos/AdPlacementConfigRepo.h"
#include "Domain.Static/Repos/AvatarRepo.h"
#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain.Static/Repos/ChallengeRepo_Season.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain.Static/Repos/PowerLevelRepo.h"
#include "Domain.Static/Repos/RankRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain.Static/Repos/SkinRepo.h"
#include "Domain.Static/VipRewardVersionTracker.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

namespace {

// Runs as the factory of the shared SeasonRepo, so both resolved services must be registered by
// the time the seasons are first asked for.
Ref<SeasonRepo> MakeSeasonRepo(Container& container) {
    const auto config = container.Resolve<ISeasonConfig>();
    const auto tracker = container.Resolve<VipRewardVersionTracker>();
    // The tuned values are copied here once. A config that later answers differently does not
    // change the seasons already built.
    const SeasonSettings settings{
        .TokensPerBonusTier = config->TokensPerBonusTier(),
        .SeasonDuration = config->SeasonDuration(),
        .BonusReward = config->BonusTierReward(),
    };
    // The premium rewards are picked first, for the latest version and with the tracker's help,
    // and Load then combines them with the settings.
    return Make<SeasonRepo>(SeasonData::Load(settings, SeasonData::GetPremiumRewards(SeasonData::LatestVersion, *tracker)));
}

} // namespace

void DomainStaticModule::Load(ContainerBuilder& builder) const {
    builder.RegisterSingleton<AchievementRepo>();
    builder.RegisterSingleton<AdBlockRepo>();
    builder.RegisterSingleton<AdPlacementConfigRepo>();
    builder.RegisterSingleton<AvatarRepo>();
    builder.RegisterSingleton<ChallengeRepo_Daily>();
    builder.RegisterSingleton<CharacterRepo>();
    builder.RegisterSingleton<CoinPackRepo>();
    builder.RegisterSingleton<CreditPackRepo>();
    builder.RegisterSingleton<GemPackRepo>();
    builder.RegisterSingleton<InAppProductRepo>();
    builder.RegisterSingleton<LevelRepo>();
    builder.RegisterSingleton<LocalOfferRepo>();
    builder.RegisterSingleton<PowerLevelRepo>();
    builder.RegisterSingleton<PowerPackRepo>();
    builder.RegisterSingleton<RankRepo>();
    builder.RegisterSingleton<SeasonVipRepo>();
    builder.RegisterSingleton<SkinRepo>();
    builder.RegisterSingleton<SpecialPackRepo>();
    builder.RegisterSingleton<TokenDoublerPackRepo>();
    builder.RegisterSingleton<TokenDoublerPassRepo>();

    builder.RegisterSingleton<SeasonRepo>(&MakeSeasonRepo);
    // The constructor takes the repository itself rather than a Ref, hence the dereference.
    // Resolving it here uses the same shared SeasonRepo as everyone else, so challenges and
    // seasons agree.
    builder.RegisterSingleton<ChallengeRepo_Season>(
        [](Container& container) { return Make<ChallengeRepo_Season>(*container.Resolve<SeasonRepo>()); });
}

} // namespace Quandrel::Games::Vtx
