/*
 * Builds the welcome party popup in one of two states, picked by whether the model's challenge is
 * complete. In progress, it explains the goal and shows a timer; complete, it offers two skins
 * with a button each. Close button, meter and cards belong to both states. A choice goes to the
 * presenter, which collects the skin and closes the view.
 */
#include "Presentation/Screens/WelcomeParty/WelcomePartyView.h"

#include "Presentation/Atlases/WelcomeParty.h"
#include "Presentation/Controls/Cards/CharacterSkinCard.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/Confetti.h"
#include "Presentation/Controls/Meters/SkinEventMeter.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Controls/Titles/EventTitle.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyPresenter.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx::Screens::WelcomeParty {

namespace {

const auto& atlas = Atlases::WelcomeParty::Instance;

} // namespace

void WelcomePartyView::Build() {
    // Comes before BuildPopup because the background and the content are drawn with it.
    commonMat = CreateMaterial(TextureLibrary().WelcomeParty(), ShaderStore::AlphaSelfIllum());
    // Takes its size from the same sprite that CreateContentContainer uses as background, so the
    // two cannot drift apart.
    BuildPopup({.Size = atlas.Event_Launch_Combined().Size()});
}

Ref<Control> WelcomePartyView::CreateContentContainer() {
    return Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "Background"},
                          .Material = commonMat,
                          .Sprite = atlas.Event_Launch_Combined()});
}

// Places what both states share, then branches once. Heading, cards and footer are created in the
// same order either way, which keeps their stacking the same.
void WelcomePartyView::CreateContent(const Ref<Control>& parent) {
    // Closes without a SkinSelectResult, unlike the presenter's ChooseSkin, so leaving this way
    // picks nothing.
    ImageButton::CreateClose(parent, {-29, -125}, commonMat, atlas.PopUp_CloseBtn(), {Ref<VtxView>(this), &VtxView::Close});

    SkinEventMeter::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(-15, -280), .Name = "meter"},
                            .CompleteTilt = 0,
                            .Item_Offset = {-51, 12},
                            .ItemGlow_Offset = {-55, -25},
                            .Material = commonMat,
                            .Sprites = &atlas},
                           *model);

    if (model->IsChallengeComplete()) {
        CreateHeading_Complete(parent);
        CreateCards(parent);
        CreateFooter_Complete(parent);
    } else {
        CreateHeading_InProgress(parent);
        CreateCards(parent);
        CreateFooter_InProgress(parent);
    }
}

// The subtitle text receives the target first and the party's full length in hours second, so a
// target of 10 and a party of 48 hours arrive as 10, 48.
void WelcomePartyView::CreateHeading_InProgress(const Ref<Control>& parent) {
    CreateEventTitle(parent, Texts().Get("screens.welcomeParty.inProgress.title"), VtxColors::TextYellow, -179, -197.5f);

    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -231).Width(300), .Name = "subtitle"},
                   .Text = Texts().Format("screens.welcomeParty.inProgress.subtitle", model->Target, model->DurationInHours),
                   .QdStyle = VtxLabelStyles::HeadingXL(),
                   .Alignment = TextAlignment::TopCenter,
                   .CharacterSpacing = -4,
                   .Face = {-0.3f},
                   .LineSpacing = Select(14.0f, {.jp = -19}),
                   .WordWrapping = true});

    // Works from the end time and not from the rounded hours in the subtitle. Only this state has
    // a timer.
    EventTimer::Create({.Control = {.Parent = parent, .Layout = TopLeft().Offset(99, -328).Size(190, 46), .Name = "timer"},
                        .Material = commonMat,
                        .Sprites = &atlas},
                       {model->EndTime});
}

void WelcomePartyView::CreateHeading_Complete(const Ref<Control>& parent) {
    // Holds what the two title lines have in common; name, height, text, style and outline differ
    // from line to line.
    const auto addTitleLine = [&](const char* name, float y, const Text& text, const LabelStyle& style, float outline) {
        Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, y).Width(290), .Name = name},
                       .Text = text,
                       .QdStyle = style,
                       .Alignment = TextAlignment::BaselineCenter,
                       .CharacterSpacing = -2,
                       .Face = {1.5f},
                       .Outline = {VtxColors::StrokeBlack, outline}});
    };
    // The title is a single text that is split here, so each half can have its own size: a small
    // first line above a large second one.
    const auto [line1, line2] = Texts().Get("screens.welcomeParty.complete.title").SplitToTwoLines();
    addTitleLine("title1", -177, line1, VtxLabelStyles::DisplayXSItalic(), 3.8f);
    // Non-Latin scripts sit 5 units lower, at -203 instead of -198.
    addTitleLine("title2", Select(-198.0f, {.nonLatin = -203}), line2, VtxLabelStyles::DisplayLItalic(), 3);

    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -231).Width(300), .Name = "subtitle"},
                   .Text = Texts().Get("screens.welcomeParty.complete.subtitle"),
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .Alignment = TextAlignment::TopCenter,
                   .CharacterSpacing = -2,
                   .Face = {-0.3f},
                   .LineSpacing = -14,
                   .WordWrapping = true});

    // Uses the strip that the timer has in the other state: the timer spans -328 to -374, and this
    // baseline lies at -346. The two are never created together.
    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -346).Width(256), .Name = "completeAction"},
                   .Text = Texts().Get("screens.welcomeParty.complete.action"),
                   .QdStyle = VtxLabelStyles::HeadingXXXL(),
                   .Alignment = TextAlignment::BaselineCenter,
                   .CharacterSpacing = -3,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 2.2f}});
}

