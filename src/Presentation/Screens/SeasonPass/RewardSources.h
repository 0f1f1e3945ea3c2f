#pragma once

#include "Presentation/Controls/Trays/ICurrencySource.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// A cell whose reward is shown off before the cell changes.
class ISeasonPassRewardSource : public virtual Object {
public:
    virtual void ShowCollected() = 0;
};

using ISeasonPassAvatarRewardSource = ISeasonPassRewardSource;

/// A cell that coins or gems fly out of.
class ISeasonPassCurrencyRewardSource : public virtual ISeasonPassRewardSource {
public:
    /// The picture that they leave.
    virtual Ref<ICurrencySource> Cluster() const = 0;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
