#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Config/ISeasonConfig.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/DomainConfig.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Math/Intervals.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

class RemoteConfigData;

/// Each release number is the highest to which its status still applies.
struct AppUpdateConfig {
    std::string StoreUrl;
    int UpdateAvailableFromReleaseNumber = 0;
    int UpdateRecommendedFromReleaseNumber = 0;
    int UpdateRequiredFromReleaseNumber = 0;
};

/// A feature that can be switched off, and that opens at a player level.
struct LevelGatedConfig {
    bool Enabled = false;
    int MinLevel = 0;
};

template <class TReward>
struct RewardAdConfig {
    bool Enabled = false;
    TReward Reward{};
};

struct MatchmakingConfig {
    float BotRating_Ftue = 0;
    FClosedInterval BotRating_Jnr_Exponent;
    FClosedInterval BotRating_Jnr_PeakTrophies;
    FClosedInterval BotRating_Jnr_RangeMax;
    FClosedInterval BotRating_Jnr_RangeMin;
    FClosedInterval BotRating_Golden_Range;
    FClosedInterval BotRating_Pro_Range;
    bool FirstMatchCoachsArenaEnabled = false;
    bool FirstMatchMissionNotificationsEnabled = false;
    int ServeRatingTrophyMax = 0;
};

using IAppUpdateConfig = AppUpdateConfig;
using IFreeGiftConfig = LevelGatedConfig;
using IFreeSoftCcyAdConfig = RewardAdConfig<SoftCcy>;
using IInAppReviewConfig = LevelGatedConfig;
using IMatchmakingConfig = MatchmakingConfig;
using ITrophyBonusAdConfig = RewardAdConfig<int>;

/// Every tunable setting of the domain and the application, from remote configuration or the design data.
/// All but `TokensPerWin` are read anew at each call.
class VtxConfig : public IDomainConfig, public ISeasonConfig {
public:
    VtxConfig(QdVersion appVersion, Ref<RemoteConfigData> remote, bool isApplePlatform);

    const QdVersion& AppVersion() const { return appVersion; }
    int TokensPerWin() const { return tokensPerWin; }

    PowerPackType BonusTierReward() const override { return PowerPackType::PP04; }
    TimeSpan SeasonDuration() const override;
    int TokensPerBonusTier() const override;

    UserProfileConfig Profile() const override;
    TokensConfig Tokens() const override;
    GlobalOfferConfig GlobalOffer() const override;
    PowerPointsConfig PowerPoints() const override;
    SkinEventConfig SkinEvent() const override;
    UserSpendProfilerConfig SpendProfiler() const override;
    WelcomePartyConfig WelcomeParty() const override;
    WinStreakEventConfig WinStreakEvent() const override;

    IAppUpdateConfig AppUpdate() const;
    IFreeGiftConfig FreeGift() const;
    IInAppReviewConfig InAppReview() const;
    IMatchmakingConfig Matchmaking() const;
    /// Events whose skins the skin shop does not list.
    std::vector<SkinEventId> HiddenEvents() const;
    bool SystemNotificationsEnabled() const;

    IFreeSoftCcyAdConfig FreeSoftCcyAd() const;
    ITrophyBonusAdConfig TrophyBonusAd() const;
    bool InterstitialAdEnabled() const;
    bool TokenDoublersAdEnabled() const;
    bool WinStreakShieldAdEnabled() const;
    /// How long after a rewarded advert has closed its reward may still arrive.
    TimeSpan LateReward_GraceTime() const;

private:
    QdVersion appVersion;
    Ref<RemoteConfigData> remote;
    bool isApplePlatform;
    int tokensPerWin;
};

using IAdsServiceConfig = VtxConfig;
using IInterstitialAdConfig = VtxConfig;
using ISkinShopConfig = VtxConfig;
using ISystemNotificationsConfig = VtxConfig;
using ITokenDoublersAdConfig = VtxConfig;
using IWinStreakShieldAdConfig = VtxConfig;

} // namespace Quandrel::Games::Vtx
