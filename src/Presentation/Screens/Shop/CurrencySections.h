#pragma once

#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Presentation/Screens/Shop/ShopParts.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// Hears which pack was tapped, and on which card.
template <class PackModel>
using RequestPurchase = Callback<void(const PackModel&, const Ref<ICurrencySource>&)>;

class CommonPackCard;

/// A section that sells a currency, made over frames: its title as it is created, then its cards a few at a time, in order.
/// The sparkles of its packs are scattered as its last card is made, so the frames that make its cards do not change how they
/// look.
class PackSection {
public:
    using MakeCard = std::function<Ref<CommonPackCard>()>;

    PackSection(Ref<Control> section, std::vector<MakeCard> makeCards);

    const Ref<Control>& Control() const { return section; }
    std::size_t CardsLeft() const { return makeCards.size() - cards.size(); }

    /// Makes as many as `count` of the cards that are left.
    void BuildCards(std::size_t count);

private:
    Ref<Games::Control> section;
    std::vector<MakeCard> makeCards;
    std::vector<Ref<CommonPackCard>> cards;
};

// The three sections. Each takes its packs from the smallest to the largest.

PackSection CreateCoinPacks(const SectionArgs& args, std::span<const CoinPackModel, 3> packs,
                            const RequestPurchase<CoinPackModel>& request);
PackSection CreateCreditPacks(const SectionArgs& args, std::span<const CreditPackModel, 3> packs,
                              const RequestPurchase<CreditPackModel>& request);
PackSection CreateGemPacks(const SectionArgs& args, std::span<const GemPackModel, 6> packs,
                           const RequestPurchase<GemPackModel>& request);

} // namespace Quandrel::Games::Vtx::Screens::Shop
