#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(SpecialPackType, None, SP01, SP02, SP03, SP04)

/// The special packs by role.
struct SpecialPacks {
    static constexpr SpecialPackType Welcome = SpecialPackType::SP01;
    static constexpr SpecialPackType StarPack = SpecialPackType::SP02;
    static constexpr SpecialPackType Halloween = SpecialPackType::SP03;
    static constexpr SpecialPackType Winter = SpecialPackType::SP04;
};

/// A bundle sold for real money while the player has an offer for it.
struct SpecialPack {
    Vtx::AvatarId AvatarId{};
    /// The advertised saving, from 0 to 1.
    float Discount = 0;
    Vtx::FirmCcy FirmCcy;
    Vtx::HardCcy HardCcy;
    std::optional<PowerPackType> PowerPack;
    std::string ProductId;
    Vtx::SoftCcy SoftCcy;
    std::string Theme;
    int TokenDoublers = 0;
    SpecialPackType Type{};
};

/// Opens an offer for a special pack, once, when the player reaches a level.
struct LocalOffer {
    TimeSpan Duration;
    SpecialPackType Id{};
    int LevelUnlock = 0;
};

} // namespace Quandrel::Games::Vtx
