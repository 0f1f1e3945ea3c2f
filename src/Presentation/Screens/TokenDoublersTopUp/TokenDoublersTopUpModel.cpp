/*
 * Gathers the popup's model from a fresh summary of the two products and from the options set
 * beforehand. The setters return the builder for chaining, and Build leaves it unchanged.
 */
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

TokenDoublersTopUpModelBuilder& TokenDoublersTopUpModelBuilder::SetOnLaterRequested(Action action) {
    onLaterRequested = std::move(action);
    return *this;
}

TokenDoublersTopUpModelBuilder& TokenDoublersTopUpModelBuilder::SetSpeechBubbleT9NIdForPreMatch() {
    speechBubbleT9NId = "screens.tokenDoublersTopUp.speechBubble.body_preMatch";
    return *this;
}

TokenDoublersTopUpModel TokenDoublersTopUpModelBuilder::Build(const Ref<TokenDoublerPanel>& receiver) const {
    const TokenDoublerTopUpSummary summary = Use<UserRequestsTokenDoublerTopUpSummary>()->Execute();
    // The usual speech depends on whether at least one product is available. It is only the
    // fallback: the pre-match text, once set, wins even when neither is.
    const char* const usualSpeech = summary.IsAnyAvailable() ? "screens.tokenDoublersTopUp.speechBubble.body"
                                                             : "screens.tokenDoublersTopUp.speechBubble.body_unavailable";

    return {.Product1 = summary.Product1,
            .Product2 = summary.Product2,
            .SpeechBubbleT9NId = speechBubbleT9NId.value_or(usualSpeech),
            .LaterRequested = onLaterRequested,
            .TokenDoublerReceiver = receiver};
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
