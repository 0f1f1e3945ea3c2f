#pragma once

#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::VipConversion {

/// The offer's longer labels, but for their places: the offer makes them from these, and a screen that can open it may shape
/// their texts ahead, in quiet frames before the tap that asks for it.
struct VipConversionTexts {
    static Label::CreateArgs Title(const VipConversionModel& model);
    /// Under the title, in the layout that counts up what the pass would pay.
    static Label::CreateArgs Pitch(const VipConversionModel& model);
    /// Over the avatars, in that layout.
    static Label::CreateArgs AvatarCount(const VipConversionModel& model);
    /// The perk of `row`, from the top, in the layout that lists them.
    static Label::CreateArgs Perk(const VipConversionModel& model, int row);

    static constexpr int Perks = 5;

    /// Those of the model's layout, in the order in which it makes them.
    static std::vector<Label::CreateArgs> Of(const VipConversionModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
