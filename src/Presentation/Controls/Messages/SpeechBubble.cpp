/*
 * Fills a Callout with dialogue styling, hangs a connector on the speaker's side and scales the
 * whole in and out around a point beyond that side. ContentOf turns the arguments into the
 * callout's content for both Create and Labels, so labels shaped ahead match the ones built later.
 * Build has to run before the animations, as it sets the pivot both of them use and the sound
 * AnimateIn plays.
 */
#include "Presentation/Controls/Messages/SpeechBubble.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Callout::Content SpeechBubble::ContentOf(const CreateArgs& args) {
    return {.BubbleName = "bubble",
            .Sprites = args.Sprites->SpeechBubble_Bubble(),
            .Texture = args.Texture,
            .Title = args.Title,
            .Body = {.Text = args.Text.Value,
                     .QdStyle = VtxLabelStyles::DialogueButtonTextM(),
                     .HorizontalAlignment = args.Text.HorizontalAlignment,
                     .Margin = {.Left = 10, .Top = 8, .Right = 10, .Bottom = 8},
                     .Style = args.Text.Style},
            .MaxHeight = args.MaxHeight,
            .MinHeight = args.MinHeight};
}

Ref<SpeechBubble> SpeechBubble::Create(const CreateArgs& args) {
    auto bubble = Control::Create<SpeechBubble>(args.Control);
    bubble->Build(args);
    return bubble;
}

std::vector<Label::CreateArgs> SpeechBubble::Labels(const CreateArgs& args) {
    return Callout::Labels(ContentOf(args));
}

void SpeechBubble::Build(const CreateArgs& args) {
    const bool isLeft = args.Connector.Side == ConnectorSide::Left;
    // The x values mirror each other about 0.5 and lie just outside the bubble: at a width of 200
    // the point is 12.8 units past the edge on the speaker's side.
    speakerPivot = Pivot::Custom(isLeft ? -0.064f : 1.064f, 0.198f);
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_SpeechWhoosh());

    const auto bubble = BuildCallout(ContentOf(args));

    // The connector hangs outside the bubble but overlaps its edge by 2 units, so no gap shows
    // between them.
    const Layout beside = isLeft ? TopLeft().Pivot_TopRight().Offset(2, -37) : TopRight().Pivot_TopLeft().Offset(-2, -37);
    Image::Create({.Control = {.Parent = bubble, .Layout = beside, .Name = "connector"},
                   .Flip = args.Connector.Flip,
                   .Flop = isLeft,
                   .Material = bubble->Material(),
                   .Sprite = args.Sprites->SpeechBubble_Connector()});
}

IPromise<> SpeechBubble::AnimateIn(float delay) {
    UpdatePivot(speakerPivot);
    sfxAnimateIn->Play({.Delay = delay});
    return PopIn(0.3f, delay, 1.1f);
}

IPromise<> SpeechBubble::AnimateOut(float delay) {
    UpdatePivot(speakerPivot);
    return PopOut(0.2f, delay);
}

} // namespace Quandrel::Games::Vtx
