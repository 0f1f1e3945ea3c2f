/*
 * Creates seasons and turns a token count into a tier, a bonus tier and the progress within it.
 */
#include "Domain.Static/Models/Season.h"

#include "Domain.Static/Repos/Lookup.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Season Season::Create(int number, TimeSpan duration, std::vector<SeasonTier> tiers, int tokensPerBonusTier,
                      PowerPackType bonusReward) {
    // Positional, so the values must follow the order in which Season declares its fields.
    return {number, std::move(tiers), tokensPerBonusTier, duration, bonusReward};
}

Season Season::CreateForSeason1(int number, std::vector<SeasonTier> tiers) {
    // Duration and BonusReward stay empty, so the bonus methods return none and 0.
    return {.Number = number, .Tiers = std::move(tiers)};
}

const SeasonTier& Season::GetTierForTokenCount(int count) const {
    return Lookup::ByThreshold(Tiers, &SeasonTier::TokenThreshold, count);
}

const SeasonTier& Season::GetTierByNum(int tierNum) const {
    return Lookup::ByNumber(Tiers, "SeasonTier", tierNum);
}

std::optional<int> Season::GetBonusTierNumForTokenCount(int tokenCount) const {
    const int surplus = tokenCount - MaxTier().TokenThreshold();
    if (!BonusReward || surplus < 0) {
        return std::nullopt;
    }
    // With the last tier at 1000 and 100 tokens per bonus tier, 1250 tokens give bonus tier 2. A
    // zero step would divide by zero, so it yields tier 0.
    return TokensPerBonusTier == 0 ? 0 : surplus / TokensPerBonusTier;
}

int Season::GetBonusRewardProgress(std::optional<int> bonusTierNum, int tokenCount) const {
    if (!BonusReward || !bonusTierNum || *bonusTierNum < 0) {
        return 0;
    }
    // Continuing that example, bonus tier 2 begins at 1200, which leaves a progress of 50.
    const int threshold = MaxTier().TokenThreshold() + *bonusTierNum * TokensPerBonusTier;
    return std::max(tokenCount - threshold, 0);
}

} // namespace Quandrel::Games::Vtx
