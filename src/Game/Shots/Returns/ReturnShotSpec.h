/*
 * Holds a proposed return as a plain value: a shot type with its mishit, boosts and comment,
 * compared member by member.
 */
#pragma once

#include "Game/Shots/Mishit.h"
#include "Game/Shots/ShotType.h"

#include <string_view>

namespace Quandrel::Games::Vtx::Game {

/// A return that the selector proposes.
struct ReturnShotSpec {
    Game::ShotType ShotType;
    Game::Mishit Mishit{};
    bool IsBoosted = false;
    bool IsMegaShot = false;
    std::string_view Comment{};

    static const ReturnShotSpec None;

    bool IsMishit() const { return Mishit != Game::Mishit::None; }

    bool operator==(const ReturnShotSpec&) const = default;
};

// Defined out here because the struct is still incomplete inside its own braces.
inline constexpr ReturnShotSpec ReturnShotSpec::None{};

} // namespace Quandrel::Games::Vtx::Game
