#pragma once

#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

/// The avatars that seasons award, in the order of their reward codes.
// clang-format off
#define VTX_SEASON_AVATARS(X) \
    X(Acorn) X(Alien) X(Alpaca) X(Arrow) X(Badge) X(Ball) X(Bomb) X(Broken_Bone) X(Bunny) X(Butterfly) X(Cactus) \
    X(Cat_Balloon) X(Chick) X(Console) X(Dao) X(Dragon) X(Dynamite) X(Fiery) X(Fish_Orange) X(Fish_Skeleton) X(Fish_Yellow) \
    X(Flame) X(Gas_Mask) X(Ghost) X(Glasses_3D) X(Gnome) X(Hammer) X(Hand) X(Head) X(Heartbreak) X(Helmet) X(Kukulkan) \
    X(Ladybird) X(Lantern) X(Leaf) X(Lion) X(Mask) X(Medal) X(Metal) X(Missile) X(Mix_Tape) X(Moon) X(Narwhal) \
    X(Paddle_Green) X(Paddle_Pink) X(Planet) X(Pow) X(Power_Up) X(Robot) X(Shark) X(Shield) X(Siren) X(Skull) X(Skull_Bones) \
    X(Skull_Mexican) X(Snail) X(Spray) X(Sub) X(Sword) X(Toadstool) X(Viking) X(Villain) X(Whale) X(Invader) X(Saucer) \
    X(Laser) X(Comet) X(Visor) X(Rocket) X(Bandit) X(Sheriff) X(Stetson) X(Vulture) X(Rattlesnake) X(Steer) X(Cap) X(Studs) \
    X(Trainer) X(Microphone) X(Bolt) X(Hoodie) X(Dino) X(Wheel) X(Club) X(Ankylosaur) X(Torch) X(Neanderthal)
// clang-format on

/// The codes in which the season table names its rewards: power packs, coins, gems, avatars and the badge.
// clang-format off
enum class SeasonTierRewardType {
    PP01 = 1, PP02, PP03, PP04,
    C500 = 101, C1000, C1500, C2000, C2500, C3000,
    G10 = 201, G15, G20, G30, G40, G50,
#define VTX_AVATAR_CODE(name) Avatar_##name,
    VTX_SEASON_AVATARS(VTX_AVATAR_CODE)
#undef VTX_AVATAR_CODE
    Badge = 401,
};
// clang-format on

} // namespace Quandrel::Games::Vtx
