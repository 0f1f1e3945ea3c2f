#pragma once

#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Presentation/Screens/Shop/ShopParts.h"

#include <span>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// Hears which pack was tapped, and on which card.
template <class PackModel>
using RequestPurchase = Callback<void(const PackModel&, const Ref<ICurrencySource>&)>;

// The three sections that sell currency. Each takes its packs from the smallest to the largest.

Ref<Control> CreateCoinPacks(const SectionArgs& args, std::span<const CoinPackModel, 3> packs,
                             const RequestPurchase<CoinPackModel>& request);
Ref<Control> CreateCreditPacks(const SectionArgs& args, std::span<const CreditPackModel, 3> packs,
                               const RequestPurchase<CreditPackModel>& request);
Ref<Control> CreateGemPacks(const SectionArgs& args, std::span<const GemPackModel, 6> packs,
                            const RequestPurchase<GemPackModel>& request);

} // namespace Quandrel::Games::Vtx::Screens::Shop