// The cards stand on either side of the centre line, each pivoting on its inner bottom corner. In
// progress they lean outwards by 6 degrees with 17 + 17 = 34 units between those corners; once
// complete they stand upright with 28, above the buttons.
void WelcomePartyView::CreateCards(const Ref<Control>& parent) {
    const float gap = model->IsChallengeComplete() ? 14 : 17;
    const float tilt = model->IsChallengeComplete() ? 0 : 6;
    CreateCard(
        {.Parent = parent, .Layout = BottomCenter().Pivot_BottomRight().Offset(-gap, 98), .Name = "cardLeft", .RotationZ = tilt},
        CharacterId::Brody);
    CreateCard(
        {.Parent = parent, .Layout = BottomCenter().Pivot_BottomLeft().Offset(gap, 98), .Name = "cardRight", .RotationZ = -tilt},
        CharacterId::Marva);

    // Created after the cards, so that it lies on top of the gap between them.
    const auto ball = Image::Create({.Control = {.Parent = parent, .Layout = BottomCenter().Offset(0, 117), .Name = "orBall"},
                                     .Material = commonMat,
                                     .Sprite = atlas.Event_Launch_OrBall()});
    // A child of the ball, so it moves along with it. The word may shrink to size 15 to fit the
    // width of 54.
    Label::Create({.Control = {.Parent = ball, .Layout = TopCenter().Offset(0, -10).Width(54), .Name = "or"},
                   .Text = Texts().Get("screens.welcomeParty.or"),
                   .QdStyle = VtxLabelStyles::DisplayLItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .CharacterSpacing = -2,
                   .Color = VtxColors::TextYellow,
                   .Face = {1.5f},
                   .FontSizeMin = 15,
                   .LineSpacing = 10,
                   .Outline = {QdColor::FromHex("570141"), 3.2f}});
}

// Only the character varies; the skin is the party skin on both cards, matching what
// CreateChooseButton passes on. The sprite is Brody's or else Marva's, so a third character would
// need a case of its own here.
void WelcomePartyView::CreateCard(const ControlArgs& args, CharacterId characterId) {
    CharacterSkinCard::Create(
        {.Control = args,
         .CharacterId = characterId,
         .CharacterName = Texts().Get(T::meta_characters_skins(SkinId::Party, characterId)),
         .CharacterSprite = characterId == CharacterId::Brody ? atlas.Card_Event_Brody_Party() : atlas.Card_Event_Marva_Party(),
         .Material = commonMat,
         .SkinId = SkinId::Party,
         .Sprites = &atlas});
}

// Hats and text are children of the halftone, so moving the footer moves all three.
void WelcomePartyView::CreateFooter_InProgress(const Ref<Control>& parent) {
    const auto footer = Image::Create({.Control = {.Parent = parent, .Layout = BottomCenter().Offset(0, 27), .Name = "footer"},
                                       .Material = commonMat,
                                       .Sprite = atlas.Event_Launch_Halftone()});

    Image::Create({.Control = {.Parent = footer, .Layout = BottomCenter().Offset(126, -15), .Name = "hats"},
                   .Material = commonMat,
                   .Sprite = atlas.Event_Launch_Hats()});

    // Japanese and Korean have their own line spacing, -22 and -20 in place of -2.5, within the
    // same maximum height of 44.
    Label::Create({.Control = {.Parent = footer, .Layout = TopCenter().Offset(-30, 7).Width(214), .Name = "text"},
                   .Text = Texts().Get("screens.welcomeParty.inProgress.footer"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .CharacterSpacing = -2,
                   .Face = {1},
                   .FontSizeMax = 18,
                   .LineSpacing = Select(-2.5f, {.jp = -22, .ko = -20}),
                   .MaxHeight = 44,
                   .Outline = {VtxColors::StrokeBlack, 3.3f},
                   .WordWrapping = true});
}

void WelcomePartyView::CreateFooter_Complete(const Ref<Control>& parent) {
    // Both choose buttons play this clip when tapped, so it is retained for the view before they
    // are created.
    Retained(AudioClipLibrary().CharacterInspector_Select(), this);
    // Left and right must pair with the same characters as in CreateCards, or a button would
    // collect the skin of the other card. The centres are 177 apart, which leaves 45 between
    // buttons 132 wide.
    CreateChooseButton(parent, "chooseLeft", -86.5f, CharacterId::Brody);
    CreateChooseButton(parent, "chooseRight", 90.5f, CharacterId::Marva);

    // Parented to the view and not to the popup's content, and created last, so it falls across
    // the full area and in front of the cards.
    Confetti::Create(
        {.Control = {.Parent = this, .Layout = FullScreen(), .Name = "confetti"}, .Material = commonMat, .Sprites = &atlas})
        ->Animate();
}

void WelcomePartyView::CreateChooseButton(const Ref<Control>& parent, const char* name, float x, CharacterId characterId) {
    const auto button = Button::Create({.Control = {.Parent = parent,
                                                    .Layout = TopCenter().Offset(x, -588).Size(132, 43),
                                                    .Name = name,
                                                    .TapAudioClip = AudioClipLibrary().CharacterInspector_Select()},
                                        .Material = commonMat,
                                        .Sprites = atlas.Button(),
                                        .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.choose"))});
    // Captures the character by value, because the handler runs long after this call has returned
    // and its parameters are gone.
    button->Tapped().Add(this, [this, characterId] { presenter->ChooseSkin(characterId, SkinId::Party); });
}

} // namespace Quandrel::Games::Vtx::Screens::WelcomeParty
