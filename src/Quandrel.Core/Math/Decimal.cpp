/*
 * Converts doubles and text to decimals held as whole millionths, and formats them by way of a
 * double.
 */
#include "Quandrel.Core/Math/Decimal.h"

#include "Quandrel.Core/Text/NumberFormat.h"
#include "Quandrel.Core/Text/Strings.h"

#include <cmath>
#include <stdexcept>

namespace Quandrel {

namespace {

// NaN fails this comparison too, so it is refused like a number that is too large.
bool FitsDecimal(double value) {
    return std::abs(value) <= 1e9;
}

} // namespace

Decimal Decimal::From(double value) {
    if (!FitsDecimal(value)) {
        throw std::overflow_error("The number is too large for a decimal.");
    }
    // 1.25 becomes 1250000; halves go away from zero.
    return {std::llround(value * 1e6)};
}

std::string Decimal::ToString(std::string_view format, const Culture& culture) const {
    return FormatNumber(ToDouble(), format, culture);
}

Decimal SafeParseToDecimal(std::string_view text, Decimal defaultValue) {
    const auto value = TryParseDouble(text);
    // Checked beforehand, so that From does not throw here.
    return value && FitsDecimal(*value) ? Decimal::From(*value) : defaultValue;
}

} // namespace Quandrel
