/*
 * Computes a discounted price from a fraction or from an amount, keeping Value equal to PreValue
 * minus Discount on each path.
 */
#pragma once

#include "Core/Currency.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

/// A price before and after its discount.
template <class Currency>
struct DiscountedPrice {
    Currency Discount;
    float DiscountPct = 0; ///< A fraction: 0.25 for a quarter off.
    Currency PreValue;
    Currency Value; ///< What there is to pay.

    static constexpr Currency zero{};

    /// The fraction is limited to 0..1.
    static DiscountedPrice WithDiscountPct(Currency preValue, float discountPct) {
        if (lt_eq(discountPct, 0)) {
            return WithoutDiscount(preValue);
        }
        if (gt_eq(discountPct, 1)) {
            // Returns the full price as the discount, so nothing is left to pay and no rounding is
            // involved.
            return {preValue, 1, preValue, zero};
        }

        // Only the discount is rounded: 0.25 of 199 is 49.75, so 50 comes off and 149 is left.
        // DiscountPct stays 0.25, not 50/199.
        const Currency discount(RoundToInt(discountPct * static_cast<float>(preValue.Amount)));
        return {discount, discountPct, preValue, preValue - discount};
    }

    static DiscountedPrice WithDiscount(Currency preValue, Currency discount) {
        // Here the fraction follows from the amounts: 50 off 200 gives 0.25.
        return {discount, OverF(discount.Amount, preValue.Amount), preValue, preValue - discount};
    }

    static DiscountedPrice WithoutDiscount(Currency preValue) { return WithDiscount(preValue, zero); }

    bool HasDiscount() const { return Discount > zero; }
    bool operator==(const DiscountedPrice&) const = default;
};

using PriceFirm = DiscountedPrice<FirmCcy>;
using PriceHard = DiscountedPrice<HardCcy>;

} // namespace Quandrel::Games::Vtx
