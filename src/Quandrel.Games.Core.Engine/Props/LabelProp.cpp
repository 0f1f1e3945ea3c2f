/*
 * Builds world-space text: `Create` makes and places the prop, then `Build` adds the text
 * component, styles it and fits the box to the text. Fonts come from one selector shared by all
 * labels, so `Initialise` must run before the first `Create`.
 */
#include "Quandrel.Games.Core.Engine/Props/LabelProp.h"

#include "Quandrel.Core/Text/Culture.h"

#include <utility>

namespace Quandrel::Games {

namespace {

Ref<IFontSelector> sharedFontSelector;

} // namespace

void LabelProp::Initialise(const Ref<IScope>& scope, Ref<IFontSelector> fontSelector) {
    sharedFontSelector = std::move(fontSelector);
    scope->Join([] { sharedFontSelector = nullptr; });
}

Ref<LabelProp> LabelProp::Create(CreateArgs args) {
    if (args.Prop.Name.empty()) {
        args.Prop.Name = "LabelProp";
    }

    const Ref<LabelProp> label = Prop::Create<LabelProp>(args.Prop);
    label->Build(args);
    return label;
}

// Neither selects the font again nor resizes the box; both stay as `Build` left them.
void LabelProp::SetText(Games::Text value) {
    text = std::move(value);
    // A text without a language of its own takes the current culture's name, read anew at each
    // call.
    textComponent->EditSettings().Language = text.Language().value_or(std::string(Culture::Current().Name));
    textComponent->SetText(text.ToString());
}

void LabelProp::Build(const CreateArgs& args) {
    textComponent = AddComponent<Engine::TextGraphic>(Engine::DrawSpace::World);
    textComponent->EditSettings() = {.Font = sharedFontSelector->Select(args.Font, args.ForceLatin, args.Text),
                                     .Style = args.Style,
                                     .FontSize = args.FontSize,
                                     .AutoSizing = args.AutoSizing,
                                     .CharacterSpacing = args.CharacterSpacing,
                                     .WordSpacing = args.WordSpacing,
                                     .Alignment = args.Alignment,
                                     .WordWrapping = args.WordWrapping};
    textComponent->EditEffects() = {.FaceDilation = args.Face.Dilate, .Outline = args.Outline};
    SetColor(args.Color);
    // Comes after the settings were replaced as a whole, which would discard the language set
    // here, and before the measuring below, which needs the text.
    SetText(args.Text);
    if (args.RenderQueue) {
        textComponent->EditMaterial().SetRenderQueue(*args.RenderQueue);
    }

    // The height follows from the width, at which the text wraps.
    const float width = args.Width ? *args.Width : textComponent->PreferredSize().x;
    // With a `Width` of 200 and no `Height`, the box is first {200, 0}, and then gets the
    // preferred height measured at 200.
    Transform().SetSize({width, 0});
    Transform().SetSize({width, args.Height ? *args.Height : textComponent->PreferredSize().y});
}

} // namespace Quandrel::Games
