/*
 * Gives a fixed table that pairs ad placements with one setting per ad profile, as a span over
 * static rows built on the first call. Each row lists the profiles in the same order, from NoAds
 * to Heavy.
 */
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/AdPlacement.h"

#include <span>

namespace Quandrel::Games::Vtx {

namespace {

AdProfileConfig Off(AdProfile profile) {
    // Only the profile is set, so the other members keep the defaults of AdProfileConfig.
    return {.Profile = profile};
}

AdProfileConfig On(AdProfile profile, int capping, int delay, int pacing) {
    // Filled by position, so the order must follow the members of AdProfileConfig; swapped ints
    // would still compile.
    return {profile, true, capping, delay, pacing};
}

} // namespace

std::span<const AdPlacementConfig> AdPlacementConfigData::All() {
    using enum AdPlacement;
    using enum AdProfile;

    // clang-format off
    static const AdPlacementConfig rows[] = {
        // Placement, then capping, delay and pacing for each ad profile
        {is_post_match_return_home,     {Off(NoAds), Off(OptIn),         On(Light, 2, 3, 3), On(Medium, 3, 2, 3), On(Heavy, 5, 1, 2)}},
        {rv_token_doubler_topup,        {Off(NoAds), On(OptIn, 2, 0, 0), On(Light, 2, 0, 0), On(Medium, 2, 0, 0), On(Heavy, 2, 0, 0)}},
        {rv_coins_home,                 {Off(NoAds), On(OptIn, 2, 0, 6), On(Light, 2, 0, 6), On(Medium, 2, 0, 6), On(Heavy, 2, 0, 6)}},
        {rv_trophy_bonus_match_results, {Off(NoAds), On(OptIn, 2, 2, 4), On(Light, 2, 2, 4), On(Medium, 2, 2, 4), On(Heavy, 2, 2, 4)}},
        {rv_streak_shield,              {Off(NoAds), On(OptIn, 3, 0, 0), On(Light, 3, 0, 0), On(Medium, 3, 0, 0), On(Heavy, 3, 0, 0)}},
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
