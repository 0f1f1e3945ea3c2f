#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// What a new player starts with, and the profile's general limits.
struct UserProfileConfig {
    PowerPackType BonusTierReward = PowerPackType::PP04;
    int CharacterSelectRankInfoMinLevel = 0;
    FirmCcy InitialFirmCcyBalance;
    HardCcy InitialHardCcyBalance;
    SoftCcy InitialSoftCcyBalance;
    int InitialTokenCount = 0;
    int InitialTokenDoublers = 0;
    int PowerPackShopMinLevel = 0;
    int TokensMax = 0;
};

/// How long the token allowance takes to refill.
struct TokensConfig {
    TimeSpan TokenTimerDuration;
    TimeSpan TokenTimerDurationFtue; ///< On the player's first day.
};

/// The one special pack that is offered to every player at the same time.
struct GlobalOfferConfig {
    DateTime EndTime;
    bool IsEnabled = false; ///< Off withdraws the offer without a trace, so it may come back.
    bool IsLive = false;    ///< Off ends the offer for good.
    SpecialPackType SpecialPackId = SpecialPackType::None;
};

struct PowerPointsConfig {
    float MaxedCharacterProbabilityMult = 1;
    int PowerPointsPerCharacter = 0;
};

struct SkinEventConfig {
    float DiscountPct = 0; ///< 0 to 1.
    TimeSpan Duration;
    bool Enabled = false;
    SkinEventId Id = SkinEventId::None;
    bool Live = false;
    int Target = 0;
};

struct UserSpendProfilerConfig {
    int HighValueThreshold = 0; ///< US dollars.
    TimeSpan LapsedThreshold;
    int MatchEvaluationCount = 0;
};

struct WelcomePartyConfig {
    TimeSpan Duration;
    bool Enabled = false;
    int PointsRequired = 0;
};

struct WinStreakEventConfig {
    int Bonus1 = 0;
    int Bonus2 = 0;
    int Bonus3 = 0;
    TimeSpan Cooldown;
    TimeSpan Duration;
    bool Enabled = false;
    int MinLevel = 0;
    TimeSpan ShieldDuration;
    HardCcy ShieldPrice;
    int Target1 = 0;
    int Target2 = 0;
    int Target3 = 0;
};

using IUserProfileConfig = UserProfileConfig;
using ITokensConfig = TokensConfig;
using IOffersConfig = GlobalOfferConfig;
using IPowerPointsConfig = PowerPointsConfig;
using ISkinEventConfig = SkinEventConfig;
using IUserSpendProfilerConfig = UserSpendProfilerConfig;
using IWelcomePartyConfig = WelcomePartyConfig;
using IWinStreakEventConfig = WinStreakEventConfig;

/// The domain's tunable settings. They are read anew at each use, so remote changes take effect at once.
class IDomainConfig : public virtual Object {
public:
    virtual UserProfileConfig Profile() const = 0;
    virtual TokensConfig Tokens() const = 0;
    virtual GlobalOfferConfig GlobalOffer() const = 0;
    virtual PowerPointsConfig PowerPoints() const = 0;
    virtual SkinEventConfig SkinEvent() const = 0;
    virtual UserSpendProfilerConfig SpendProfiler() const = 0;
    virtual WelcomePartyConfig WelcomeParty() const = 0;
    virtual WinStreakEventConfig WinStreakEvent() const = 0;
};

} // namespace Quandrel::Games::Vtx
