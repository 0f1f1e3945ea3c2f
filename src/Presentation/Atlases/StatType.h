#pragma once

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

/// The statistics that the character inspector shows.
BOOST_DEFINE_ENUM_CLASS(StatType, Backspin, Stamina, SmashPower, Tactics, Topspin)

} // namespace Quandrel::Games::Vtx
