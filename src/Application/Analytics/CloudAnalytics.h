#pragma once

#include "Application/Analytics/AnalyticsAdapters.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Quandrel::Games::Vtx {

class UserProfile;

/// Sends events to the cloud analytics service, each led by the player's figures, and keeps the user's properties current.
class CloudAnalytics final : public QdBase {
public:
    CloudAnalytics(Ref<ICloudAnalyticsAdapter> adapter, Callback<bool()> isOnboardingComplete);

    void Initialise(const Ref<UserProfile>& profile, const std::string& userId);
    void Reset() { adapter->Reset(); }
    void SetUserId(const std::optional<std::string>& userId) { adapter->SetUserId(userId); }

    void SetOnboardingStatus(bool isComplete);
    void SetSpendStatus(bool isSpender);
    void SetSpendProfile(SpendProfile spendProfile);
    void SetVipStatus(bool isVip, bool wasVip);

    /// An event that cannot be sent is logged and dropped. Its parameters follow the player's figures.
    void LogEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters = {});
    void LogEvent(std::string_view eventName, AnalyticsParameters&& parameters);

    /// Reports the screen unless it is current already. False for a screen that is not reported.
    bool SetCurrentScreen(const std::type_info& screenType);

    void VirtualCurrencySpend(ICurrency ccy, const std::string& itemName, const std::string& action);
    void VirtualCurrencyEarn(ICurrency ccy, const std::string& action, const std::optional<std::string>& site = std::nullopt);
    void LevelUp(CharacterId characterId, int powerLevel);

    /// Reports the purchase that has just been booked if it is the player's first. Throws before `Initialise`.
    void Try_FirstPurchase(const AnalyticsParameters& purchase);

private:
    /// The player's figures, with room for as many parameters more.
    AnalyticsParameters CommonParameters(std::size_t more) const;
    void Send(std::string_view eventName, AnalyticsParameters all);

    Ref<ICloudAnalyticsAdapter> adapter;
    Callback<bool()> isOnboardingComplete;
    Ref<IQdLogger> logger = QdLog::GetForType<CloudAnalytics>();
    std::optional<std::type_index> curScreenType;
    Held<Ref<UserProfile>> userProfile{this}; ///< The profile holds the analytics in turn.
};

} // namespace Quandrel::Games::Vtx
