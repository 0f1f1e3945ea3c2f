/*
 * Builds a strip from a base image, a count and a title that can carry an icon, and later changes
 * their texts and alpha in place. `BuildStrip` comes first, as the other methods work on the parts
 * it makes. The count's text is formed in one function, so that what is laid out ahead is the same
 * text that is shown later.
 */
#include "Presentation/Controls/Messages/NotificationStrip.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float FullTitleWidth = 88;

Text ProgressText(int progress, int target) {
    return Format("{0}/{1}", progress, target);
}

} // namespace

void NotificationStrip::BuildStrip(const Look& look, const Ref<QdTexture>& texture, const Sprite& iconSprite) {
    // The strip fades by the tints of its parts, as its texts do, so that a fade, which takes frames of a match or of what
    // lies over it, changes no material of the canvas.
    const auto material = CreateFadableMaterial(this, texture);

    // The look gives the width, while the height is that of the left sprite.
    SetSizeDelta({look.Width, look.BaseSprites.Left.Rect.height});
    baseImage = Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Width(look.Width), .Name = "baseImage"},
                                     .FadesAlone = true,
                                     .Material = material,
                                     .Sprites = look.BaseSprites});
    progressLabel = Label::Create({.Control = {.Parent = this,
                                               .Layout = TopRight().Offset(look.ProgressLabelOffsetX, 0.5f).Size(34, 23),
                                               .Name = "progress"},
                                   .QdStyle = VtxLabelStyles::HeadingLItalic(),
                                   .Alignment = TextAlignment::MiddleCenter,
                                   .FontSizeMin = 5,
                                   .ForceLatinFont = true});
    titleLabel = Label::Create({.Control = {.Parent = this,
                                            .Layout = TopRight().Offset(look.TitleLabelOffsetX, -0.5f).Size(FullTitleWidth, 21),
                                            .Name = "title"},
                                .Alignment = TextAlignment::MiddleRight,
                                .AutoSizing = true,
                                .CharacterSpacing = -2,
                                .Color = VtxColors::TextWhite,
                                .Face = {-0.8f},
                                .Font = &FontType::Principal,
                                .FontSizeMax = 10,
                                .FontSizeMin = 7,
                                .LineSpacing = -8,
                                .Style = FontStyleFlags::UpperCase,
                                .WordWrapping = true});
    // A child of the title label, fixed to the middle of its right end by its own centre, so it
    // goes where the label goes. It stays disabled until a title with an icon is shown.
    icon = Image::Create(
        {.Control = {.Parent = titleLabel, .Enabled = false, .Layout = MiddleRight().Pivot_MiddleCenter(), .Name = "icon"},
         .FadesAlone = true,
         .Material = material,
         .Sprite = iconSprite});
}

// Undoes what a title with an icon may have left on the same strip: the icon goes and the label
// gets its full width back.
void NotificationStrip::ShowTitle(const Text& text) {
    icon->Disable();
    titleLabel->SetWidth(FullTitleWidth);
    titleLabel->SetText(text);
}

void NotificationStrip::ShowTitle(const Text& text, float titleWidth, const Sprite& iconSprite, Engine::Vector2 iconOffset) {
    // The place, sprite and enabled state are all set anew, so nothing of an earlier icon's look
    // or of a plain title remains in them.
    icon->SetAnchoredPos(iconOffset);
    icon->SetSprite(iconSprite);
    icon->Enable();
    titleLabel->SetWidth(titleWidth);
    titleLabel->SetText(text);
}

void NotificationStrip::UpdateProgress(int progress, int target) {
    progressLabel->SetText(ProgressText(progress, target));
}

std::shared_ptr<const Engine::TextLayout> NotificationStrip::PrepareProgress(int progress, int target) const {
    // Goes through the label that will show the count, so that the layout is made with that
    // label's own style and size.
    return progressLabel->LayOutAhead(ProgressText(progress, target));
}

std::vector<TextAhead> NotificationStrip::TextsAhead(const Text& title, int progress, int target) const {
    return {{.Label = titleLabel, .Text = title}, {.Label = progressLabel, .Text = ProgressText(progress, target)}};
}

float NotificationStrip::Alpha() const {
    // The base image can answer for the whole strip because `SetAlpha` gives all four parts the
    // same value.
    return baseImage->Alpha();
}

void NotificationStrip::SetAlpha(float alpha) {
    baseImage->SetAlpha(alpha);
    // Set even while the icon is disabled, so that it matches the rest when a later title brings
    // it back.
    icon->SetAlpha(alpha);
    progressLabel->SetAlpha(alpha);
    titleLabel->SetAlpha(alpha);
}

} // namespace Quandrel::Games::Vtx
