#include "Quandrel.Games.Core/Device/QdVersion.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games {

QdVersion QdVersion::Parse(std::string_view text) {
    static const Regex pattern(R"(^(\d+)\.(\d+)\.(\d+)\.(\d+)\n?$)");
    const auto match = pattern.Match(text);
    if (!match) {
        throw QdException(Format("Unable to parse version: '{0}'", text));
    }

    const auto part = [&](std::size_t group) {
        const auto number = TryParseInt(match->at(group));
        return number ? *number : throw std::overflow_error("A part of the version does not fit 32 bits.");
    };
    return {part(1), part(2), part(3), part(4)};
}

std::string QdVersion::ToThreeSegmentString() const {
    return Format("{0}.{1}.{2}", Major, Minor, Release);
}

std::string QdVersion::ToFourSegmentString() const {
    return Format("{0}.{1}.{2}.{3}", Major, Minor, Release, Build);
}

} // namespace Quandrel::Games
