/*
 * Weighs a placement's configuration for the player's ad profile against the day's history to
 * decide whether an advert may be shown. Questions read the history already in memory, whereas
 * changes go through Edit, which loads it first if need be, and are followed at once by Save.
 * StartNewSession should therefore come before the first question, or the answer rests on an empty
 * history.
 */
#include "Application/Services/Ads/AdsRegulator.h"

#include "Domain.Static/Repos/AdPlacementConfigRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

AdsRegulator::AdsRegulator(Ref<AdPlacementConfigRepo> placementConfigs, Ref<UserProfileProvider> userProfileProvider,
                           Ref<IAdsRegulatorStorage> storage)
    : placementConfigs(std::move(placementConfigs)),
      userProfileProvider(std::move(userProfileProvider)),
      storage(std::move(storage)) {}

bool AdsRegulator::WillShowInterstitials() const {
    // An empty optional compares less than any profile, so the answer is false while no user
    // profile is available.
    return CurrentAdProfile() > AdProfile::OptIn;
}

bool AdsRegulator::ShouldShowForPlacement(AdPlacement placement) const {
    return TryOrLog(logger, "Unable to determine if placement is available.", [&] {
        const AdProfileConfig* config = FindConfig(placement);
        return config && Allows(placement, *config);
    });
}

void AdsRegulator::AdShown(AdPlacement placement) {
    Edit().Get(placement).Watched();
    Save();
}

void AdsRegulator::DelayPlacementUntil(AdPlacement placement, DateTime delayUntil) {
    // Kept as UTC with a zero offset, so the stored moment does not depend on the device's time
    // zone.
    Edit().Get(placement).DelayUntil = DateTimeOffset{delayUntil.ToUniversalTime(), TimeSpan::Zero};
    Save();
}

void AdsRegulator::StartNewSession() {
    // Reads the store even when Edit has already done so, and replaces the history in memory with
    // the result.
    Load();
}

void AdsRegulator::MatchLost() {
    Edit().MatchCompleted();
    Save();
}

void AdsRegulator::MatchWon() {
    Edit().MatchCompleted();
    Save();
}

void AdsRegulator::StartNewDay() {
    Edit().StartNewDay();
    Save();
}

std::optional<AdProfile> AdsRegulator::CurrentAdProfile() const {
    if (const Ref<UserProfile> userProfile = userProfileProvider->TryGetReadonly()) {
        return userProfile->AdProfile();
    }
    logger->Error("UserProfile not available in AdsRegulator.");
    return std::nullopt;
}

const AdProfileConfig* AdsRegulator::FindConfig(AdPlacement placement) const {
    // Null stands for a missing user profile, placement or profile entry alike; the log tells them
    // apart.
    const auto adProfile = CurrentAdProfile();
    if (!adProfile) {
        return nullptr;
    }

    const AdPlacementConfig* placementConfig = placementConfigs->TryGet(placement);
    if (!placementConfig) {
        logger->Error("Unable to find AdPlacementConfig.", {Arg::Enum("placement", placement)});
        return nullptr;
    }

    const AdProfileConfig* config = placementConfig->TryGetProfileConfig(*adProfile);
    if (!config) {
        logger->Error("Unable to find AdProfileConfig in AdPlacementConfig.",
                      {Arg::Enum("placement", placement), Arg::Enum("ad_profile", *adProfile)});
    }
    return config;
}

bool AdsRegulator::Allows(AdPlacement placement, const AdProfileConfig& config) const {
    if (!config.Available) {
        return Refuse(placement, "unavailable");
    }
    // With a Delay of 3, two matches today still refuse the placement and the third opens it.
    if (history.MatchesCompletedToday < config.Delay) {
        return Refuse(placement, "delay",
                      {Arg::Int("matches_today", history.MatchesCompletedToday), Arg::Int("delay", config.Delay)});
    }

    const Arg name = Arg::Enum("placement_name", placement);
    // A placement without a history has no wait, cap or pacing to meet, and is available at once.
    if (const PlacementHistory* shown = history.TryGet(placement)) {
        // An empty DelayUntil never compares greater than a time, so the value is read below only
        // when there is one.
        if (shown->DelayUntil > UtcOffset::Now()) {
            logger->Info("Ad placement is unavailable because it is being delayed until a given time.",
                         {Arg::DateTime("delay_until", *shown->DelayUntil), name});
            return false;
        }
        // Has to come before the pacing check: the match count since the last advert is still 0
        // here, and any Pacing above 0 would refuse the day's first advert.
        if (shown->WatchCountToday == 0) {
            logger->Info("Ad placement is available because it has not been watched today.", {name});
            return true;
        }
        if (shown->WatchCountToday >= config.Capping) {
            return Refuse(placement, "capping",
                          {Arg::Int("watched_today", shown->WatchCountToday), Arg::Int("capping", config.Capping)});
        }
        // With a Capping of 3 and a Pacing of 2, one advert today means that two matches must be
        // completed before the second. After the third advert the cap refuses the placement until
        // the next day.
        if (shown->MatchesCompletedSinceLastWatch < config.Pacing) {
            return Refuse(
                placement, "pacing",
                {Arg::Int("matches_since_last_watch", shown->MatchesCompletedSinceLastWatch), Arg::Int("pacing", config.Pacing)});
        }
    }

    logger->Info("Ad placement is available.", {name});
    return true;
}

bool AdsRegulator::Refuse(AdPlacement placement, std::string_view reason, Args details) const {
    // Placement and reason go in front, so each refusal logs the same leading fields whatever
    // details follow.
    details.insert(details.begin(), {Arg::Enum("placement", placement), Arg::String("reason", reason)});
    logger->Info("Ad placement is not available.", details);
    return false;
}

AdsHistory& AdsRegulator::Edit() {
    if (!isLoaded) {
        Load();
    }
    return history;
}

void AdsRegulator::Load() {
    isLoaded = true;
    TryOrLog(logger, "Unable to Initialise AdsRegulator.", [&] {
        history = storage->Load();
        // Delays are checked on loading because the clock may have changed since they were stored.
        std::ranges::for_each(history.Histories, &PlacementHistory::ValidateDelayUntil);
    });
}

void AdsRegulator::Save() {
    TryOrLog(logger, "Unable to save AdsHistory.", [&] { storage->Save(history); });
}

} // namespace Quandrel::Games::Vtx
