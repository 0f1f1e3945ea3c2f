#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_ScrolledContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/Rewards/FinalRows.h"
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"
#include "Presentation/Screens/SeasonPass/Rewards/SeasonPass_Reward_Row.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

constexpr float RowPitch = 210;
constexpr float FinalRowHeight = 270;
constexpr float RowOverhang = 35; ///< A row's divider hangs below it.

float DepthOfRow(std::size_t index) {
    return RowPitch * static_cast<float>(index);
}

} // namespace

Ref<SeasonPass_Reward_ScrolledContent> SeasonPass_Reward_ScrolledContent::Create(const SectionArgs& args,
                                                                                 const SeasonPassRewardsModel& model) {
    auto list = Control::Create<SeasonPass_Reward_ScrolledContent>(args.Control);
    list->SetHeight(DepthOfRow(model.Rows.size()) + FinalRowHeight);
    return list;
}

void SeasonPass_Reward_ScrolledContent::BuildRows(const SectionArgs& args, const SeasonPassRewardsModel& model,
                                                  std::size_t count) {
    while (rungs.size() < std::min(count, model.Rows.size())) {
        const SeasonPassRewardRowModel& row = model.Rows[rungs.size()];
        const float depth = DepthOfRow(rungs.size());
        const ControlArgs place{
            .Parent = this, .Enabled = false, .Layout = StretchTop().Rect(0, -depth), .Name = Format("tierRow_{0:00}", row.Tier)};
        rungs.push_back({.Row = SeasonPass_Reward_Row::Create({place, args.Material, args.Presenter}, row)});

        if (row.Tier == model.Tier) {
            curTierRowPosY = depth;
        }
    }
}

void SeasonPass_Reward_ScrolledContent::Finish(const SectionArgs& args, const SeasonPassRewardsModel& model) {
    BuildRows(args, model, model.Rows.size());
    BuildFinalRow(args, model);
    BuildProgressLines(args.Material, model);

    for (std::size_t index = 0; index < rungs.size(); ++index) {
        const SeasonPassRewardRowModel& row = model.Rows[index];
        const float rowY = -DepthOfRow(index);

        rungs[index].Hexagon = CreateHexagon(args.Material, row, rowY);
        rungs[index].Divider = ImagePillarbox::Create(
            {.Control = {.Parent = this, .Layout = StretchTop().Rect(0, rowY - 198), .Name = Format("divider_{0:00}", row.Tier)},
             .Material = args.Material,
             .Sprites = Atlas.Divider()});
    }
}

void SeasonPass_Reward_ScrolledContent::BuildFinalRow(const SectionArgs& args, const SeasonPassRewardsModel& model) {
    const auto named = [&](std::string name) {
        const Layout layout = StretchTop().Rect(0, -DepthOfRow(rungs.size()), 0, 0);
        return SectionArgs{{.Parent = this, .Enabled = false, .Layout = layout, .Name = name}, args.Material, args.Presenter};
    };

    if (const auto* season1 = model.Season1FinalRow()) {
        finalRow = SeasonPass_Reward_Row_Final_Season1::Create(named("tierRow_final_season1"), *season1);
    } else {
        finalRow = SeasonPass_Reward_Row_Final_Bonus::Create(named("tierRow_final_bonus"), *model.BonusFinalRow());
    }
}

void SeasonPass_Reward_ScrolledContent::BuildProgressLines(const Ref<QdMaterial>& material, const SeasonPassRewardsModel& model) {
    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -105), .Name = "whiteLine"},
                   .Material = material,
                   .Size = {{4, DepthOfRow(rungs.size()) - 105}},
                   .Sprite = Atlas.Row_Progress_Line()});

    if (model.Tier < model.Rows.back().Tier) {
        const auto length = static_cast<float>(RoundToInt(model.ProgressPct() * 151));
        Panel::Create({.Control = {.Parent = this,
                                   .Layout = TopCenter().Offset(0, -curTierRowPosY - 123).Size(2, length),
                                   .Name = "orangeLine"},
                       .Color = QdColor::FromHex("EF9035")});
    }
}

Ref<Control> SeasonPass_Reward_ScrolledContent::CreateHexagon(const Ref<QdMaterial>& material,
                                                              const SeasonPassRewardRowModel& row, float rowY) {
    const auto [sprite, titleColor] = row.IsLocked    ? std::pair(Atlas.Row_Hexagon_Off(), VtxColors::TextDkGrey)
                                      : row.IsMaxTier ? std::pair(Atlas.Row_Hexagon_MaxTier(), VtxColors::TextPurple)
                                                      : std::pair(Atlas.Row_Hexagon_On(), VtxColors::TextMatteBlue);

    const auto hexagon = Image::Create({.Control = {.Parent = this,
                                                    .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, rowY - 90),
                                                    .Name = "hexagon",
                                                    .ScaleF = row.IsCurrentTier ? 1 : 0.78f},
                                        .Material = material,
                                        .Sprite = sprite});

    Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, 3).Size(52, 30), .Name = "title"},
                   .Text = Texts().Get("meta.tier"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Color = titleColor,
                   .FontSizeMax = 18});
    Label::Create({.Control = {.Parent = hexagon, .Layout = TopCenter().Offset(0, -16).Width(43), .Name = "value"},
                   .Text = Text(row.Tier),
                   .QdStyle = VtxLabelStyles::DisplayLItalic(),
                   .Color = VtxColors::TextWhite,
                   .Face = {0.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {row.IsLocked ? QdColor::FromHex("818181") : VtxColors::StrokeBlack_40, 2}});

    if (row.IsMaxTier && !row.IsLocked) {
        ScatterSparkles({.Parent = hexagon,
                         .Spots = {{{20, 36}, 0.9f},
                                   {{28, 0}, 1},
                                   {{27, -26}, 1.1f},
                                   {{4, -24}, 0.7f},
                                   {{-23, -27}, 1.1f},
                                   {{-34, -5}, 0.9f},
                                   {{-24, 32}, 0.7f}},
                         .Sprite = Atlas.Sparkle(),
                         .Texture = material->MainTexture()});
    }
    return hexagon;
}

Ref<RewardContent> SeasonPass_Reward_ScrolledContent::FirstPowerPack() const {
    return rungs.at(0).Row->FreeCell();
}

void SeasonPass_Reward_ScrolledContent::OnlyShowIfIn(float winStart, float winEnd) {
    const auto isInWindow = [&](const Control& row) {
        const float top = -(AnchoredPosY() + row.AnchoredPosY());
        return top < winEnd && winStart < top + row.Height() + RowOverhang;
    };

    for (const Rung& rung : rungs) {
        const bool isShown = isInWindow(*rung.Row);
        rung.Row->SetEnabled(isShown);
        rung.Hexagon->SetEnabled(isShown);
        rung.Divider->SetEnabled(isShown);
    }
    finalRow->SetEnabled(isInWindow(*finalRow));
}

void SeasonPass_Reward_ScrolledContent::VipStatusPurchased(std::span<const SeasonTier> collectablePremiumRewardTiers) {
    for (const Rung& rung : rungs) {
        if (std::ranges::count(collectablePremiumRewardTiers, rung.Row->Tier(), &SeasonTier::Number) > 0) {
            rung.Row->PremiumNowCollectable();
        }
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
