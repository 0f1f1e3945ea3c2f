#pragma once

#include "Core/Price.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx {

/// "25" for a quarter off.
template <class Currency>
std::string DiscountPctStr(const DiscountedPrice<Currency>& price) {
    return Format("{0:N0}", price.DiscountPct * 100);
}

} // namespace Quandrel::Games::Vtx
