#pragma once

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// Where the player goes once a pack has been opened.
enum class PowerPackOpeningReturnTarget { Home, SeasonPass, Shop };

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
