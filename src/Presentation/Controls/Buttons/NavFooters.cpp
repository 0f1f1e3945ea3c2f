/*
 * Builds the bars at the foot of the screen and slides them in or out. Both footers go through
 * CreateBar for the three pictures and then CreateAction for the lettering, which hangs on one of
 * the side pieces and so moves with the bar. Taps on the lettering reach the shared requested
 * event through OnActionTapped, which drops them once ready is false.
 */
#include "Presentation/Controls/Buttons/NavFooters.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float FooterHeight = 80;
constexpr float SlideTime = 0.3f;

ControlArgs FooterArgs(const ControlArgs& args, float posY) {
    return WithDefaultLayout(args, StretchBottom().Rect(0, posY, 0, FooterHeight));
}

} // namespace

NavFooter::SidePieces NavFooter::CreateBar(const Ref<QdMaterial>& material, const Image3PatchSprites& sprites) {
    const auto createPiece = [&](const char* name, const Layout& layout, const Sprite& sprite) {
        return Image::Create(
            {.Control = {.Parent = this, .Layout = layout, .Name = name}, .Material = material, .Sprite = sprite});
    };
    // The middle piece is made first because its place on the screen decides how wide the sides
    // must be.
    const Engine::Bounds middle = createPiece("footerMid", BottomCenter(), sprites.Center)->ScreenBounds();
    const SidePieces sides{createPiece("footerLeft", BottomLeft(), sprites.Left),
                           createPiece("footerRight", BottomRight(), sprites.Right)};

    // On a screen 400 wide with a middle piece from 150 to 250, the left side gets 150 and the
    // right side 400 - 250 = 150.
    sides.Left->SetWidth(middle.Min().x);
    sides.Right->SetWidth(DeviceScreen::Instance()->ScreenSizeScaled.x - middle.Max().x);
    return sides;
}

void NavFooter::CreateAction(const ControlArgs& control, std::string_view textId, HorizontalTextAlignment alignment,
                             Pivot swellPivot) {
    const auto label = Label::Create({.Control = control,
                                      .Text = Texts().Get(textId),
                                      .QdStyle = VtxLabelStyles::DisplayXL(),
                                      .HorizontalAlignment = alignment,
                                      .Interactable = true,
                                      .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetX = 0.25f, .OffsetY = -0.75f},
                                      .Width = 152});
    // The layout has placed the label by its own pivot; this one is set afterwards as the point
    // from which the label swells.
    label->UpdatePivot(swellPivot);
    ScaleOnTap(label);
    label->Tapped().Add(this, {this, &NavFooter::OnActionTapped});
}

void NavFooter::OnActionTapped() {
    if (ready) {
        requested.Invoke();
    }
}

Ref<NavFooterLeft> NavFooterLeft::Create(const CreateArgs& args) {
    auto footer = Control::Create<NavFooterLeft>(FooterArgs(args.Control, 0));
    const INavFooterLeftSprites& sprites = *args.LeftSprites;
    const SidePieces sides = footer->CreateBar(
        args.Material, {sprites.NavFooterLeft_Left(), sprites.NavFooterLeft_Mid(), sprites.NavFooterLeft_Right()});
    footer->CreateAction({.Parent = sides.Left, .Layout = BottomLeft().Pivot_MiddleLeft().Offset(17, 42), .Name = "back"},
                         "general.actions.back", HorizontalTextAlignment::Left, Pivot::BottomLeft);
    return footer;
}

IPromise<> NavFooterLeft::AnimateOut(float delay) {
    // From rest at 0 with a height of 80 the bar ends at -80, just out of sight. Nothing here sets
    // ready back to true, so the footer is meant for a single exit.
    return MoveTo(SlideTime, {.y = AnchoredPosY() - Height()},
                  {.Delay = delay, .Easing = Ease::OutQuad, .OnStart = [this] { ready = false; }, .DisableOnComplete = true});
}

Ref<NavFooterRight> NavFooterRight::Create(const CreateArgs& args) {
    // With a bottom margin of 34 the default position is -34, so the bar reaches down through the
    // safe area.
    auto footer = Control::Create<NavFooterRight>(FooterArgs(args.Control, -SafeAreaMarginBotScaled()));
    const INavFooterRightSprites& sprites = *args.Sprites;
    const SidePieces sides = footer->CreateBar(
        args.Material, {sprites.NavFooterRight_Left(), sprites.NavFooterRight_Mid(), sprites.NavFooterRight_Right()});
    footer->CreateAction({.Parent = sides.Right, .Layout = BottomRight().Pivot_MiddleRight().Offset(-17, 42), .Name = "next"},
                         "general.actions.next", HorizontalTextAlignment::Center, Pivot::MiddleCenter);
    return footer;
}

IPromise<> NavFooterRight::AnimateIn(float delay) {
    // Touch goes off before the footer is enabled, so no tap can land during the slide.
    DisableTouchInput();
    Enable();
    // The present position is taken as the place of rest, so call this only while the footer is
    // not moving. Resting at -34 with a height of 80, it starts from -114.
    const float restY = AnchoredPosY();
    SetAnchoredPosY(restY - Height());
    co_await MoveTo(SlideTime, {.y = restY}, {.Delay = delay, .Easing = Ease::OutQuad});
    EnableTouchInput();
}

} // namespace Quandrel::Games::Vtx
