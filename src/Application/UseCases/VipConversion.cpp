#include "Application/UseCases/VipConversion.h"

#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr int MinTierForFinalDay = 10;
constexpr int MaxTierForReconversion = 3;

} // namespace

bool VipConversionStatus::IsConvertible_MaxTier() const {
    return !Profile()->IsVip() && Profile()->SeasonTier().IsMaxTier;
}

bool VipConversionStatus::IsConvertible_FinalDay() const {
    const auto profile = Profile();
    const auto seasonEnd = profile->SeasonRefreshTime();
    if (!seasonEnd || profile->IsVip() || profile->SeasonTier().IsMaxTier) {
        return false;
    }

    const TimeSpan remaining = *seasonEnd - UtcClock::Now();
    const bool isFinalDay = remaining > TimeSpan::Zero && remaining < TimeSpan::FromDays(1);
    return isFinalDay && (profile->SeasonNum() < 2 || profile->SeasonTier().Number >= MinTierForFinalDay);
}

bool VipConversionStatus::IsReconversion() const {
    const auto profile = Profile();
    return !profile->IsVip() && profile->WasVip(profile->SeasonNum() - 1) &&
           profile->SeasonTier().Number <= MaxTierForReconversion;
}

VipConversionType AppRequestsVipConversionTypeForPrompt::Execute(bool ignoreHistory) {
    const VipConversionType type = Candidate();
    const auto profile = Profile();
    return ignoreHistory || profile->History().LastVipConversionPrompt(type) < profile->SeasonNum() ? type
                                                                                                    : VipConversionType::Standard;
}

VipConversionType AppRequestsVipConversionTypeForPrompt::Candidate() const {
    const auto status = Use<VipConversionStatus>();
    if (status->IsReconversion()) {
        return VipConversionType::Reconversion;
    }
    if (status->IsConvertible_MaxTier()) {
        return VipConversionType::MaxTier;
    }
    return status->IsConvertible_FinalDay() ? VipConversionType::FinalDay : VipConversionType::Standard;
}

void AppShowedVipConversionPrompt::Execute(VipConversionType conversionType) {
    const auto profile = Profile();
    profile->History().VipConversionPromptShown(profile->SeasonNum(), conversionType);
    profile->Save();
}

} // namespace Quandrel::Games::Vtx
