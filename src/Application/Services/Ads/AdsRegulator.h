#pragma once

#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Ads/AdsHistory.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx {

class AdPlacementConfigRepo;
class UserProfileProvider;

/// Decides whether a placement may show an advert now, from the player's ad profile and what has been shown today.
class AdsRegulator final : public IAdsRegulator, public IAdsRegulatorSink {
public:
    AdsRegulator(Ref<AdPlacementConfigRepo> placementConfigs, Ref<UserProfileProvider> userProfileProvider,
                 Ref<IAdsRegulatorStorage> storage);

    bool WillShowInterstitials() const override;
    bool ShouldShowForPlacement(AdPlacement placement) const override;
    void AdShown(AdPlacement placement) override;
    void DelayPlacementUntil(AdPlacement placement, DateTime delayUntil) override;
    void StartNewSession() override;

    void MatchLost() override;
    void MatchWon() override;
    void StartNewDay() override;

private:
    std::optional<AdProfile> CurrentAdProfile() const;
    const AdProfileConfig* FindConfig(AdPlacement placement) const;
    bool Allows(AdPlacement placement, const AdProfileConfig& config) const;

    /// Logs why the placement is not available, and gives false.
    bool Refuse(AdPlacement placement, std::string_view reason, Args details = {}) const;

    /// Loads the history if no session has yet, so that a change never overwrites what is stored.
    AdsHistory& Edit();
    void Load();
    void Save();

    Ref<AdPlacementConfigRepo> placementConfigs;
    Ref<UserProfileProvider> userProfileProvider;
    Ref<IAdsRegulatorStorage> storage;
    Ref<IQdLogger> logger = QdLog::GetForType<AdsRegulator>();
    AdsHistory history;
    bool isLoaded = false;
};

} // namespace Quandrel::Games::Vtx
