#pragma once

#include "Domain.Static/Models/PowerPack.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// The values of a season that are tuned outside the season table.
class ISeasonConfig : public virtual Object {
public:
    virtual PowerPackType BonusTierReward() const = 0;
    virtual TimeSpan SeasonDuration() const = 0;
    virtual int TokensPerBonusTier() const = 0;
};

} // namespace Quandrel::Games::Vtx
