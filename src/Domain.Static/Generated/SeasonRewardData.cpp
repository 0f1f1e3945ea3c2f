/*
 * Holds the reward codes of the free and premium season tracks, which SeasonData::Load later maps
 * to typed rewards. A code's position in its track decides its tier, and a track's position in the
 * outer vector decides its season, so inserting or removing an entry shifts everything after it.
 * Free and premium tracks of a season have the same length, 12 tiers in season 1 and 30 in the
 * others, and BuildTiers relies on this when it reads both by the same index. Each call builds new
 * vectors, so callers may change their copy.
 */
#include "Domain.Static/Generated/SeasonData.h"
#include "Domain.Static/Generated/SeasonTierRewardType.h"

#include <vector>

namespace Quandrel::Games::Vtx {

using enum SeasonTierRewardType;

// clang-format off
SeasonData::Track SeasonData::GetFreeRewards(int seasonNum) {
    // Season 1 is the short season. Its 12 codes match the 12 in both versions of the premium
    // track, so a change of length here has to be made in all three places.
    if (seasonNum == 1) {
        return {PP02, PP01, PP01, PP01, PP01, PP01, PP01, C1000, PP01, PP01, PP01, C1000};
    }
    // Every season number other than 1 shares this track, including numbers that have no premium
    // track, as the argument is not checked. Its 30 codes give gems at tiers 2, 21 and 27, the
    // larger PP02 pack at tiers 1, 18, 24 and 29, and the badge at tier 30. Changing one entry
    // changes that tier in all seasons from 2 on.
    return {PP02, G10, PP01, PP01, PP01, PP01, PP01, PP01, PP01, PP01, PP01, PP01, PP01, PP01, PP01,
            PP01, PP01, PP02, PP01, PP01, G10, PP01, PP01, PP02, PP01, PP01, G10, PP01, PP02, Badge};
}

// Version 1 of the premium tracks ends at season 11. GetPremiumRewards takes a single track from
// it when the tracker holds version 1, and keeps the latest track if the tracked season is 12 or
// later. Editing a row therefore changes the rewards of a season that is tracked under this
// version, while seasons on the latest version are unaffected.
std::vector<SeasonData::Track> SeasonData::GetVipReward_v01() {
    // From season 2 on, the avatars stand at tiers 1, 6, 12, 18, 24 and 30. Seasons 4 to 11 differ
    // in nothing but these avatars. Season 2 has PP03 instead of PP04 at tier 2 and PP03 instead
    // of PP02 at tier 29, and season 3 has C3000 instead of C2000 at tier 4. The gem codes of each
    // of these 30-tier tracks add up to 220: two of G40 and seven of G20.
    return {
        // Season 1
        {Avatar_Paddle_Green, C2000, PP02, G20, Avatar_Paddle_Pink, PP02, C1000, G20, Avatar_Ball, C1000, PP03, G40},
        // Season 2
        {Avatar_Shark, PP03, G40, C2000, PP02, Avatar_Fish_Yellow, G20, C1000, PP03, G20, PP02,
         Avatar_Fish_Skeleton, G20, C1000, PP04, C1000, G20, Avatar_Fish_Orange, C1000, G20, PP02, C1000, G20,
         Avatar_Sub, PP03, G20, PP02, G40, PP03, Avatar_Whale},
        // Season 3
        {Avatar_Skull_Bones, PP04, G40, C3000, PP02, Avatar_Fiery, G20, C1000, PP03, G20, PP02,
         Avatar_Metal, G20, C1000, PP04, C1000, G20, Avatar_Robot, C1000, G20, PP02, C1000, G20,
         Avatar_Broken_Bone, PP03, G20, PP02, G40, PP02, Avatar_Spray},
        // Season 4
        {Avatar_Bomb, PP04, G40, C2000, PP02, Avatar_Dynamite, G20, C1000, PP03, G20, PP02,
         Avatar_Gas_Mask, G20, C1000, PP04, C1000, G20, Avatar_Helmet, C1000, G20, PP02, C1000, G20,
         Avatar_Medal, PP03, G20, PP02, G40, PP02, Avatar_Missile},
        // Season 5
        {Avatar_Cat_Balloon, PP04, G40, C2000, PP02, Avatar_Chick, G20, C1000, PP03, G20, PP02,
         Avatar_Moon, G20, C1000, PP04, C1000, G20, Avatar_Acorn, C1000, G20, PP02, C1000, G20,
         Avatar_Ghost, PP03, G20, PP02, G40, PP02, Avatar_Bunny},
        // Season 6
        {Avatar_Hammer, PP04, G40, C2000, PP02, Avatar_Skull, G20, C1000, PP03, G20, PP02,
         Avatar_Sword, G20, C1000, PP04, C1000, G20, Avatar_Viking, C1000, G20, PP02, C1000, G20,
         Avatar_Narwhal, PP03, G20, PP02, G40, PP02, Avatar_Shield},
        // Season 7
        {Avatar_Gnome, PP04, G40, C2000, PP02, Avatar_Snail, G20, C1000, PP03, G20, PP02,
         Avatar_Ladybird, G20, C1000, PP04, C1000, G20, Avatar_Butterfly, C1000, G20, PP02, C1000, G20,
         Avatar_Leaf, PP03, G20, PP02, G40, PP02, Avatar_Toadstool},
        // Season 8
        {Avatar_Mix_Tape, PP04, G40, C2000, PP02, Avatar_Glasses_3D, G20, C1000, PP03, G20, PP02,
         Avatar_Alien, G20, C1000, PP04, C1000, G20, Avatar_Heartbreak, C1000, G20, PP02, C1000, G20,
         Avatar_Planet, PP03, G20, PP02, G40, PP02, Avatar_Console},
        // Season 9
        {Avatar_Cactus, PP04, G40, C2000, PP02, Avatar_Hand, G20, C1000, PP03, G20, PP02,
         Avatar_Alpaca, G20, C1000, PP04, C1000, G20, Avatar_Head, C1000, G20, PP02, C1000, G20,
         Avatar_Kukulkan, PP03, G20, PP02, G40, PP02, Avatar_Skull_Mexican},
        // Season 10
        {Avatar_Pow, PP04, G40, C2000, PP02, Avatar_Villain, G20, C1000, PP03, G20, PP02,
         Avatar_Mask, G20, C1000, PP04, C1000, G20, Avatar_Badge, C1000, G20, PP02, C1000, G20,
         Avatar_Siren, PP03, G20, PP02, G40, PP02, Avatar_Power_Up},
        // Season 11
        {Avatar_Dragon, PP04, G40, C2000, PP02, Avatar_Lantern, G20, C1000, PP03, G20, PP02,
         Avatar_Arrow, G20, C1000, PP04, C1000, G20, Avatar_Lion, C1000, G20, PP02, C1000, G20,
         Avatar_Dao, PP03, G20, PP02, G40, PP02, Avatar_Flame},
    };
}

// Version 2 is the default premium table of Load, where its 15 tracks produce 15 seasons;
// appending a track adds a season. Seasons 1 to 11 keep the avatars of version 1 at the same
// tiers, so switching a season between the versions changes its packs, coins and gems but not its
// avatars. This only holds while both tables are edited together.
std::vector<SeasonData::Track> SeasonData::GetVipReward_v02() {
    // Seasons 2 to 15 follow one pattern and differ only in their six avatars, so a new season can
    // be formed by copying a row and replacing those. Seven G10 codes give 70 gems, eight C1000
    // codes give 8000 coins, and the single PP03 stands at tier 27. Season 1 has its avatars at
    // tiers 1, 5 and 9.
    return {
        // Season 1
        {Avatar_Paddle_Green, C1000, PP02, C1000, Avatar_Paddle_Pink, PP02, G10, PP02, Avatar_Ball, C1000, PP02, G10},
        // Season 2
        {Avatar_Shark, PP02, C1000, G10, PP02, Avatar_Fish_Yellow, G10, C1000, PP02, G10, C1000,
         Avatar_Fish_Skeleton, PP02, G10, PP02, C1000, PP02, Avatar_Fish_Orange, C1000, G10, PP02, C1000, G10,
         Avatar_Sub, PP02, C1000, PP03, C1000, G10, Avatar_Whale},
        // Season 3
        {Avatar_Skull_Bones, PP02, C1000, G10, PP02, Avatar_Fiery, G10, C1000, PP02, G10, C1000,
         Avatar_Metal, PP02, G10, PP02, C1000, PP02, Avatar_Robot, C1000, G10, PP02, C1000, G10,
         Avatar_Broken_Bone, PP02, C1000, PP03, C1000, G10, Avatar_Spray},
        // Season 4
        {Avatar_Bomb, PP02, C1000, G10, PP02, Avatar_Dynamite, G10, C1000, PP02, G10, C1000,
         Avatar_Gas_Mask, PP02, G10, PP02, C1000, PP02, Avatar_Helmet, C1000, G10, PP02, C1000, G10,
         Avatar_Medal, PP02, C1000, PP03, C1000, G10, Avatar_Missile},
        // Season 5
        {Avatar_Cat_Balloon, PP02, C1000, G10, PP02, Avatar_Chick, G10, C1000, PP02, G10, C1000,
         Avatar_Moon, PP02, G10, PP02, C1000, PP02, Avatar_Acorn, C1000, G10, PP02, C1000, G10,
         Avatar_Ghost, PP02, C1000, PP03, C1000, G10, Avatar_Bunny},
        // Season 6
        {Avatar_Hammer, PP02, C1000, G10, PP02, Avatar_Skull, G10, C1000, PP02, G10, C1000,
         Avatar_Sword, PP02, G10, PP02, C1000, PP02, Avatar_Viking, C1000, G10, PP02, C1000, G10,
         Avatar_Narwhal, PP02, C1000, PP03, C1000, G10, Avatar_Shield},
        // Season 7
        {Avatar_Gnome, PP02, C1000, G10, PP02, Avatar_Snail, G10, C1000, PP02, G10, C1000,
         Avatar_Ladybird, PP02, G10, PP02, C1000, PP02, Avatar_Butterfly, C1000, G10, PP02, C1000, G10,
         Avatar_Leaf, PP02, C1000, PP03, C1000, G10, Avatar_Toadstool},
        // Season 8
        {Avatar_Mix_Tape, PP02, C1000, G10, PP02, Avatar_Glasses_3D, G10, C1000, PP02, G10, C1000,
         Avatar_Alien, PP02, G10, PP02, C1000, PP02, Avatar_Heartbreak, C1000, G10, PP02, C1000, G10,
         Avatar_Planet, PP02, C1000, PP03, C1000, G10, Avatar_Console},
        // Season 9
        {Avatar_Cactus, PP02, C1000, G10, PP02, Avatar_Hand, G10, C1000, PP02, G10, C1000,
         Avatar_Alpaca, PP02, G10, PP02, C1000, PP02, Avatar_Head, C1000, G10, PP02, C1000, G10,
         Avatar_Kukulkan, PP02, C1000, PP03, C1000, G10, Avatar_Skull_Mexican},
        // Season 10
        {Avatar_Pow, PP02, C1000, G10, PP02, Avatar_Villain, G10, C1000, PP02, G10, C1000,
         Avatar_Mask, PP02, G10, PP02, C1000, PP02, Avatar_Badge, C1000, G10, PP02, C1000, G10,
         Avatar_Siren, PP02, C1000, PP03, C1000, G10, Avatar_Power_Up},
        // Season 11
        {Avatar_Dragon, PP02, C1000, G10, PP02, Avatar_Lantern, G10, C1000, PP02, G10, C1000,
         Avatar_Arrow, PP02, G10, PP02, C1000, PP02, Avatar_Lion, C1000, G10, PP02, C1000, G10,
         Avatar_Dao, PP02, C1000, PP03, C1000, G10, Avatar_Flame},
        // Season 12
        {Avatar_Invader, PP02, C1000, G10, PP02, Avatar_Saucer, G10, C1000, PP02, G10, C1000,
         Avatar_Laser, PP02, G10, PP02, C1000, PP02, Avatar_Comet, C1000, G10, PP02, C1000, G10,
         Avatar_Visor, PP02, C1000, PP03, C1000, G10, Avatar_Rocket},
        // Season 13
        {Avatar_Bandit, PP02, C1000, G10, PP02, Avatar_Sheriff, G10, C1000, PP02, G10, C1000,
         Avatar_Stetson, PP02, G10, PP02, C1000, PP02, Avatar_Vulture, C1000, G10, PP02, C1000, G10,
         Avatar_Rattlesnake, PP02, C1000, PP03, C1000, G10, Avatar_Steer},
        // Season 14
        {Avatar_Cap, PP02, C1000, G10, PP02, Avatar_Studs, G10, C1000, PP02, G10, C1000,
         Avatar_Trainer, PP02, G10, PP02, C1000, PP02, Avatar_Microphone, C1000, G10, PP02, C1000, G10,
         Avatar_Bolt, PP02, C1000, PP03, C1000, G10, Avatar_Hoodie},
        // Season 15
        {Avatar_Dino, PP02, C1000, G10, PP02, Avatar_Wheel, G10, C1000, PP02, G10, C1000,
         Avatar_Club, PP02, G10, PP02, C1000, PP02, Avatar_Ankylosaur, C1000, G10, PP02, C1000, G10,
         Avatar_Torch, PP02, C1000, PP03, C1000, G10, Avatar_Neanderthal},
    };
}
// clang-format on

} // namespace Quandrel::Games::Vtx
