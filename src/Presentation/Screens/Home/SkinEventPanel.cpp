#include "Presentation/Screens/Home/SkinEventPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Timers.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// One event's pictures and their places.
struct SkinEventPanel::Theme {
    Sprite Back;
    Sprite Front;
    Sprite Fill;
    Sprite MeterBase;
    float FillConcealMin = 0.82f; ///< How much of the fill is hidden at no progress.
    Engine::Vector2 FillOffset{5, 1.7f};
    Engine::Vector2 FrontOffset;
    Engine::Vector2 IconCollectOffset{-13, 14.5f};
    Engine::Vector2 IconOfferOffset{2.7f, -42.9f};
    Engine::Vector2 MeterOffset{6.5f, 14};
    Engine::Vector2 ProgressOffset{1.5f, -1.5f};
    Engine::Vector2 TextOffset{-5.5f, -42};
    Engine::Vector2 TimerOffset{-73.5f, -53.5f};
};

SkinEventPanel::Theme SkinEventPanel::ThemeOf(SkinEventId eventId) {
    const auto& atlas = Atlases::Home::Instance;

    switch (eventId) {
    case SkinEventId::School:
        return {.Back = atlas.SkinEvent_School_Back(),
                .Front = atlas.SkinEvent_School_Front(),
                .Fill = atlas.SkinEvent_School_Meter_Fill(),
                .MeterBase = atlas.SkinEvent_Halloween_Meter_Base(),
                .FillConcealMin = 1,
                .FillOffset = {6, 1.7f},
                .FrontOffset = {-10.5f, -10},
                .IconCollectOffset = {-13, 19.5f},
                .IconOfferOffset = {11, -46},
                .MeterOffset = {12.2f, 19.1f},
                .ProgressOffset = {5, -1.5f},
                .TextOffset = {-5.5f, -43},
                .TimerOffset = {-75, -54}};
    case SkinEventId::Halloween:
        return {.Back = atlas.SkinEvent_Halloween_Back(),
                .Front = atlas.SkinEvent_Halloween_Front(),
                .Fill = atlas.SkinEvent_Halloween_Meter_Fill(),
                .MeterBase = atlas.SkinEvent_Halloween_Meter_Base(),
                .FillConcealMin = 0.78f,
                .FillOffset = {3.5f, 1.7f},
                .FrontOffset = {-19.5f, -7.8f},
                .IconCollectOffset = {-13, 19.5f},
                .IconOfferOffset = {11, -46},
                .MeterOffset = {12, 19.1f},
                .ProgressOffset = {5, -1.5f},
                .TextOffset = {-5.5f, -45.5f},
                .TimerOffset = {-75, -54}};
    case SkinEventId::Winter:
        return {.Back = atlas.SkinEvent_Winter_Back(),
                .Front = atlas.SkinEvent_Winter_Front(),
                .Fill = atlas.SkinEvent_Winter_Meter_Fill(),
                .MeterBase = atlas.SkinEvent_Winter_Meter_Base(),
                .FrontOffset = {-19.5f, -7.8f},
                .IconCollectOffset = {-13, 19.5f},
                .IconOfferOffset = {4.3f, -62.7f},
                .MeterOffset = {6.5f, 14.5f},
                .ProgressOffset = {5, -1.5f},
                .TextOffset = {-5.5f, -61.5f},
                .TimerOffset = {-73.5f, -75}};
    case SkinEventId::Anniversary:
        return {.Back = atlas.SkinEvent_Anniversary_Back(),
                .Front = atlas.SkinEvent_Anniversary_Front(),
                .Fill = atlas.SkinEvent_Anniversary_Meter_Fill(),
                .MeterBase = atlas.SkinEvent_Anniversary_Meter_Base(),
                .FrontOffset = {-10, -3.7f}};
    default:
        return {.Back = atlas.SkinEvent_Tennis_Back(),
                .Front = atlas.SkinEvent_Tennis_Front(),
                .Fill = atlas.SkinEvent_Anniversary_Meter_Fill(),
                .MeterBase = atlas.SkinEvent_Anniversary_Meter_Base(),
                .FrontOffset = {-9.5f, -12}};
    }
}

Ref<SkinEventPanel> SkinEventPanel::Create(const CreateArgs& args, const SkinEventPanelModel& model) {
    auto panel = Prepare<SkinEventPanel>(args.Control, args.Material);
    panel->Build(model);
    return panel;
}

void SkinEventPanel::Build(const SkinEventPanelModel& model) {
    const Theme theme = ThemeOf(model.EventId);

    BuildBackground(theme.Back);
    TimerShort::Create({.Control = {.Parent = this, .Layout = TopRight().Pivot_TopLeft().Offset(theme.TimerOffset)},
                        .Material = material,
                        .Sprites = &Atlases::Home::Instance},
                       TimeUntil(model.EndTime));

    if (model.IsChallengeComplete()) {
        BuildComplete(theme, model);
    } else {
        BuildMeter(theme, model);
    }
}

void SkinEventPanel::BuildMeter(const Theme& theme, const SkinEventPanelModel& model) {
    const auto meter = AddImage("meter", BottomLeft().Offset(theme.MeterOffset), theme.MeterBase);

    if (model.Count > 0) {
        AddImage("fill", BottomLeft().Offset(theme.FillOffset), theme.Fill, meter)
            ->ConcealX(theme.FillConcealMin * (1 - model.ProgressPct()));
    }
    AddProgress(meter, model, theme.ProgressOffset);
    AddImage("front", BottomLeft().Offset(theme.FrontOffset), theme.Front, meter);
}

void SkinEventPanel::BuildComplete(const Theme& theme, const SkinEventPanelModel& model) {
    const auto& atlas = Atlases::Home::Instance;

    iconCollect = AddImage("icon", BottomRight().Offset(theme.IconCollectOffset), atlas.SkinEvent_Common_Icon_Collect());
    iconOffer = AddImage("icon", TopLeft().Pivot_BottomLeft().Offset(theme.IconOfferOffset), atlas.SkinEvent_Common_Icon_Offer());
    lblCollect = AddCaption("collect", "screens.home.welcomeParty.collect", theme.TextOffset);
    lblOffer = AddCaption("offer", "screens.home.welcomeParty.offer", theme.TextOffset);
    Show(model.IsCollect, model.IsOffer);

    if (model.IsCollect) {
        Beckon();
    }
}

void SkinEventPanel::UpdateToOfferState() {
    if (iconOffer) {
        Show(false, true);
    }
}

void SkinEventPanel::Show(bool isCollect, bool isOffer) {
    iconCollect->SetEnabled(isCollect);
    lblCollect->SetEnabled(isCollect);
    iconOffer->SetEnabled(isOffer);
    lblOffer->SetEnabled(isOffer);
}

} // namespace Quandrel::Games::Vtx::Screens::Home
