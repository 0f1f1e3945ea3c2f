#pragma once

#include "Core/Currency.h"

namespace Quandrel::Games::Vtx {

/// Why a purchase was refused: its price, and what the wallet held of that currency.
struct Shortfall {
    ICurrency Cost;
    ICurrency Available;
};

} // namespace Quandrel::Games::Vtx
