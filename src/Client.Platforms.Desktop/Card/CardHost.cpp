/*
 * Runs a card for its time and tells whether it ran out, while holding at most one put-away card
 * for the next call. `Prepare` and `ShapeAhead` spread that card's cost over earlier frames, and
 * `Show` picks up whatever they got done. The card is held weakly, so a timer started at each
 * putting away decides when it goes.
 */
#include "Client.Platforms.Desktop/Card/CardHost.h"

#include "Client.Platforms.Desktop/Card/StandInCard.h"

#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

// The count tells one putting away from the next. A card put away at count 1 and shown again has
// count 2, so the first timer leaves it to the timer of its next putting away.
Task<> FreeUnlessShownAgain(Weak<StandInCard> putAway, int shows) {
    co_await Task<>::Delay(CardHost::KeptFor);
    if (const Ref<StandInCard> card = putAway.Lock(); card && card->Shows() == shows) {
        card->Dispose();
    }
}

} // namespace

CardHost::~CardHost() {
    if (const Ref<StandInCard> card = kept.Lock(); card && !card->IsShown()) {
        card->Dispose();
    }
}

Task<bool> CardHost::Show(CardContent content, bool closesEarly) {
    // Started before the card is made, so the making counts towards the time.
    const Task<> timeUp = Task<>::Delay(closesEarly ? Duration * 0.5 : Duration);
    const Ref<Engine::SceneObject> parent = canvas.Lock();
    if (!parent) {
        co_await timeUp;
        co_return !closesEarly;
    }

    const Ref<StandInCard> card = CardIn(*parent, content);
    const std::vector<Task<>> endings{timeUp, card->Closed()};
    const Task<> ending = co_await Task<>::WhenAny(endings);
    // A card laid over the kept one is not `kept`, and goes at once.
    if (card == kept.Lock()) {
        card->PutAway();
        FreeUnlessShownAgain(card, card->Shows()).SurfaceErrors();
    } else {
        card->Dispose();
    }
    // With `closesEarly` the halved timer stands for the player's tap, so both endings give false.
    co_return ending == timeUp && !closesEarly;
}

bool CardHost::Prepare(const CardContent& content, bool makingWhole) {
    Ref<StandInCard> card = kept.Lock();
    if (card && card->IsShown()) {
        return false;
    }
    if (!card || card->IsDisposed()) {
        if (!canvas.Lock()) {
            return false;
        }
        card = StandInCard::CreatePutAway();
        kept = card;
        FreeUnlessShownAgain(card, card->Shows()).SurfaceErrors();
    } else if (!card->MakeNextPart()) {
        return card->PrepareNextText(content);
    }
    while (makingWhole && card->MakeNextPart()) {
    }
    return true;
}

bool CardHost::ShapeAhead(const CardContent& content) {
    const auto texts = StandInCard::TextsOf(content);
    std::size_t characters = 0;
    // The budget is checked before a text, not after. Texts of 12, 15 and 30 bytes take two calls:
    // 12 and 15 first, then 30.
    for (std::size_t i = 0; i < texts.size() && characters < CharactersShapedAhead; ++i) {
        if (shapedAhead[i] != *texts[i]) {
            StandInCard::ShapeAhead(i, *texts[i]);
            shapedAhead[i] = *texts[i];
            characters += texts[i]->size();
        }
    }
    return characters > 0;
}

Ref<StandInCard> CardHost::CardIn(Engine::SceneObject& parent, const CardContent& content) {
    if (const Ref<StandInCard> card = kept.Lock(); card && !card->IsDisposed()) {
        if (card->IsShown()) {
            return StandInCard::Create(parent, content); // Over the one that is still shown, and gone with its end.
        }
        card->ShowAgain(parent, content);
        return card;
    }
    const Ref<StandInCard> card = StandInCard::Create(parent, content);
    kept = card;
    return card;
}

} // namespace Quandrel::Games::Vtx::Desktop
