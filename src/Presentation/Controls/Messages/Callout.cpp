/*
 * Builds a title and a bubble of text under one control, fits the control's height to the text,
 * and fades and scales the whole. `BuildCallout` has to come before `SetAlpha` and `PopIn`, since
 * it makes the material and labels they write to.
 */
#include "Presentation/Controls/Messages/Callout.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float TitleRoom = 16; // above the bubble
constexpr float HiddenScale = 0.3f;

} // namespace

Label::CreateArgs Callout::TitleLabel(Games::Text title) {
    return {.Text = std::move(title),
            .QdStyle = VtxLabelStyles::HeadingXLItalic(),
            .CharacterSpacing = -3,
            .Color = VtxColors::TextYellow,
            .Face = {1},
            .Outline = {VtxColors::StrokeBlack, 3},
            .VerticalAlignment = VerticalTextAlignment::Geometry,
            .WordSpacing = 8};
}

Ref<Image9Patch> Callout::BuildCallout(Content content) {
    commonMat = CreateFadableMaterial(this, content.Texture);
    auto bubble = Image9Patch::Create(
        {.Control = {.Parent = this, .Layout = Fill().Pivot_TopLeft().Rect(0, TitleRoom, 0, 0), .Name = content.BubbleName},
         .Material = commonMat,
         .Sprites = content.Sprites});
    Label::CreateArgs titleArgs = TitleLabel(content.Title);
    titleArgs.Control = {
        .Parent = this, .Layout = StretchTop().Pivot_TopLeft().Rect(10, content.TitleY, 10, 23), .Name = "title"};
    title = Label::Create(titleArgs);

    content.Body.Control = {.Parent = bubble, .Layout = MiddleCenter(), .Name = "text"};
    // The limit is for the whole callout, so the title's strip comes off it: 100 leaves the text
    // 84. No limit stays no limit.
    content.Body.MaxHeight = content.MaxHeight.transform([](float height) { return height - TitleRoom; });
    content.Body.Width = bubble->Width();
    text = Label::Create(content.Body);

    // A text 50 high gives 66, or 80 if the least height is 80. The bubble fills all but the
    // title's strip, so it follows.
    SetHeight(std::max(text->Height() + TitleRoom, content.MinHeight.value_or(0)));
    // Taken after the height is set, because the bubble's size depends on it.
    bounds = BoundsHelpers::CreateFrom(std::array<const IBounded*, 2>{title.Get(), bubble.Get()});
    return bubble;
}

std::vector<Label::CreateArgs> Callout::Labels(const Content& content) {
    return {TitleLabel(content.Title), content.Body};
}

void Callout::SetAlpha(float value) {
    alpha = value;
    commonMat->SetFloat(ShaderProps::Alpha, value);
    title->SetAlpha(value);
    text->SetAlpha(value);
}

IPromise<> Callout::PopIn(float time, float delay, float apexScale) {
    SetAlpha(0);
    // Hidden and small at once, not when the delay ends, so nothing shows while the callout waits.
    SetScaleF(HiddenScale);
    FadeTo(time, 1, {.Delay = delay});
    return ScaleTo_WithBounce(this, {.Time = time, .Delay = delay, .Scale1 = apexScale});
}

IPromise<> Callout::PopOut(float time, float delay) {
    // The fade's promise is dropped: the caller waits on the scaling, which has the same time and
    // delay.
    FadeTo(time, 0, {.Delay = delay});
    return ScaleTo(time, HiddenScale, {.Delay = delay});
}

} // namespace Quandrel::Games::Vtx
