#pragma once

#include "Application/IAnalytics.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Quandrel.Core/Text/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

// The texts under which enumerations appear in analytics. Reports are built on them, so they must not change.

std::string AnalyticsText(ChallengeStatus status);
std::string AnalyticsText(CharacterId id);
std::string AnalyticsText(CurrencyType type);
std::string AnalyticsText(OnboardingStep step);
std::string AnalyticsText(PowerPackOpenSite site);
std::string AnalyticsText(SkinEventId id);
std::string AnalyticsText(SpendProfile profile);
std::string AnalyticsText(VirtualCcySpendSite site);

/// Any other enumeration goes by its member's name.
template <class Enum>
std::string AnalyticsText(Enum value) {
    return EnumName(value);
}

/// The name under which a screen class is reported, if it is.
std::optional<std::string_view> AnalyticsScreenName(std::string_view screenClass);

} // namespace Quandrel::Games::Vtx
