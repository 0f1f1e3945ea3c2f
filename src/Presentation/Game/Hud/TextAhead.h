#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <functional>

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A text that a label of the match is yet to show, to be shaped and laid out in a quiet frame before the one that shows it.
struct TextAhead {
    Ref<Games::Label> Label;
    Games::Text Text;
    /// What readies it, for a label that shows it otherwise than as it is set; else it is laid out (`Label::LayOutAhead`).
    std::function<void()> Ready;
};

} // namespace Quandrel::Games::Vtx
