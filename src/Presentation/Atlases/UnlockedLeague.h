#pragma once

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

/// The leagues that a player can rise to.
BOOST_DEFINE_ENUM_CLASS(UnlockedLeague, Pros, Golden, Legend)

} // namespace Quandrel::Games::Vtx
