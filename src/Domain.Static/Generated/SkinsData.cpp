/*
 * Builds the skin table inside one function, so the rows are constructed on the first call and
 * later calls return a view of the same storage. The price map in a row decides who can wear the
 * skin, through Skin::HasPriceFor. Default needs no prices because Skin::AvailableFor accepts it
 * by id.
 */
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Skin.h"

#include <map>
#include <span>

namespace Quandrel::Games::Vtx {

std::span<const Skin> SkinsData::All() {
    using enum CharacterId;
    constexpr FirmCcy price(9000);
    // Copied into the five event rows, so a character left out here can't wear those skins.
    static const std::map<CharacterId, FirmCcy> everyone = {{Marva, price}, {Brody, price}, {Sherman, price}, {Jiyu, price},
                                                            {Rune, price},  {Nana, price},  {Jatt, price},    {Kosmo, price},
                                                            {Romy, price},  {Cho, price}};

    // clang-format off
    static const Skin rows[] = {
        // Event, skin, prices
        {SkinEventId::None,        SkinId::Default,     {}},
        {SkinEventId::None,        SkinId::Party,       {{Marva, price}, {Brody, price}}},
        {SkinEventId::Tennis,      SkinId::Tennis,      everyone},
        {SkinEventId::School,      SkinId::School,      everyone},
        {SkinEventId::Halloween,   SkinId::Halloween,   everyone},
        {SkinEventId::Winter,      SkinId::Winter,      everyone},
        {SkinEventId::Anniversary, SkinId::Anniversary, everyone},
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
