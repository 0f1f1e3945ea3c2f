#pragma once

#include "Quandrel.Core/Math/Numbers.h"

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

/// Every avatar. Stored profiles and the game service hold their numbers, so new ones go at the end.
// clang-format off
#define VTX_AVATARS(X) \
    X(Paddle_Blue) X(Ball) X(Paddle_Green) X(Paddle_Pink) X(Fish_Orange) X(Fish_Skeleton) X(Fish_Yellow) X(Shark) X(Sub) \
    X(Whale) X(Broken_Bone) X(Fiery) X(Metal) X(Robot) X(Skull_Bones) X(Spray) X(Bomb) X(Dynamite) X(Gas_Mask) X(Helmet) \
    X(Medal) X(Missile) X(Cat_Balloon) X(Chick) X(Moon) X(Acorn) X(Ghost) X(Bunny) X(Hammer) X(Skull) X(Sword) X(Viking) \
    X(Narwhal) X(Shield) X(Gnome) X(Snail) X(Ladybird) X(Butterfly) X(Leaf) X(Toadstool) X(Mix_Tape) X(Glasses_3D) X(Alien) \
    X(Heartbreak) X(Planet) X(Console) X(Cactus) X(Hand) X(Alpaca) X(Head) X(Kukulkan) X(Skull_Mexican) X(Pow) X(Villain) \
    X(Mask) X(Badge) X(Siren) X(Power_Up) X(Dragon) X(Lantern) X(Arrow) X(Lion) X(Dao) X(Flame) X(Flaming_Bat) X(Halloween) \
    X(Winter) X(Star) X(Hand_Green) X(Zorb_Party) X(Invader) X(Saucer) X(Laser) X(Comet) X(Visor) X(Rocket) X(Bandit) \
    X(Sheriff) X(Stetson) X(Vulture) X(Rattlesnake) X(Steer) X(Cap) X(Studs) X(Trainer) X(Microphone) X(Bolt) X(Hoodie) \
    X(Dino) X(Wheel) X(Club) X(Ankylosaur) X(Torch) X(Neanderthal) X(Tennis)
// clang-format on

#define VTX_ENUMERATOR(name) name,
enum class AvatarId { VTX_AVATARS(VTX_ENUMERATOR) };
#undef VTX_ENUMERATOR

// Described entry by entry: the one-line macro takes fewer names than there are avatars.
// clang-format off
#define VTX_ENTRY(name) BOOST_DESCRIBE_ENUM_ENTRY(AvatarId, name)
BOOST_DESCRIBE_ENUM_BEGIN(AvatarId) VTX_AVATARS(VTX_ENTRY) BOOST_DESCRIBE_ENUM_END(AvatarId)
#undef VTX_ENTRY
// clang-format on

} // namespace Quandrel::Games::Vtx
