/*
 * Builds an event's popup from its model and a theme, then plays the opening motion. Build sets
 * the theme, the shared material and the popup's frame first, because the Create_ methods read
 * their pictures, colours and offsets from them. The scroll view comes after the fixed parts and
 * before the characters, which are placed inside it. OnOpen works on that finished scroll view,
 * and lets an avatar reward play out before the row glides.
 */
#include "Presentation/Screens/SkinEvent/SkinEventView.h"

#include "Presentation/Controls/Meters/SkinEventMeter.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Controls/Titles/EventTitle.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SkinEvent/AvatarRewardAnimator.h"
#include "Presentation/Screens/SkinEvent/SkinEventCharacterArea.h"
#include "Presentation/Screens/SkinEvent/SkinEventPresenter.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Text/Enum.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

namespace {

constexpr float InnerMargin = 13; // between two characters
constexpr float OuterMargin = 34; // at both ends of the row
constexpr float Headroom = 8;     // for figures that reach above their cards
// The distance from the left edge of one character to the left edge of the next.
constexpr float AreaPitch = SkinEventCharacterArea::ContentWidth + InnerMargin;

} // namespace

void SkinEventView::Build() {
    // The theme comes before all else: the material needs its texture, and the popup's size is
    // that of its background sprite. It is chosen once here, so a later change of the challenge's
    // state does not restyle a popup already built.
    theme = SkinEventTheme::CreateFor(model->EventId, model->IsChallengeComplete());
    commonMat = CreateMaterial(theme.Texture, ShaderStore::AlphaSelfIllum());
    BuildPopup({.Size = theme.Sprites->Background_Combined().Size(), .CreateContainers = false});

    Create_Background();
    Create_CloseButton();
    Create_Meter();
    Create_Title();
    Create_Subtitle();
    Create_Timer();
    // A completed challenge has neither the advertised avatar nor the strip on winning points;
    // Create_ScrollView makes the row taller in that case.
    if (!model->IsChallengeComplete()) {
        Create_Avatar();
        Create_Footer();
    }
    Create_ScrollView();
    // Needs the scroll view of the step before, whose content is the parent of every area.
    Create_CharacterContent();
}

void SkinEventView::Create_Background() {
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "Background"},
                   .Material = commonMat,
                   .Sprite = theme.Sprites->Background_Combined()});

    for (const SkinEventTheme::Decoration& decoration : theme.Decorations) {
        // The picture's top centre is pinned to the popup's bottom centre, so with a zero offset
        // it hangs wholly below the edge; a positive y lifts it over the background.
        const auto image = Image::Create({.Control = {.Parent = this,
                                                      .Layout = BottomCenter().Pivot_TopCenter().Offset(decoration.Offset),
                                                      .Name = decoration.Name},
                                          .Material = commonMat,
                                          .Sprite = decoration.Sprite});
        // The background was created first, so a decoration that goes behind must be moved ahead
        // of it among the siblings. Each such move takes the first place: if A and then B are both
        // behind, the order becomes B, A, Background.
        if (decoration.IsBehind) {
            image->SetAsFirstSibling();
        }
    }
}

void SkinEventView::Create_CloseButton() {
    ImageButton::CreateClose(this, theme.CloseButtonOffset, commonMat, theme.Sprites->PopUp_CloseBtn(),
                             {Ref<VtxView>(this), &VtxView::Close});
}

void SkinEventView::Create_Meter() {
    SkinEventMeter::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(theme.Meter.Offset), .Name = "meter"},
                            .Item_Offset = theme.Meter.Item_Offset,
                            .ItemGlow_Offset = theme.Meter.ItemGlow_Offset,
                            .Material = commonMat,
                            .Sprites = theme.Sprites},
                           *model);
}

void SkinEventView::Create_Title() {
    const float y = theme.TitleOffsetY;
    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, y), .Name = "halftone"},
                   .Material = commonMat,
                   .Sprite = theme.Sprites->Halftone()});
    // Both heights follow the halftone's. With the theme's default of -172.5 they come to -169 and
    // -185, the second dropping to -188 for French and -190 for non-Latin scripts.
    CreateEventTitle(this, TitleText(), theme.TitleColor2, y + 3.5f, y - Select(12.5f, {.fr = 15.5f, .nonLatin = 17.5f}));
}

