/*
 * Chooses between two configured token timer durations by how many days the player has played.
 */
#include "Domain/Seasons/TokenTimerDurationCalculator.h"

#include "Domain/Profile/UserProfileProvider.h"

#include <utility>

namespace Quandrel::Games::Vtx {

TokenTimerDurationCalculator::TokenTimerDurationCalculator(const Ref<UserProfileProvider>& userProfileProvider,
                                                           Ref<IDomainConfig> config)
    : userProfileProvider(userProfileProvider), config(std::move(config)) {}

TimeSpan TokenTimerDurationCalculator::Calculate() const {
    // A provider that is gone and a profile not yet stored are both treated as the first day.
    const auto provider = userProfileProvider.Lock();
    const auto profile = provider ? provider->TryGetReadonly() : nullptr;
    // With a profile, only a count of exactly 1 qualifies; 0 gets the regular duration.
    const bool isFirstDay = !profile || profile->History().DaysPlayed() == 1;

    const TokensConfig tokens = config->Tokens();
    return isFirstDay ? tokens.TokenTimerDurationFtue : tokens.TokenTimerDuration;
}

} // namespace Quandrel::Games::Vtx
