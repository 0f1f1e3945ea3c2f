#pragma once

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

/// The kind of computer opponent; `Ftue` is the one a player meets until their first win.
BOOST_DEFINE_ENUM_CLASS(BotType, Ftue, Junior, Pro)

} // namespace Quandrel::Games::Vtx
