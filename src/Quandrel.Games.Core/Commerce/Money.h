#pragma once

#include "Quandrel.Core/Math/Decimal.h"

#include <string>

namespace Quandrel::Games {

/// An amount of real money, as a store quotes it.
struct Money {
    std::string CcyCode;
    std::string LocalizedValue;
    Decimal Value;

    bool operator==(const Money&) const = default;
};

} // namespace Quandrel::Games
