/*
 * Runs the offer carousel. Create sets up the scroll view, fills it with cards and adds the dots;
 * Rebuild later swaps the cards but keeps the view and the dots. Card positions, snapping and the
 * selected dot all rest on CardPitch, so card k is in place when the content is scrolled by k *
 * CardPitch. That offset is read as the negated x of the content, which moves left as the carousel
 * advances.
 */
#include "Presentation/Screens/Shop/Offers.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

constexpr float InnerMargin = 5;
constexpr float OuterMargin = 11;
// Distance between the left edges of neighbouring cards: 368 + 5 = 373.
constexpr float CardPitch = OfferCard::Size.x + InnerMargin;

} // namespace

Ref<Offers> Offers::Create(const SectionArgs& args, std::span<const OfferModel> models,
                           Callback<void(const OfferModel&)> requestView) {
    auto offers = Control::Create<Offers>(args.Control);
    // CreateCards reads material, requestView and scrollView, so all three are set before it runs.
    offers->material = args.Material;
    offers->requestView = std::move(requestView);

    CreateSectionTitle(offers, args.Material, "screens.shop.offers.title", VtxColors::TextYellow, VtxColors::TextYellow);

    // The view is one card wide and unmasked, so neighbours show beside it. Its shift left by
    // OuterMargin cancels the margin before the first card, which leaves the current card centred.
    offers->scrollView = QdScrollViewHorizontal::Create(
        {.Control = {.Parent = offers,
                     .Layout = TopCenter().Offset(-OuterMargin, -32).Size(OfferCard::Size.x, OfferCard::Size.y),
                     .Name = "scrollView"},
         .Maskable = false});
    offers->scrollView->DragEnded().Add(offers, {offers, &Offers::Snap});
    offers->CreateCards(models);

    offers->stops = CarouselStops::Create({.Control = {.Parent = offers, .Layout = TopCenter().Offset(0, -230), .Name = "stops"},
                                           .Count = static_cast<int>(models.size()),
                                           .Material = args.Material,
                                           .Sprites = &Atlases::Shop::Instance});
    return offers;
}

void Offers::CreateCards(std::span<const OfferModel> models) {
    // Three offers give 3 * 373 - 5 + 22 = 1136: the last card has no inner margin after it, and
    // both ends get an outer one.
    scrollView->Content()->SetWidth(static_cast<float>(models.size()) * CardPitch - InnerMargin + 2 * OuterMargin);

    // The tap handler copies the model, as the span need not outlive this call.
    for (int index = 0; const OfferModel& model : models) {
        const OfferCard::CreateArgs args{
            .Control = {.Parent = scrollView->Content(),
                        .Layout = TopLeft().Offset(OuterMargin + static_cast<float>(cards.size()) * CardPitch, 0),
                        .Name = Format("offer{0:00}", index++)},
            .CommonMat = material,
            .OnTap = [request = requestView, model] { request(model); }};

        // The visit picks the OfferCard::Create overload for the model held. Only the simple one
        // can return null, hence the fixed type name in the log.
        if (const auto card = std::visit([&args](const auto& offer) { return OfferCard::Create(args, offer); }, model)) {
            cards.push_back(card);
        } else {
            QdLog::Error("Unable to create OfferCard for model type: 'SimpleOfferModel'");
        }
    }
}

// A probe of 400 gives floor(389 / 373) = 1. The outer max comes last, so zero cards yield 0 and
// not -1.
int Offers::CardIndexAt(float probe, int numCards) {
    const int index = static_cast<int>(std::floor((probe - OuterMargin) / CardPitch));
    return std::max(0, std::min(index, numCards - 1));
}

// The probe leans the way the finger went, so a short drag is enough to change cards. With a view
// 368 wide, leaving the first card takes an offset of about 126.4 (384 - 257.6), and going back
// from the second takes about 99.4 of travel.
void Offers::Snap(const Engine::PointerEvent& drag) {
    const float offset = -scrollView->Content()->AnchoredPosX();
    const bool wentLeft = drag.PressPosition.x > drag.Position.x;
    const float probe = offset + (wentLeft ? 0.7f : 0.3f) * scrollView->Width();
    const int index = CardIndexAt(probe, static_cast<int>(cards.size()));

    scrollView->ScrollTo(0.2f, offset, static_cast<float>(index) * CardPitch, {.Easing = Ease::OutQuad});
    stops->SetSelectedIndex(index);
}

IPromise<> Offers::AnimateForOpen() {
    if (cards.size() > 1) {
        co_await scrollView->ScrollTo(0.2f, 0, 30, {.Delay = 0.3f, .Easing = Ease::InOutQuad, .Looper = BackAndForth(2)});
    }
}

void Offers::Rebuild(std::span<const OfferModel> models) {
    // Emptying the list first matters, because CreateCards places each new card by cards.size().
    for (const Ref<OfferCard>& card : std::exchange(cards, {})) {
        card->Dispose();
    }

    // An empty carousel is about to go, and keeps its dots until then.
    if (models.empty()) {
        // Leaving here also keeps lastCard from being -1, which would give std::clamp an upper
        // bound below its lower one.
        return;
    }

    stops->Rebuild(static_cast<int>(models.size()));
    CreateCards(models);

    // The carousel stays where the player left it, unless that is now past its last card.
    const int lastCard = static_cast<int>(models.size()) - 1;
    const float offset = -scrollView->Content()->AnchoredPosX();
    if (offset > static_cast<float>(lastCard) * CardPitch) {
        scrollView->Content()->SetAnchoredPosX(-static_cast<float>(lastCard) * CardPitch);
    }
    // offset is still the value from before the pull back, hence the clamp: 746 with two offers
    // left rounds to 2 and becomes 1.
    stops->SetSelectedIndex(std::clamp(static_cast<int>(std::lround(offset / CardPitch)), 0, lastCard));
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
