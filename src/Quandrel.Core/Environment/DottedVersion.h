#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel {

/// A version of two to four numbers, as other software writes them. A part that is not given is -1.
struct DottedVersion {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    static std::optional<DottedVersion> TryParse(std::string_view text);

    std::string ToThreeSegmentString() const;
    std::string ToFourSegmentString() const;

    bool operator==(const DottedVersion&) const = default;
};

} // namespace Quandrel
