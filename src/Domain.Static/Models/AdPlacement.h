#pragma once

#include <boost/describe/enum.hpp>

#include <vector>

namespace Quandrel::Games::Vtx {

/// Where an advert can appear. The names travel to analytics: `is` marks an interstitial, `rv` a rewarded advert.
BOOST_DEFINE_ENUM_CLASS(AdPlacement, is_post_match_return_home, rv_coins_home, rv_token_doubler_topup,
                        rv_trophy_bonus_match_results, rv_streak_shield)

/// How much advertising a player is shown.
BOOST_DEFINE_ENUM_CLASS(AdProfile, NoAds, OptIn, Light, Medium, Heavy)

/// A player's spending segment: the hundreds have never spent, the two hundreds have.
enum class SpendProfile {
    Unknown = 0,
    Never = 101,
    VeryUnlikely,
    Unlikely,
    Possible,
    VeryLikely,
    Lapsed = 201,
    Recent,
    HighValue
};
BOOST_DESCRIBE_ENUM(SpendProfile, Unknown, Never, VeryUnlikely, Unlikely, Possible, VeryLikely, Lapsed, Recent, HighValue)

/// How often one placement may show adverts to one ad profile.
struct AdProfileConfig {
    AdProfile Profile{};
    bool Available = false;
    /// The most adverts in one game day.
    int Capping = 0;
    /// Matches to complete in the game day before the first advert.
    int Delay = 0;
    /// Matches to complete between two adverts.
    int Pacing = 0;
};

struct AdPlacementConfig {
    AdPlacement Placement{};
    std::vector<AdProfileConfig> ProfileConfigs;

    const AdProfileConfig* TryGetProfileConfig(AdProfile profile) const;
};

} // namespace Quandrel::Games::Vtx
