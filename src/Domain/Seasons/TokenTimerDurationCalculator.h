#pragma once

#include "Domain/DomainConfig.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

class UserProfileProvider;

/// Gives the length of the token allowance's refill timer, which differs on the player's first day.
class TokenTimerDurationCalculator : public virtual Object {
public:
    TokenTimerDurationCalculator(const Ref<UserProfileProvider>& userProfileProvider, Ref<IDomainConfig> config);

    TimeSpan Calculate() const;

private:
    Weak<UserProfileProvider> userProfileProvider; ///< It holds the profile, which holds this calculator.
    Ref<IDomainConfig> config;
};

using ITokenTimerDurationCalculator = TokenTimerDurationCalculator;

} // namespace Quandrel::Games::Vtx
