/*
 * Looks up a skin's price for a character and maps an event to the skin it features.
 */
#include "Domain.Static/Models/Skin.h"

#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx {

// None means that no price is listed, not that the skin can't be worn: Default has no prices yet
// is available to all characters.
std::optional<FirmCcy> Skin::TryGetPriceFor(CharacterId characterId) const {
    const auto entry = PriceByChar.find(characterId);
    return entry == PriceByChar.end() ? std::nullopt : std::optional(entry->second);
}

SkinId SkinEventIdMapper::GetSkinId(SkinEventId skinEventId) {
    switch (skinEventId) {
    case SkinEventId::Tennis: return SkinId::Tennis;
    case SkinEventId::School: return SkinId::School;
    case SkinEventId::Halloween: return SkinId::Halloween;
    case SkinEventId::Winter: return SkinId::Winter;
    case SkinEventId::Anniversary: return SkinId::Anniversary;
    // None has no featured skin, so it is logged as an error and gives Default, like an unknown
    // number.
    case SkinEventId::None: break;
    }
    QdLog::Error("Unable to SkinEventIdMapper.GetSkinId. Unrecognised SkinEventId.", {Arg::Enum("skin_event_id", skinEventId)});
    return SkinId::Default;
}

} // namespace Quandrel::Games::Vtx
