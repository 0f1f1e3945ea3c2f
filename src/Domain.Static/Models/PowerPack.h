#pragma once

#include "Core/Currency.h"

#include <boost/describe/enum.hpp>

#include <array>

namespace Quandrel::Games::Vtx {

enum class PowerPackType { PP01 = 1, PP02, PP03, PP04 };
BOOST_DESCRIBE_ENUM(PowerPackType, PP01, PP02, PP03, PP04)

/// A pack that gives power points to some of the player's characters, and may add currency.
struct PowerPack {
    /// The chance of one currency, and the amounts that it is then drawn from.
    struct CcyPack {
        float Probability = 0;
        std::array<int, 3> Rewards{};
        CurrencyType Type{};
    };

    int CharacterCount = 0;
    CcyPack FirmReward;
    CcyPack HardReward;
    HardCcy Price;
    CcyPack SoftReward;
    PowerPackType Type{};
};

} // namespace Quandrel::Games::Vtx
