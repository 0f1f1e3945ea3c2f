/*
 * Builds an icon with a caption and up to two badges, and animates it on touch or on request. The
 * animations scale the icon and the caption together through ScaleContent, while the tinted base
 * and the badges attached to it keep their size. Which badges exist is decided once, in Build,
 * from the counts in the model.
 */
#include "Presentation/Screens/Home/HomeIconButton.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Badges/NotificationBadge.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

Ref<HomeIconButton> HomeIconButton::Create(const CreateArgs& args, const HomeIconModel& model) {
    auto button = Prepare<HomeIconButton>(args.Control, args.Material);
    button->Build(args, model);
    return button;
}

void HomeIconButton::Build(const CreateArgs& args, const HomeIconModel& model) {
    const auto& atlas = Atlases::Home::Instance;

    const auto base = AddImage("base", BottomLeft().Offset(0, 5), atlas.Icon_Tint());
    icon = AddImage("icon", BottomLeft().Pivot_BottomCenter().Offset(args.IconOffset.x, args.IconOffset.y), args.IconSprite);
    title = Label::Create({.Control = {.Parent = this,
                                       .Layout = BottomLeft().Pivot_MiddleCenter().Offset(args.TitleOffset.x, args.TitleOffset.y),
                                       .Name = "title"},
                           .Text = args.Text,
                           .QdStyle = VtxLabelStyles::TextMItalic(),
                           .Alignment = TextAlignment::MiddleCenter,
                           .CharacterSpacing = -1,
                           .Face = {1},
                           .Outline = {VtxColors::StrokeBlack, 3.5f},
                           .Style = FontStyleFlags::UpperCase,
                           .Width = 66});

    const auto addBadge = [&](const char* name, const Layout& layout, Sprite sprite, int count) {
        return NotificationBadge::Create({.Control = {.Parent = base, .Layout = layout, .Name = name},
                                          .Count = count,
                                          .Material = material,
                                          .Sprite = sprite});
    };
    if (model.HasUpgrades()) {
        // With both badges present, this one moves from (69, 17) to (85, 19) to make room for the
        // other at (66, 17). The place is chosen once, so it stays there even after
        // ClearBadge_New.
        addBadge("badgeUpgrade", model.HasNew() ? TopLeft().Offset(85, 19) : TopLeft().Offset(69, 17), atlas.Badge_Update(),
                 model.UgradesCount);
    }
    if (model.HasNew()) {
        badgeNew = addBadge("badgeNew", TopLeft().Offset(66, 17), args.NewIconSprite.value_or(atlas.Badge_New()), model.NewCount);
    }

    MakeInteractable(true);
}

// The pivot is ignored, since the icon and the caption each scale about their own.
void HomeIconButton::AttractAttention(float time, float scale, std::optional<Pivot> /*pivot*/) {
    ScaleContent(time, scale, {.Looper = BackAndForth(4)});
}

void HomeIconButton::ClearBadge_New() {
    // The badge is null if the model had nothing new, in which case there is nothing to clear.
    // Otherwise it is disabled, not destroyed.
    if (badgeNew) {
        badgeNew->Disable();
    }
}

void HomeIconButton::ScaleContent(float time, float scale, const TweenOptions& options) {
    icon->ScaleTo(time, scale, options);
    title->ScaleTo(time, scale, options);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
