#pragma once

#include "Application/IAnalytics.h"
#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain/Summaries/RewardSummaries.h"

namespace Quandrel::Games::Vtx {

/// Turns a pack that the profile has already granted into what the opening screen shows, and reports the opening.
class UserReceivesPowerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserOpensPowerPackSummary Execute(PowerPackOpenSite site, const OpenedPowerPackSummary& pack);
};

/// The chances that are shown before a pack is bought.
class UserRequestsCharacterOddsForPowerPack : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserRequestsCharacterOddsForPowerPackSummary Execute(PowerPackType powerPackType);
};

class AppRequestsPowerPointsPerCharacter : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    int Execute();
};

/// Whether the shop sells power packs to this player yet.
class CanUserPurchasePowerPacks : public IRule {
public:
    using UseCaseBase::UseCaseBase;
    bool Execute();
    int UnlocksAtLevel() const;
};

} // namespace Quandrel::Games::Vtx
