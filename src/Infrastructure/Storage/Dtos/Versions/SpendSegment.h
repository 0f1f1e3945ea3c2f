#pragma once

#include "Infrastructure/Storage/Dtos/ProfileSections.h"

#include <span>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

/// The store's id for a product that was recorded under its four-character name; any other id stays as it is.
std::string MapProductId(const std::string& productId);

/// The stored number of the spend profile that a player's purchases so far put them in.
int SpendSegmentOf(std::span<const PurchaseDto> purchases);

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
