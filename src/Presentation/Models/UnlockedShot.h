#pragma once

#include "Quandrel.Core/Text/Enum.h"

namespace Quandrel::Games::Vtx {

/// The pro shot that an upgrade has taught a character.
BOOST_DEFINE_ENUM_CLASS(UnlockedShot, None, Chop, ChopServe, Flip, Loop, MegaChop, MegaLoop)

} // namespace Quandrel::Games::Vtx
