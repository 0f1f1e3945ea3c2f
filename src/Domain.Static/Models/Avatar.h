#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace Quandrel::Games::Vtx {

/// A picture that can stand for the player.
struct Avatar {
    AvatarId Id{};
    std::optional<FirmCcy> Price;

    bool IsPurchasable() const { return Price.has_value(); }

    bool operator==(const Avatar&) const = default;
};
BOOST_DESCRIBE_STRUCT(Avatar, (), (Id, Price))

} // namespace Quandrel::Games::Vtx
