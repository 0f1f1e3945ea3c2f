/*
 * Reads dotted version text into its numbers and prints them back with three or four segments.
 */
#include "Quandrel.Core/Environment/DottedVersion.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>

namespace Quandrel {

std::optional<DottedVersion> DottedVersion::TryParse(std::string_view text) {
    auto numbers = ToArrayOf(Split(text, "."), [](const std::string& part) { return TryParseInt(part).value_or(-1); });
    // The size is tested first because the minimum of an empty range is undefined. "1.x" becomes
    // {1, -1} and is refused; "1.2.3" passes and is padded to {1, 2, 3, -1}.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        return std::nullopt;
    }

    numbers.resize(4, -1);
    return DottedVersion{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string DottedVersion::ToThreeSegmentString() const {
    return Format("{0}.{1}.{2}", Major, Minor, Build);
}

std::string DottedVersion::ToFourSegmentString() const {
    return Format("{0}.{1}.{2}.{3}", Major, Minor, Build, Revision);
}

} // namespace Quandrel
