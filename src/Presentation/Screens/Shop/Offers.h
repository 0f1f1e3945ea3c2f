#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Shop/CarouselStops.h"
#include "Presentation/Screens/Shop/OfferCard.h"
#include "Presentation/Screens/Shop/ShopParts.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// The section at the top of the shop: a carousel of the special offers, which snaps to whole cards.
class Offers final : public VtxControl {
public:
    static Ref<Offers> Create(const SectionArgs& args, std::span<const OfferModel> models,
                              Callback<void(const OfferModel&)> requestView);

    /// The last card whose left edge is at or before `probe`, else the first.
    static int CardIndexAt(float probe, int numCards);

    /// Nudges the carousel when there is more than one card to see.
    IPromise<> AnimateForOpen();

    void Rebuild(std::span<const OfferModel> models);

private:
    void CreateCards(std::span<const OfferModel> models);
    void Snap(const Engine::PointerEvent& drag);

    std::vector<Ref<OfferCard>> cards;
    Ref<QdMaterial> material;
    Callback<void(const OfferModel&)> requestView;
    Ref<QdScrollViewHorizontal> scrollView;
    Ref<CarouselStops> stops;
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
