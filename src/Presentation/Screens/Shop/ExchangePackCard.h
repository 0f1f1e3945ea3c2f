#pragma once

#include "Presentation/Screens/Shop/CommonPackCard.h"
#include "Presentation/Screens/Shop/ShopModel.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

/// The card of a pack of coins or credits: its price in gems, and a ribbon when part of it is free.
class ExchangePackCard final : public CommonPackCard {
public:
    template <class PackType>
    static Ref<ExchangePackCard> Create(const CreateArgs& args, const ExchangePackModel<PackType>& model) {
        auto card = Control::Create<ExchangePackCard>(args.Control);
        card->Build(args, model.Amount, model.Free, model.Price);
        return card;
    }

private:
    void Build(const CreateArgs& args, int amount, int freePct, int price);
};

using CoinPackCard = ExchangePackCard;
using CreditPackCard = ExchangePackCard;

} // namespace Quandrel::Games::Vtx::Screens::Shop
