#pragma once

#include "Domain/Inventory/InventoryCharacter.h"

#include <span>

namespace Quandrel::Games::Vtx {

int TotalTrophies(std::span<const InventoryCharacter> characters);

namespace CharacterTrophyRebalancer {

/// Lowers the characters' trophies in proportion until they total `maxTrophies`. False when they already fit.
bool Rebalance(std::span<InventoryCharacter> characters, int maxTrophies);

} // namespace CharacterTrophyRebalancer

} // namespace Quandrel::Games::Vtx
