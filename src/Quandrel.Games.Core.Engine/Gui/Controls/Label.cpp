/*
 * Builds and drives a text control on top of an `Engine::TextGraphic`. `Initialise` must have
 * supplied the shared font selector and formatter before a label is created or a text prepared.
 * Arguments are merged with a style into settings, by the same functions for a live label and for
 * text shaped ahead of it, so that both agree. The setters write through to the graphic's settings
 * or effects, while sizes, bounds and overflow are read back from it. Cropping and problem reports
 * build on those readings.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games {

using Engine::Vector2;

namespace {

// Layouts give dilation and outline for a font set at this size; the text graphic wants them in its own units.
constexpr float CreationPointSize = 90;
// This makes 0.18, so a layout's dilation of 0.5 reaches the graphic as 0.09. The getters divide
// by the same factors, so callers see the layout's units throughout.
constexpr float DilationScale = CreationPointSize / 500;
constexpr float OutlineScale = CreationPointSize / 850;

constexpr float DefaultFontSize = 14;

// Both are null before `Initialise` and again once its scope has released them.
Ref<IFontSelector> sharedFontSelector;
Ref<ITextFormatter> sharedFormatter;

template <class T>
std::optional<T> Either(const std::optional<T>& first, const std::optional<T>& second) {
    // Presence decides, not the value: a given `false` or 0 still wins over the second.
    return first ? first : second;
}

Engine::TextOutline& EditOutline(Engine::TextGraphic& graphic) {
    std::optional<Engine::TextOutline>& outline = graphic.EditEffects().Outline;
    // Setting a colour or a thickness alone therefore creates an outline, with the default for the
    // other.
    return outline ? *outline : outline.emplace();
}

/// What a label made with these arguments shapes and lays out its text by, but for the language and the margin, which come from
/// its text and its size.
void FillSettings(Engine::TextSettings& settings, const Label::CreateArgs& args, const Games::Text& text) {
    const LabelStyle& style = args.QdStyle;
    // A forced font skips the selector. Otherwise the selector sees the text as well, so callers
    // must pass it already formatted.
    settings.Font = args.ForceFont ? args.ForceFont
                                   : sharedFontSelector->Select(args.Font ? args.Font : style.Font, args.ForceLatinFont, text);

    // The flags are joined, not replaced: the arguments can add to the style's flags but cannot
    // take one away. The other settings that a style can give take the argument first, then the
    // style, then a default.
    settings.Style = args.Style | style.Style.value_or(FontStyleFlags::Normal);
    settings.FontSize = Either(args.FontSize, style.FontSize).value_or(DefaultFontSize);
    settings.AutoSizing = Either(args.AutoSizing, style.AutoSizing).value_or(false);
    settings.FontSizeMin = Either(args.FontSizeMin, style.FontSizeMin);
    settings.FontSizeMax = Either(args.FontSizeMax, style.FontSizeMax);

    settings.CharacterSpacing = Either(args.CharacterSpacing, style.CharacterSpacing).value_or(0);
    settings.LineSpacing = Either(args.LineSpacing, style.LineSpacing).value_or(0);
    settings.WordSpacing = args.WordSpacing;

    // The general `Alignment` comes last, so a style's alignment beats it; the two separate
    // arguments beat the style.
    settings.Alignment = {Either(args.HorizontalAlignment, style.HorizontalAlignment).value_or(args.Alignment.Horizontal),
                          Either(args.VerticalAlignment, style.VerticalAlignment).value_or(args.Alignment.Vertical)};
    settings.WordWrapping = Either(args.WordWrapping, style.WordWrapping).value_or(false);
    settings.OverflowMode = args.OverflowMode;
    settings.MaxLines = args.MaxLines;
}

// Gives a view into the text or the culture, so callers copy it into a string where they keep it.
std::string_view LanguageOf(const Games::Text& text) {
    return text.Language() ? std::string_view(*text.Language()) : Culture::Current().Name;
}

/// What a label made with these arguments shapes its formatted text by.
Engine::TextSettings SettingsFor(const Label::CreateArgs& args, const Games::Text& text) {
    Engine::TextSettings settings{.Language = std::string(LanguageOf(text))};
    FillSettings(settings, args, text);
    return settings;
}

/// These settings, in the text's own language: what a label shows the text by.
Engine::TextSettings InItsLanguage(const Games::Text& text, Engine::TextSettings settings) {
    settings.Language = std::string(LanguageOf(text));
    return settings;
}

/// The glyphs of a text that a label shows by these settings, in the text's own language.
std::shared_ptr<const Engine::ShapedText> ShapeAsShown(const Games::Text& text, const Engine::TextSettings& settings) {
    return Engine::RecentTexts::Shape(text.ToString(), InItsLanguage(text, settings));
}

} // namespace

void Label::Initialise(const Ref<IScope>& scope, Ref<IFontSelector> fontSelector, Ref<ITextFormatter> formatter) {
    sharedFontSelector = std::move(fontSelector);
    sharedFormatter = std::move(formatter);
    // Ties both objects to the scope, rather than leave them in static storage until the program
    // ends.
    scope->Join([] {
        sharedFontSelector = nullptr;
        sharedFormatter = nullptr;
    });

    // Made now, so that it does not count among the objects of the first screen.
    Engine::GlyphAtlas::Shared();
}

Ref<Label> Label::Create(const CreateArgs& args) {
    auto label = Control::Create<Label>(args.Control);
    label->Build(args);
    return label;
}

Label::PreparedText Label::PrepareText(const CreateArgs& args, const std::optional<Engine::Rect>& rectangle,
                                       const Engine::TextRuns* runs) {
    const Games::Text text = sharedFormatter->Format(args.Text);
    // Built the way `Build` does it, from the formatted text, so that the glyphs match those of a
    // label made later with the same arguments.
    Engine::TextSettings settings = SettingsFor(args, text);
    PreparedText prepared{.Glyphs = Engine::RecentTexts::Shape(text.ToString(), settings, runs)};
    // Without a rectangle there are glyphs but no layout.
    if (rectangle) {
        // As sizing the label leaves them.
        if (!args.Control.LayoutOrDefault().Anchor.IsStretched()) {
            // `ChooseSize` sets the margin, and is skipped for a stretched label; the layout made
            // here has to follow the same rule to match.
            settings.Margin = args.Margin;
        }
        prepared.Layout = Engine::RecentTexts::LayOut(prepared.Glyphs, settings, *rectangle);
    }
    return prepared;
}

// Works in steps: the caller passes in what the step before returned. Only a step that has no runs
// yet formats the text and works out the settings.
Engine::ShapingAhead Label::ShapeRunsAhead(const CreateArgs& args, Engine::ShapingAhead at, std::size_t characters) {
    if (at.Runs) {
        // Read at an earlier step: the text need not be formatted again for the runs that are left.
        return Engine::ShapeRunsAhead(std::move(at), characters);
    }
    const Games::Text text = sharedFormatter->Format(args.Text);
    return Engine::ShapeRunsAhead(text.ToString(), SettingsFor(args, text), at, characters);
}

Engine::ShapingAhead Label::ReadRunsAhead(const CreateArgs& args) {
    const Games::Text text = sharedFormatter->Format(args.Text);
    return Engine::ReadRunsAhead(text.ToString(), SettingsFor(args, text));
}

Ref<Label> Label::CreateAndAddTo(Engine::SceneObject& object, const CreateArgs& args) {
    // The label joins an object that exists already, so the parent and the name in `args.Control`
    // are not used here.
    auto label = object.AddComponent<Label>();
    label->Build(args);
    label->SetEnabled(args.Control.Enabled);
    return label;
}

void Label::Build(const CreateArgs& args) {
    graphic = AddComponent<Engine::TextGraphic>();
    graphic->SetPointerTarget(args.Interactable);
    // The text goes in before the settings, because choosing the font looks at it, and because
    // `SetText` sets the language, which `FillSettings` leaves alone.
    SetText(sharedFormatter->Format(args.Text));
    ApplySettings(args);
    ApplyEffects(args);

    SetColor(Either(args.Color, args.QdStyle.Color).value_or(Engine::Color::White));
    // Follows `SetColor`, as a colour brings an alpha of its own. With no alpha in the arguments,
    // the one in force by now is set again.
    SetAlpha(args.Alpha.value_or(Alpha()));

    // Done after settings and effects, since the text may have to be measured. A stretched label
    // takes its size from its anchors, and its margin is not set here.
    if (!args.Control.LayoutOrDefault().Anchor.IsStretched()) {
        ChooseSize(args);
    }
    if (args.ForceMeshUpdate) {
        ForceMeshUpdate();
    }
}

void Label::ApplySettings(const CreateArgs& args) {
    FillSettings(graphic->EditSettings(), args, text);
    // A missing font is reported, but the label is still built.
    if (!graphic->Settings().Font) {
        QdLog::Warning("Label '" + Name() + "' has no font assigned.");
    }
}

void Label::ApplyEffects(const CreateArgs& args) {
    const LabelStyle& style = args.QdStyle;
    SetFaceDilation(Either(args.Face.Dilate, style.FaceDilation).value_or(0));

    // An outline comes whole from one source. If the arguments give just a colour, the style's
    // thickness is not used with it.
    const OutlineArgs outline = args.Outline.Color || args.Outline.Thickness || !style.HasOutline()
                                    ? args.Outline
                                    : OutlineArgs{style.OutlineColor, style.OutlineThickness};
    // Each setter would create an outline, so neither is called for a value that nobody gave.
    if (outline.Color) {
        SetOutlineColor(*outline.Color);
    }
    if (outline.Thickness) {
        SetOutlineThickness(*outline.Thickness);
    }

    if (args.Underlay != UnderlayArgs{}) {
        graphic->EditEffects().Underlay = args.Underlay;
    }
}

void Label::ChooseSize(const CreateArgs& args) {
    const Layout layout = args.Control.LayoutOrDefault();
    const std::optional<float> width = Either(args.Width, layout.Width());
    const std::optional<float> height = Either(args.Height, layout.Height());

    // Set before anything is measured, so that the preferred size takes it into account.
    graphic->EditSettings().Margin = args.Margin;
    if (width && height) {
        // Nothing is taken from the text, which is then shaped as it is first laid out, in the settings that it has by then:
        // a setter called after `Create` costs nothing.
        SetSizeDelta({*width, *height});
        return;
    }
    // A known width goes in first, so that the text is measured at that width.
    SetSizeDelta({width.value_or(0), 0});
    const Vector2 preferred = PreferredSize();
    // The limits hold for measured sides only. A text that prefers a width of 320 gets 200 under a
    // `MaxWidth` of 200, but a given width of 320 stays.
    SetSizeDelta({width.value_or(std::min(preferred.x, args.MaxWidth.value_or(Infinity))),
                  height.value_or(std::min(preferred.y, args.MaxHeight.value_or(Infinity)))});
}

// Takes the text as it is; one that still needs formatting goes through `SetFormattedText`.
void Label::SetText(Games::Text value) {
    text = std::move(value);
    graphic->SetText(text.ToString());
    graphic->SetReportsOverflow(!text.IsDebug());

    const std::string_view language = LanguageOf(text);
    // The settings are opened for editing only when the language differs, so a new text in the
    // same language leaves them alone.
    if (language != graphic->Settings().Language) {
        graphic->EditSettings().Language = std::string(language);
    }
}

void Label::SetFormattedText(const Games::Text& value) {
    SetText(sharedFormatter->Format(value));
}

// Neither this nor the two methods below change the label's text or format the value, so it should
// come formatted. They go by the settings of the moment: a font size set afterwards is not in the
// result.
std::shared_ptr<const Engine::ShapedText> Label::PrepareText(const Games::Text& value) const {
    return ShapeAsShown(value, graphic->Settings());
}

std::shared_ptr<const Engine::TextLayout> Label::LayOutAhead(const Games::Text& value) const {
    return graphic->PrepareText(value.ToString(), InItsLanguage(value, graphic->Settings()));
}

std::size_t Label::FillAheadFor(const Games::Text& value) {
    // The last argument follows the rule of `SetText`: debug texts do not report overflow.
    return graphic->FillAheadFor(value.ToString(), InItsLanguage(value, graphic->Settings()), !value.IsDebug());
}

Engine::Color Label::Color() const {
    return graphic->Tint();
}

void Label::SetColor(Engine::Color color) {
    graphic->SetTint(color);
}

const Engine::Font* Label::Font() const {
    return graphic->Settings().Font;
}

float Label::FontSize() const {
    // With auto-sizing the size is the one that the layout arrived at, so it need not be what
    // `SetFontSize` was given.
    return AutoSizing() ? TextInfo().FontSize : graphic->Settings().FontSize;
}

void Label::SetFontSize(float size) {
    graphic->EditSettings().FontSize = size;
}

bool Label::AutoSizing() const {
    return graphic->Settings().AutoSizing;
}

void Label::SetAutoSizing(bool autoSizing) {
    graphic->EditSettings().AutoSizing = autoSizing;
}

FontStyleFlags Label::Style() const {
    return graphic->Settings().Style;
}

void Label::SetStyle(FontStyleFlags style) {
    graphic->EditSettings().Style = style;
}

TextAlignment Label::Alignment() const {
    return graphic->Settings().Alignment;
}

void Label::SetAlignment(TextAlignment alignment) {
    graphic->EditSettings().Alignment = alignment;
}

void Label::SetCharacterSpacing(float spacing) {
    graphic->EditSettings().CharacterSpacing = spacing;
}

void Label::SetWordSpacing(float spacing) {
    graphic->EditSettings().WordSpacing = spacing;
}

void Label::SetMargin(const Engine::TextMargin& margin) {
    graphic->EditSettings().Margin = margin;
}

float Label::FaceDilation() const {
    return graphic->Effects().FaceDilation / DilationScale;
}

void Label::SetFaceDilation(float dilation) {
    graphic->EditEffects().FaceDilation = dilation * DilationScale;
}

Engine::Color Label::OutlineColor() const {
    // Reading does not create an outline, as setting does; without one, the default outline's
    // colour is returned.
    return graphic->Effects().Outline.value_or(Engine::TextOutline{}).Color;
}

void Label::SetOutlineColor(Engine::Color color) {
    EditOutline(*graphic).Color = color;
}

float Label::OutlineThickness() const {
    return graphic->Effects().OutlineThickness() / OutlineScale;
}

void Label::SetOutlineThickness(float thickness) {
    EditOutline(*graphic).Thickness = thickness * OutlineScale;
}

Vector2 Label::PreferredSize() const {
    return graphic->PreferredSize();
}

Engine::Bounds Label::Bounds() const {
    return graphic->InkBounds();
}

Engine::Bounds Label::TextBounds() const {
    return graphic->TextBounds();
}

const Engine::TextLayout& Label::TextInfo() const {
    return graphic->Layout();
}

void Label::ForceMeshUpdate() {
    // The mesh itself is not wanted; asking for it is what brings it up to date.
    graphic->CurrentMesh();
}

void Label::CropClose(bool forceMeshUpdate, bool adjustMargins) {
    try {
        // Cropped from a crop, a text would take the place, and the rounding, of the text before it.
        UndoLastCrop();
        const Vector2 cropped = Bounds().Size();
        // With no ink there is nothing to crop to, and the label stays as it was before any
        // earlier crop.
        if (cropped == Vector2(0, 0)) {
            return;
        }

        const Vector2 size = SizeDelta();
        const Engine::TextMargin margin = graphic->Settings().Margin;
        // A label of 200 by 60 with ink of 120 by 40 has an inset of (40, 10). Taken from margins
        // of 0 this leaves -40 at the sides and -10 above and below, so the text still has 200 by
        // 60 to lay itself out in, and its lines break as before.
        const Vector2 inset = (size - cropped) / 2.0f;
        SetSizeDelta(cropped);
        if (adjustMargins) {
            SetMargin({margin.Left - inset.x, margin.Top - inset.y, margin.Right - inset.x, margin.Bottom - inset.y});
        }
        // Size and margin are read back from the label rather than taken from the values above,
        // since `UndoLastCrop` compares them exactly with what the label reports later.
        lastCrop = Crop{.FromSize = size, .FromMargin = margin, .Size = SizeDelta(), .Margin = graphic->Settings().Margin};
        if (forceMeshUpdate) {
            ForceMeshUpdate();
        }
    } catch (...) {
        // A failure is logged and goes no further, so the caller is not told that the label was
        // not cropped.
        QdLog::Error("Unable to CropClose the label text.",
                     {Arg::String("text", text), Arg::String("language", text.Language()), Arg::String("text id", text.Id()),
                      Arg::Exception(std::current_exception())});
    }
}

void Label::UndoLastCrop() {
    // The record is cleared whether or not it still applies. If size or margin has been changed
    // since the crop, the newer values stand and nothing is restored.
    if (const std::optional<Crop> crop = std::exchange(lastCrop, std::nullopt);
        crop && SizeDelta() == crop->Size && graphic->Settings().Margin == crop->Margin) {
        SetSizeDelta(crop->FromSize);
        SetMargin(crop->FromMargin);
    }
}

void Label::ReportProblems() {
    // Debug texts are left out, as they are in `SetText`.
    if (!text.IsDebug()) {
        ListenTo(Engine::FramePhase::EndOfFrame);
    }
}

void Label::OnEndOfFrame() {
    try {
        // Nothing more is measured for a text that fits.
        if (!TextInfo().IsOverflowing && !TextInfo().IsTruncated) {
            return;
        }

        const Engine::Vector3 rendered = TextBounds().Size();
        // A text that both overflows and is truncated is reported as overflowing.
        QdLog::Warning(TextInfo().IsOverflowing ? "Text Overflow." : "Text Truncated.",
                       {Arg::String("id", text.Id()), Arg::String("language", text.Language()),
                        Arg::String("path", Owner().Path()), Arg::String("text", graphic->Text()),
                        Arg::String("font", Font()->Name()), Arg::Float("rendered_width", rendered.x),
                        Arg::Float("prefererd_width", PreferredSize().x), Arg::Float("rendered_height", rendered.y),
                        Arg::Float("prefererd_height", PreferredSize().y)});
    } catch (...) {
        // Trouble while gathering the report must not escape into the frame, so it is logged
        // instead.
        QdLog::Error("Error testing for Overflow/Truncated text.", std::current_exception());
    }
}

} // namespace Quandrel::Games
