#pragma once

#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx {

/// How far the player has come: the league group, or `Legend` for good once the top level has been reached.
enum class Milestone { Juniors = 0, Pros = 1, Golden = 2, Legend = 3 };
BOOST_DESCRIBE_ENUM(Milestone, Juniors, Pros, Golden, Legend)

} // namespace Quandrel::Games::Vtx
