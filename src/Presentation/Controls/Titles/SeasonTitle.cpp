/*
 * Makes two images and returns the first; the second is its child, hung from its top right corner,
 * so that the pair moves as one whatever the width of the first.
 */
#include "Presentation/Controls/Titles/SeasonTitle.h"

#include "Presentation/Atlases/Interfaces/ISeasonPassTitleSprites.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Ref<Image> CreateSeasonTitle(const ControlArgs& control, const Ref<QdMaterial>& material, const ISeasonPassTitleSprites& sprites,
                             int seasonNum) {
    Sprite first = sprites.GetSeasonTitle(Control::CurrentLocale());
    Sprite second = sprites.GetSeasonNumber(seasonNum);
    // Turkish puts the number first, so there the child named "number" holds the word.
    if (Control::CurrentLocale() == Locale::Turkish) {
        std::swap(first, second);
    }

    auto title = Image::Create({.Control = control, .Material = material, .Sprite = first});
    Image::Create({.Control = {.Parent = title, .Layout = TopRight().Pivot_TopLeft(), .Name = "number"},
                   .Material = material,
                   .Sprite = second});
    return title;
}

} // namespace Quandrel::Games::Vtx
