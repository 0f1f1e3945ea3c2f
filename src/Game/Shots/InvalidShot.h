#pragma once

#include "Game/Physics/SimulationStep.h"
#include "Quandrel.Core/Errors/Exceptions.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>

namespace Quandrel::Games::Vtx::Game {

BOOST_DEFINE_ENUM_CLASS(InvalidShotReason, Default, BouncedWrongSideOfTable, NetCollision, OutOfBounds, UnderTable, Unresolved,
                        WrongDirection, NoValidPath)

/// Why a flight does not land first on the far half.
struct InvalidShot {
    InvalidShotReason Reason = InvalidShotReason::Default;
    std::optional<Game::Collision> Collision;

    bool operator==(const InvalidShot&) const = default;
};
BOOST_DESCRIBE_STRUCT(InvalidShot, (), (Reason, Collision))

/// No flight could be found that lands near the target.
class InvalidShotException : public QdException {
public:
    explicit InvalidShotException(const InvalidShot& invalidShot);

    InvalidShotReason Reason() const { return invalidShot.Reason; }
    const std::optional<Game::Collision>& Collision() const { return invalidShot.Collision; }

private:
    InvalidShot invalidShot;
};

} // namespace Quandrel::Games::Vtx::Game
