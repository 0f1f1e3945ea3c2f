#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Shop/ShopPresenter.h"
#include "Presentation/Screens/Shop/ShopView.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

/// Sells offers, power packs, gems, coins and credits.
class ShopScreen final : public ScreenOf<ShopView> {};

const ScreenRegistration<ShopScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Shop
