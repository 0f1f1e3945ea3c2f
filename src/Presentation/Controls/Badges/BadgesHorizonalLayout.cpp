#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"

#include "Presentation/Controls/Badges/Badges.h"
#include "Presentation/Controls/Badges/LevelCircle.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <algorithm>
#include <array>

namespace Quandrel::Games::Vtx {

Ref<BadgesHorizonalLayout> BadgesHorizonalLayout::Create(const CreateArgs& args, const BadgesModel& model) {
    auto row = Control::Create<BadgesHorizonalLayout>(WithDefaultName(args.Control, "Badges"));
    row->Build(args, model);
    row->Bind(model);
    return row;
}

void BadgesHorizonalLayout::Build(const CreateArgs& args, const BadgesModel& model) {
    levelCircle = LevelCircle::Create(
        {.Control = {.Parent = this, .Enabled = model.LevelCircle.has_value(), .Layout = BottomLeft(), .Name = "LevelCircle"},
         .Material = args.Material,
         .Sprites = args.Sprites},
        model.LevelCircle.value_or(LevelCircleModel{}));
    legendBadge = LegendBadge::Create(
        {.Control = {.Parent = this, .Layout = BottomLeft()}, .Material = args.Material, .Sprites = args.Sprites});
    starBadge = StarBadge::Create(
        {.Control = {.Parent = this, .Layout = BottomLeft()}, .Material = args.Material, .Sprites = args.Sprites}, {});
    seasonBadge = SeasonBadge::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(0, 0.7f)},
                                       .Material = args.Material,
                                       .Sprites = args.Sprites});
}

void BadgesHorizonalLayout::Bind(const BadgesModel& model) {
    legendBadge->SetEnabled(model.LegendStatus > 0);
    legendBadge->UpdateStatus(model.LegendStatus);

    const int season = model.SeasonNumber.value_or(0);
    seasonBadge->SetEnabled(season >= SeasonBadge::FirstSeason);
    seasonBadge->Bind(season);

    const StarBadgeModel stars = model.StarBadge.value_or(StarBadgeModel{});
    starBadge->SetEnabled(stars.BadgeCount > 0);
    starBadge->UpdateStatus(stars);

    UpdateLayout();
}

void BadgesHorizonalLayout::UpdateLayout() {
    constexpr float Gap = 3;
    float x = 0;
    for (Control* badge : std::array<Control*, 4>{levelCircle.Get(), legendBadge.Get(), starBadge.Get(), seasonBadge.Get()}) {
        if (badge->Owner().IsActive()) {
            badge->SetAnchoredPosX(x);
            x += badge->Width() + Gap;
        }
    }
    SetSizeDelta({std::max(x - Gap, 0.0f), 38});
}

} // namespace Quandrel::Games::Vtx