void SkinEventView::Create_Subtitle() {
    const SkinEventTheme::SubtitleLook& look = theme.Subtitle;
    // The pivot is the middle, so the theme's offset places the centre of the box, and a text that
    // wraps to more lines grows evenly up and down from there.
    Label::Create({.Control = {.Parent = this,
                               .Layout = TopCenter().Pivot_MiddleCenter().Offset(look.Offset).Size(look.Width, 60),
                               .Name = "subtitle"},
                   .Text = VtxTextFormatter::CustomHighlight(SubtitleText(), {.Color = look.HighlightColor}),
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .CharacterSpacing = -1,
                   .Color = look.Color,
                   .Face = {1.6f},
                   .LineSpacing = Select(14.0f, {.jp = -28, .ko = -24}),
                   .Outline = {look.OutlineColor, 4},
                   .WordWrapping = true});
}

void SkinEventView::Create_Avatar() {
    // Not every theme has an avatar, and the lines below read the optional without a further test.
    if (!theme.Avatar) {
        return;
    }

    const Engine::Vector2 offset = theme.Avatar->Offset;
    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(offset), .Name = "glow"},
                   .Material = commonMat,
                   .Sprite = theme.Sprites->Meter_Item_Glow()});
    // Made after the glow so that it lies over it, at the same height but 4.5 further right.
    Image::Create({.Control = {.Parent = this,
                               .Layout = TopCenter().Pivot_MiddleCenter().Offset(offset.x + 4.5f, offset.y),
                               .Name = "avatar",
                               .ScaleF = 0.43f},
                   .Texture = TextureLibrary().Avatar(theme.Avatar->Id)});
}

void SkinEventView::Create_Timer() {
    // The theme moves the timer only up and down; its left edge and its size are the same for
    // every event.
    EventTimer::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(99, theme.TimerOffsetY).Size(190, 46), .Name = "timer"},
         .Material = commonMat,
         .Sprites = theme.Sprites},
        {model->EndTime});
}

void SkinEventView::Create_Footer() {
    const SkinEventTheme::FooterModel& look = theme.Footer;
    const auto footer = Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(0, 31), .Name = "footer"},
                                       .Material = commonMat,
                                       .Sprite = look.HalftoneSprite});

    // The item and the text are children of the strip, so their offsets count from its bottom
    // centre and both follow when the strip is moved.
    Image::Create({.Control = {.Parent = footer,
                               .Layout = BottomCenter().Offset(look.Item_Offset),
                               .Name = "item",
                               .ScaleF = look.Item_ScaleF},
                   .Material = commonMat,
                   .Sprite = look.Item_Sprite});

    const Text text = Texts().Get(T::screens_skinEvents_inProgress_footer(model->EventId));
    // Text_Pivot says which point of the label lands on the offset. With the defaults, TopLeft and
    // a zero offset, the label would start at the strip's bottom centre and run right and down.
    Label::Create(
        {.Control = {.Parent = footer, .Layout = BottomCenter().Pivot(look.Text_Pivot).Offset(look.Text_Offset), .Name = "text"},
         .Text = VtxTextFormatter::CustomHighlight(text, {.Color = look.Highlight_Color}),
         .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
         .CharacterSpacing = -2,
         .Face = {1.3f},
         .FontSizeMax = 18,
         .Height = look.Text_Height,
         .HorizontalAlignment = look.Text_HorizontalAlignment,
         .LineSpacing = Select(-2.5f, {.jp = -22, .ko = -20}),
         .Outline = {VtxColors::StrokeBlack, 3.8f},
         .VerticalAlignment = VerticalTextAlignment::Middle,
         .Width = look.Text_Width,
         .WordSpacing = 10,
         .WordWrapping = true});
}

