#pragma once

#include "Core/Ids.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Quandrel::Games::Vtx {

enum class SeasonVipType { SV01 = 1, SV02, SV03, SV04, SV05, SV06, SV07, SV08, SV09, SV10, SV11, SV12, SV13, SV14, SV15 };
BOOST_DESCRIBE_ENUM(SeasonVipType, SV01, SV02, SV03, SV04, SV05, SV06, SV07, SV08, SV09, SV10, SV11, SV12, SV13, SV14, SV15)

/// The store product that opens one season's premium track.
struct SeasonVip {
    /// The character that the offer features.
    Vtx::CharacterId CharacterId{};
    std::string ProductId;
    int SeasonNum = 0;
    SeasonVipType Type{};
    int ValueMultiplier = 0;
};

} // namespace Quandrel::Games::Vtx
