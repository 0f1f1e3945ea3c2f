#pragma once

#include "Domain.Static/Models/Character.h"
#include "Game/Character.h"

namespace Quandrel::Games::Vtx::Game {

/// Makes a match character from a character of the roster.
class CharacterFactory {
public:
    /// Throws for a power level that the character does not have.
    static Character Create(int powerLevel, const Vtx::ICharacter& config);
};

} // namespace Quandrel::Games::Vtx::Game
