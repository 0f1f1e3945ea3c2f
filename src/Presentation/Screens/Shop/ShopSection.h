#pragma once

namespace Quandrel::Games::Vtx::Screens::Shop {

/// Where the shop is scrolled to as it opens.
enum class ShopSection { Credits, Coins, Gems, PowerPacks, Top };

} // namespace Quandrel::Games::Vtx::Screens::Shop