void SkinEventView::Create_ScrollView() {
    const float height = model->IsChallengeComplete() ? 255 : 184;
    // The view is raised by the headroom and made taller by as much, so its lower edge stays put.
    // With an offset of -390 and a height of 184, the top moves to -382, the height to 192, and
    // the bottom remains at -574. The content's width counts one pitch for each character, takes
    // off the margin after the last and adds both ends: three characters need three widths plus
    // 94.
    scrollView = QdScrollViewHorizontal::Create(
        {.Control = {.Parent = this,
                     .Layout =
                         TopLeft().Offset(theme.ScrollViewOffset + Engine::Vector2(0, Headroom)).Size(347.5f, height + Headroom),
                     .Name = "scrollView"},
         .ContentWidth = static_cast<float>(model->Characters.size()) * AreaPitch - InnerMargin + 2 * OuterMargin});
}

void SkinEventView::Create_CharacterContent() {
    float x = OuterMargin;
    for (const SkinEventModel::Character& character : model->Characters) {
        // The extra headroom in y undoes the raising of the scroll view, so the areas stay 4 below
        // the theme's offset while their figures have room above. The first area starts at the
        // outer margin, which leaves the same margin after the last one; this must agree with
        // ContentWidth in Create_ScrollView.
        SkinEventCharacterArea::Create({.Control = {.Parent = scrollView->Content(),
                                                    .Layout = TopLeft().Offset(x, -4 - Headroom),
                                                    .Name = Format("area_{0}", EnumName(character.CharacterId))},
                                        .Character = character,
                                        .EventId = model->EventId,
                                        .EventStatus = model->Status,
                                        .HighlightColor = theme.HightlightColor,
                                        .Material = commonMat,
                                        .Presenter = presenter,
                                        .Sprites = theme.Sprites});
        x += AreaPitch;
    }
}

// Any status other than the two named gets the collected text, so a new status needs its own case
// here and in SubtitleText, or the popup will speak of a collected prize.
Text SkinEventView::TitleText() const {
    switch (model->Status) {
    case AppSkinEventStatus::InProgress: return Texts().Get(T::screens_skinEvents_inProgress_title(model->EventId));
    case AppSkinEventStatus::ReadyToCollect: return Texts().Get(T::screens_skinEvents_readyToCollect_title(model->EventId));
    default: return Texts().Get(T::screens_skinEvents_collected_title(model->EventId));
    }
}

Text SkinEventView::SubtitleText() const {
    switch (model->Status) {
    case AppSkinEventStatus::InProgress: return Texts().Get(T::screens_skinEvents_inProgress_subtitle(model->EventId));
    case AppSkinEventStatus::ReadyToCollect: return Texts().Get(T::screens_skinEvents_readyToCollect_subtitle(model->EventId));
    default: return Texts().Get(T::screens_skinEvents_collected_subtitle(model->EventId));
    }
}

Task<> SkinEventView::OnOpen(bool /*animate*/) {
    // The reward needs an avatar in the theme, the model's flag and a profile tray; if one is
    // missing, the popup goes straight to the glide. After a reward OnOpen ends as soon as the
    // glide has been started, otherwise it ends with the glide.
    if (theme.Avatar && model->ShouldRewardAvatar && model->ProfileTray) {
        co_await RewardAvatar();
        GlideToFirstCharacters();
    } else {
        co_await GlideToFirstCharacters();
    }
}

// Reads theme.Avatar without testing it, so it may be called only after a check such as the one in
// OnOpen. The animator fills the whole popup, and a short pause comes before its animation.
IPromise<> SkinEventView::RewardAvatar() {
    const auto animator = AvatarRewardAnimator::Create({.Control = {.Parent = this, .Layout = Fill()},
                                                        .AvatarId = theme.Avatar->Id,
                                                        .CommonMat = commonMat,
                                                        .LogoOffset = theme.Avatar->LogoOffset,
                                                        .ProfileTray = model->ProfileTray,
                                                        .Sprites = theme.Avatar->Sprites});
    co_await Wait(0.4f);
    co_await animator->Animate();
}

IPromise<> SkinEventView::GlideToFirstCharacters() {
    // Sets the place from which the glide departs, so it must come before the second call. Only
    // the promise of the second is returned, which lets the caller wait for the end of the motion.
    scrollView->ScrollToNorm(0.5f);
    return scrollView->ScrollToNorm(0.8f, 0.5f, 0, {.Delay = 0.1f, .Easing = Ease::OutQuad});
}

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
