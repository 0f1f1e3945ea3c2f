/*
 * Builds the profile from a stored state, gives that state back and decides when a write is due.
 * Save gathers the marks of the profile and its parts and broadcasts a request; it writes nothing
 * itself. The rest derives answers such as level, milestone and advert profile from the parts, or
 * passes choices and spending signals on to them.
 */
#include "Domain/Profile/UserProfile.h"

#include "Core/GameDay.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain/DomainMessages.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx {

// Members are built in the order the class declares them, whatever the order here. Within this
// list, services names the parameter and not the member.
UserProfile::UserProfile(const Ref<ProfileServices>& services, UserProfileState state)
    : services(services),
      achievements(std::move(state.Achievements)),
      baseName(std::move(state.BaseName)),
      customName(std::move(state.CustomName)),
      createTime(state.CreateTime),
      legendStatus(state.LegendStatus),
      nextDayTimer{state.NextDayResetTime},
      adRevenueHistory(state.AdRevenueHistory),
      dailyChallenges(services->DailyChallenges, state.Challenges_Daily),
      history(std::move(state.History)),
      inventory(services->Bus, services->Roster, state.Inventory),
      offers(services->Config, services->LevelOffers, services->OfferedPacks, std::move(state.Offers)),
      purchaseGovenor(std::move(state.RestrictedProducts)),
      purchaseHistory(services->Products, std::move(state.Purchases)),
      season(*services, state.Season),
      skinEvent(services->Config, std::move(state.SkinEvent)),
      spendProfiler(services->Config, purchaseHistory, services->Bus, services->Analytics, state.SpendProfiler),
      stats(state.Stats),
      wallet(services->Bus, state.Wallet),
      welcomeParty(state.WelcomeParty),
      winStreakEvent(services->Config, services->Analytics, state.WinStreakEvent) {}

// Mirrors the constructor: a field left out of either loses its data between a save and the next
// load.
UserProfileState UserProfile::State() const {
    return {
        .Achievements = achievements,
        .AdRevenueHistory = adRevenueHistory.State(),
        .BaseName = baseName,
        .Challenges_Daily = dailyChallenges.State(),
        .CreateTime = createTime,
        .CustomName = customName,
        .History = history.State(),
        .Inventory = inventory.State(),
        .LegendStatus = legendStatus,
        .NextDayResetTime = nextDayTimer.ResetTime,
        .Offers = offers.State(),
        .Purchases = purchaseHistory.State(),
        .RestrictedProducts = purchaseGovenor.Restricted(),
        .Season = season.State(),
        .SkinEvent = skinEvent.State(),
        .SpendProfiler = spendProfiler.State(),
        .Stats = stats.State(),
        .Wallet = wallet.State(),
        .WelcomeParty = welcomeParty.State(),
        .WinStreakEvent = winStreakEvent.State(),
    };
}

void UserProfile::Save(bool force) {
    // The parts whose own marks count towards a save. A new part that should trigger one by its
    // changes belongs in this list.
    const auto parts =
        std::to_array<ModelBase*>({&adRevenueHistory, &dailyChallenges, &history, &inventory, &offers, &purchaseGovenor, &season,
                                   &skinEvent, &spendProfiler, &stats, &wallet, &welcomeParty, &winStreakEvent});
    const auto combined = GetCleanlinessWith(parts);
    if (combined == Vtx::Cleanliness::Clean && !force) {
        return;
    }

    // Marks are cleared before the broadcast, so a listener that changes the profile leaves a
    // fresh mark instead of having it wiped.
    CleanAll(parts);
    Clean();
    services->Bus->Broadcast(SaveUserProfileRequested{this, combined > Vtx::Cleanliness::Dirty});
}

TimeSpan UserProfile::TimeSinceRegistration() const {
    return UtcClock::Now() - createTime;
}

int UserProfile::GameDaysSinceInstall() const {
    // A clock that stands before the creation day gives a negative difference, which max turns
    // into 0: created on day 100 and asked on day 98, the answer is 0 and not -2.
    return TryOrLog("Unable to get the GameDaysSinceInstall.",
                    [&] { return std::max(0, GameDay::Today() - GameDay::FromUtcDateTime(createTime)); });
}

bool UserProfile::HasAchievement(std::string_view id) const {
    return Lookup::Find(*achievements, &Achievement::Id, id) != nullptr;
}

// The return type is read before the class scope opens, so plain Level still names the type here;
// inside the body it would name this method.
const Level& UserProfile::Level() const {
    return services->Levels->GetLevelForTrophyCount(TrophyCount());
}

Milestone UserProfile::Milestone() const {
    // Legend status outranks the league, so it holds even when the trophies have since fallen.
    if (legendStatus > 0) {
        return Vtx::Milestone::Legend;
    }

    switch (Level().LeagueGroup) {
    case LeagueGroup::Pros: return Vtx::Milestone::Pros;
    case LeagueGroup::Golden: return Vtx::Milestone::Golden;
    default: return Vtx::Milestone::Juniors;
    }
}

int UserProfile::SeasonDay() const {
    // Whole days elapsed, counted from 0: 2.9 days gives 2. Unlike a bare cast, floor also rounds
    // negative values down, so -0.5 gives -1.
    return static_cast<int>(std::floor(SeasonElapsed().TotalDays()));
}

SeasonTierRewardStatus UserProfile::GetSeasonTierRewardStatus(const Vtx::SeasonTier& tier, SeasonRewardKind kind) const {
    return season.GetTierRewardStatus(tier, kind);
}

AdProfile UserProfile::AdProfile() const {
    using enum Vtx::AdProfile;
    using enum Vtx::SpendProfile;

    // The order sets the priority: VIP beats an ad block, and an ad block beats the spend profile.
    // A VIP who also holds an ad block gets NoAds.
    if (IsVip()) {
        return NoAds;
    }
    if (HasActiveAdBlock()) {
        return OptIn;
    }

    switch (SpendProfile()) {
    case Unknown: return NoAds;
    case Never: return Heavy;
    case Unlikely:
    case Lapsed: return Light;
    case Possible:
    case VeryLikely:
    case Recent:
    case HighValue: return OptIn;
    default: return Medium;
    }
}

void UserProfile::UpdateName(std::string newName) {
    VeryDirty();
    // Copied, because the original is moved into the event on the next line.
    customName = newName;
    services->Bus->Broadcast(UserNameUpdated{std::move(newName)});
}

const InventoryCharacter& UserProfile::SelectCharacter(CharacterId characterId, std::optional<SkinId> skinId) {
    return inventory.SelectCharacter(characterId, skinId);
}

void UserProfile::SelectCharacterSkin(CharacterId characterId, SkinId skinId) {
    inventory.SelectCharacterSkin(characterId, skinId);
}

void UserProfile::MatchCompleted() {
    // The profiler changes first, so that Save can find its mark. The two methods below follow the
    // same order.
    spendProfiler.MatchCompleted();
    Save();
}

void UserProfile::NegativeAction() {
    spendProfiler.NegativeAction();
    Save();
}

void UserProfile::PositiveAction() {
    spendProfiler.PositiveAction();
    Save();
}

} // namespace Quandrel::Games::Vtx
