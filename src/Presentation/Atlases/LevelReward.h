#pragma once

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

/// What the next level brings, as far as its icon goes.
BOOST_DEFINE_ENUM_CLASS(LevelReward, None, Ccy_Firm, Ccy_Hard, Ccy_Soft, Character_Brody, Character_Marva, Character_Sherman,
                        Character_Jatt, Character_Nana, Character_JiYu, Character_Rune, Character_Kosmo, Character_Romy,
                        Character_Cho, PowerPack_Classic, PowerPack_Silver, PowerPack_Gold, PowerPack_Diamond)

} // namespace Quandrel::Games::Vtx
