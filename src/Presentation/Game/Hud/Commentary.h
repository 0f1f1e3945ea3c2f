#pragma once

#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games::Vtx {

enum class Sentiment { Neutral, Positive, Negative };

/// A remark on a shot. The default one has nothing to say.
struct Commentary {
    Vtx::Sentiment Sentiment = Vtx::Sentiment::Neutral;
    Games::Text Text;

    bool IsSet() const { return !Text.IsNullOrWhitespace(); }
};

} // namespace Quandrel::Games::Vtx
