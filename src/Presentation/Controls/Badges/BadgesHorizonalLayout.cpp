/*
 * Keeps up to four badges in a fixed order and packs the visible ones from the left. `Create`
 * makes the level circle if the model has a level, then hands over to `Bind`, which makes, updates
 * or hides the other three and ends with `UpdateLayout`. The material and sprites are stored
 * because a badge may first be needed in a later `Bind`.
 */
#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"

#include "Presentation/Controls/Badges/Badges.h"
#include "Presentation/Controls/Badges/LevelCircle.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <algorithm>
#include <ranges>

namespace Quandrel::Games::Vtx {

namespace {

/// Makes the badge the first time that it is shown, and shows or hides it; true when it is shown.
template <typename T, typename Make>
bool Show(Ref<T>& badge, bool shown, Make make) {
    // A badge that has not been needed stays null. The result tells the caller whether to update
    // the contents, so a hidden badge keeps its old ones until it is shown again.
    if (shown && !badge) {
        badge = make();
    } else if (badge) {
        badge->SetEnabled(shown);
    }
    return shown;
}

} // namespace

Ref<BadgesHorizonalLayout> BadgesHorizonalLayout::Create(const CreateArgs& args, const BadgesModel& model) {
    auto row = Control::Create<BadgesHorizonalLayout>(WithDefaultName(args.Control, "Badges"));
    row->material = args.Material;
    row->sprites = args.Sprites;
    if (model.LevelCircle) {
        row->levelCircle = LevelCircle::Create({.Control = {.Parent = row, .Layout = BottomLeft(), .Name = "LevelCircle"},
                                                .Material = args.Material,
                                                .Sprites = args.Sprites},
                                               *model.LevelCircle);
    }
    row->Bind(model);
    return row;
}

ControlArgs BadgesHorizonalLayout::SlotArgs(int slot, const Layout& layout) {
    // Counts the badges already made in earlier slots, hidden ones included, since they are still
    // children of the row. With a level circle and a star but no legend, the season badge in slot
    // 3 gets index 2. A legend made afterwards gets index 1 and goes in before the star.
    const auto made =
        std::ranges::count_if(Slots() | std::views::take(slot), [](const Control* badge) { return badge != nullptr; });
    return {.Parent = Ref<IControlContainer>(this), .Layout = layout, .SiblingIndex = static_cast<int>(made)};
}

std::array<Control*, 4> BadgesHorizonalLayout::Slots() const {
    // This order must match the slot numbers that `Bind` passes to `SlotArgs`. It is also the
    // order from left to right.
    return {levelCircle.Get(), legendBadge.Get(), starBadge.Get(), seasonBadge.Get()};
}

void BadgesHorizonalLayout::Bind(const BadgesModel& model) {
    if (Show(legendBadge, model.LegendStatus > 0, [&] {
            return LegendBadge::Create({.Control = SlotArgs(1, BottomLeft()), .Material = material, .Sprites = sprites});
        })) {
        legendBadge->UpdateStatus(model.LegendStatus);
    }

    const StarBadgeModel stars = model.StarBadge.value_or(StarBadgeModel{});
    if (Show(starBadge, stars.BadgeCount > 0, [&] {
            return StarBadge::Create({.Control = SlotArgs(2, BottomLeft()), .Material = material, .Sprites = sprites}, stars);
        })) {
        starBadge->UpdateStatus(stars);
    }

    // A missing season becomes 0, which is below `FirstSeason` and so hides the badge.
    const int season = model.SeasonNumber.value_or(0);
    if (Show(seasonBadge, season >= SeasonBadge::FirstSeason, [&] {
            return SeasonBadge::Create(
                {.Control = SlotArgs(3, BottomLeft().Offset(0, 0.7f)), .Material = material, .Sprites = sprites});
        })) {
        seasonBadge->Bind(season);
    }

    // Comes last because the updates above can change widths and visibility.
    UpdateLayout();
}

void BadgesHorizonalLayout::UpdateLayout() {
    constexpr float Gap = 3;
    float x = 0;
    for (Control* badge : Slots()) {
        if (badge && badge->Owner().IsActive()) {
            badge->SetAnchoredPosX(x);
            x += badge->Width() + Gap;
        }
    }
    // Takes off the gap after the last badge. Widths of 50.5 and 37 put the badges at 0 and 53.5
    // and leave x at 93.5, so the row is 90.5 wide. With no badge x - Gap is -3, and the width is
    // held at 0.
    SetSizeDelta({std::max(x - Gap, 0.0f), 38});
}

} // namespace Quandrel::Games::Vtx
