#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Domain/History/UserHistory.h"

namespace Quandrel::Games::Vtx {

/// The moments at which a player without the VIP pass has a particular reason to buy it.
class VipConversionStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

    bool IsConvertible_MaxTier() const;
    bool IsConvertible_FinalDay() const;
    /// Early in the season after one in which the player was VIP.
    bool IsReconversion() const;
};

using IVipConversionStatus = VipConversionStatus;

/// Which pitch fits the player now.
class AppRequestsVipConversionTypeForPrompt : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    /// Unless history is ignored, a pitch that has been made this season gives way to `Standard`.
    VipConversionType Execute(bool ignoreHistory);

private:
    VipConversionType Candidate() const;
};

class AppShowedVipConversionPrompt : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(VipConversionType conversionType);
};

} // namespace Quandrel::Games::Vtx
