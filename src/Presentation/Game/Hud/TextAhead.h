#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A text that a label of the match is yet to show, to be shaped in a quiet frame before the one that shows it.
struct TextAhead {
    Ref<Games::Label> Label;
    Games::Text Text;
};

} // namespace Quandrel::Games::Vtx
