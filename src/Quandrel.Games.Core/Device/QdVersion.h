#pragma once

#include "Quandrel.Core/Json/JsonFields.h"

#include <string>
#include <string_view>

namespace Quandrel::Games {

/// A version of the application.
struct QdVersion {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;

    /// Reads "1.1.44.6". Throws QdException for any other form, std::overflow_error for a part beyond 32 bits.
    static QdVersion Parse(std::string_view text);

    std::string ToThreeSegmentString() const;
    std::string ToFourSegmentString() const;
    std::string ToString() const { return ToFourSegmentString(); }

    bool operator==(const QdVersion&) const = default;

    QD_JSON_FIELDS(Build, Major, Minor, Release)
};

} // namespace Quandrel::Games
