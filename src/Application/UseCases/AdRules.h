#pragma once

#include "Application/Config/VtxConfig.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/AdPlacement.h"

namespace Quandrel::Games::Vtx {

/// The base of the rules that decide whether an advert may be offered now. The regulator is asked anew each time.
class AdRule : public IRule {
public:
    using UseCaseBase::UseCaseBase;

protected:
    bool RegulatorAllows(AdPlacement placement) const;
};

class CanUserWatchAdForSoftCcy : public AdRule {
public:
    static constexpr AdPlacement Placement = AdPlacement::rv_coins_home;

    using AdRule::AdRule;
    bool Execute();
    /// With the advert's settings as the caller has read them already.
    bool Execute(const IFreeSoftCcyAdConfig& ad) const;
};

class CanUserWatchAdForTokenDoublers : public AdRule {
public:
    static constexpr AdPlacement Placement = AdPlacement::rv_token_doubler_topup;

    using AdRule::AdRule;
    bool Execute();
};

class CanUserWatchAdForWinStreakShield : public AdRule {
public:
    static constexpr AdPlacement Placement = AdPlacement::rv_streak_shield;

    using AdRule::AdRule;
    bool Execute();
};

/// Bonus trophies are offered after a win or a close defeat, to a character that has room for them.
class CanUserWatchAdForPerformanceBonus : public AdRule {
public:
    static constexpr AdPlacement Placement = AdPlacement::rv_trophy_bonus_match_results;

    using AdRule::AdRule;
    bool Execute(CharacterId selectedCharacterId, int p1Score, int p2Score);
};

/// The interstitial only ever follows a win.
class ShouldShowUserAdForMatchResults : public AdRule {
public:
    static constexpr AdPlacement Placement = AdPlacement::is_post_match_return_home;

    using AdRule::AdRule;
    bool Execute(bool isP1Winner);
};

} // namespace Quandrel::Games::Vtx
