#pragma once

#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Models/Skin.h"
#include "Game/Character.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cmath>
#include <string>
#include <variant>

namespace Quandrel::Games::Vtx::Game {

/// The value is the sign of z at that end of the table.
enum class TableSide { None = 0, Near = -1, Far = 1 };
BOOST_DESCRIBE_ENUM(TableSide, None, Near, Far)

/// What only a computer opponent has.
struct BotPlayer {
    float Rating = 0; ///< Skill, from 0 to 1.

    bool operator==(const BotPlayer&) const = default;
};

/// What only the person holding the phone has.
struct HumanPlayer {
    int LevelNum = 1;
    Vtx::LeagueGroup LeagueGroup{};
    int RankNum = 0;
    float ServeRating = 0;

    /// A player who has earned no serve rating yet is shown how to serve.
    bool ShowServingModal() const { return std::abs(ServeRating) < 0.00001f; }

    bool operator==(const HumanPlayer&) const = default;
};

/// One of the two participants of a match. Nothing in it changes during play.
struct Player {
    std::string Name;
    int Number = 1;
    Vtx::AvatarId AvatarId{};
    Game::Character Character;
    Vtx::SkinId SkinId{};
    int ExhaustionThreshold = 0;
    std::variant<HumanPlayer, BotPlayer> Kind;

    Game::TableSide TableSide() const { return Number == 1 ? Game::TableSide::Near : Game::TableSide::Far; }
    int PowerLevel() const { return Character.Level; }

    /// Null for the other kind of player.
    const HumanPlayer* AsHuman() const { return std::get_if<HumanPlayer>(&Kind); }
    const BotPlayer* AsBot() const { return std::get_if<BotPlayer>(&Kind); }

    std::string ToString() const;
    bool operator==(const Player&) const = default;
};
BOOST_DESCRIBE_STRUCT(Player, (), (Name, Number, SkinId, ExhaustionThreshold))

} // namespace Quandrel::Games::Vtx::Game
