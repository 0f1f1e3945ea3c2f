#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Quandrel::Games::Vtx::Game {

BOOST_DEFINE_ENUM_CLASS(HealthStatus, Normal, Warning, Low, Critical)

/// How fresh a player is, from 1 down to 0.
struct Health {
    float Value = 1;
    HealthStatus Status = HealthStatus::Normal;

    bool operator==(const Health&) const = default;
};
BOOST_DESCRIBE_STRUCT(Health, (), (Value, Status))

} // namespace Quandrel::Games::Vtx::Game
