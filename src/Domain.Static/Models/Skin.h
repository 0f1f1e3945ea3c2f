#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"

#include <boost/describe/enum.hpp>

#include <map>
#include <optional>

namespace Quandrel::Games::Vtx {

// Stored profiles hold the numbers of both enumerations.
BOOST_DEFINE_ENUM_CLASS(SkinId, Default, Party, Tennis, School, Halloween, Winter, Anniversary)
BOOST_DEFINE_ENUM_CLASS(SkinEventId, None, Tennis, School, Halloween, Winter, Anniversary)

/// An outfit, with its price for each character that can wear it.
struct Skin {
    SkinEventId FoundInEventId{};
    SkinId Id{};
    std::map<CharacterId, FirmCcy> PriceByChar;

    bool AvailableFor(CharacterId characterId) const { return Id == SkinId::Default || HasPriceFor(characterId); }
    bool HasPriceFor(CharacterId characterId) const { return PriceByChar.contains(characterId); }
    std::optional<FirmCcy> TryGetPriceFor(CharacterId characterId) const;
};

/// Names the skin that an event features.
struct SkinEventIdMapper {
    static SkinId GetSkinId(SkinEventId skinEventId);
};

} // namespace Quandrel::Games::Vtx
