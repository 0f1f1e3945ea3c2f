/*
 * Implements IDomainConfig with one public field behind each getter. A getter returns a copy of
 * its field as it is at the time of the call, so a test's change reaches code that asks
 * afterwards, but not a value that was fetched before.
 */
#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/GeneralData.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/DomainConfig.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// The settings that the game ships with, as fields that a test can change.
struct FakeDomainConfig final : IDomainConfig {
    // The fields need names of their own because a class cannot have a field and a method with the
    // same name.
    UserProfileConfig Profile() const override { return ProfileSettings; }
    TokensConfig Tokens() const override { return TokenSettings; }
    GlobalOfferConfig GlobalOffer() const override { return GlobalOfferSettings; }
    PowerPointsConfig PowerPoints() const override { return PowerPointSettings; }
    SkinEventConfig SkinEvent() const override { return SkinEventSettings; }
    UserSpendProfilerConfig SpendProfiler() const override { return SpendSettings; }
    WelcomePartyConfig WelcomeParty() const override { return WelcomePartySettings; }
    WinStreakEventConfig WinStreakEvent() const override { return WinStreakSettings; }

    // Designated initializers must follow the order in which the struct declares its fields.
    UserProfileConfig ProfileSettings{
        .CharacterSelectRankInfoMinLevel = 4,
        .InitialFirmCcyBalance = GeneralData::InitialFirmCcyBalance,
        .InitialHardCcyBalance = GeneralData::InitialHardCcyBalance,
        .InitialSoftCcyBalance = GeneralData::InitialSoftCcyBalance,
        .InitialTokenDoublers = GeneralData::InitialTokenDoublers,
        .PowerPackShopMinLevel = 6,
        .TokensMax = 150,
    };
    // Both durations are equal, so a test that depends on the first-day timer has to change one of
    // them.
    TokensConfig TokenSettings{TimeSpan::FromHours(2), TimeSpan::FromHours(2)};
    GlobalOfferConfig GlobalOfferSettings;
    PowerPointsConfig PowerPointSettings{GeneralData::MaxedCharacterProbabilityMult, GeneralData::PowerPointsPerCharacter};
    // Live is not set here, so tests that want a skin event switch it on themselves.
    SkinEventConfig SkinEventSettings{
        .DiscountPct = 0.2f, .Duration = TimeSpan::FromHours(48), .Enabled = true, .Id = SkinEventId::Tennis, .Target = 12};
    UserSpendProfilerConfig SpendSettings{
        .HighValueThreshold = 30, .LapsedThreshold = TimeSpan::FromDays(10), .MatchEvaluationCount = 10};
    WelcomePartyConfig WelcomePartySettings{.Duration = TimeSpan::FromHours(24), .Enabled = true, .PointsRequired = 10};
    // An event starts at most every 2 + 5 = 7 days. Streaks of 3, 6 and 10 wins bring a bonus of
    // 1, 2 and 3, and the minimum level keeps a new player out until a test lowers it.
    WinStreakEventConfig WinStreakSettings{
        .Bonus1 = 1,
        .Bonus2 = 2,
        .Bonus3 = 3,
        .Cooldown = TimeSpan::FromDays(5),
        .Duration = TimeSpan::FromDays(2),
        .Enabled = true,
        .MinLevel = 8,
        .ShieldDuration = TimeSpan::FromMinutes(30),
        .ShieldPrice = HardCcy(5),
        .Target1 = 3,
        .Target2 = 6,
        .Target3 = 10,
    };
};

} // namespace Quandrel::Games::Vtx
