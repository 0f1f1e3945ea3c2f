/*
 * Checks how labels measure, shape, lay out and draw their text, and how a field edits text
 * through a label. Many tests reach a result by a shorter path, such as shaping or filling ahead
 * or recolouring, and compare it with a twin that took the plain one. Which steps ran again is
 * read from counters and from whether two pointers are the same. The atlas, the recently shaped
 * texts and the content report outlive a single label, so tests warm them, empty them or use words
 * of their own before they count.
 */
#include "Engine/Platform/ContentReport.h"
#include "Engine/Support/KeptDrawList.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/Reruns.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/TextInputField.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LabelTest : public GuiTest {
protected:
    /// A mesh taken as it was filled ahead and one filled as it is drawn, to the bit.
    static void ExpectSameMesh(const Engine::Mesh& drawn, const Engine::Mesh& filled) {
        // Asserted, since the loop indexes both meshes by one count. A failure here leaves this
        // helper alone; the test that called it goes on.
        ASSERT_EQ(drawn.Vertices.size(), filled.Vertices.size());
        for (std::size_t i = 0; i < drawn.Vertices.size(); ++i) {
            EXPECT_EQ(drawn.Vertices[i].Uv, filled.Vertices[i].Uv) << "vertex " << i;
            EXPECT_EQ(drawn.Vertices[i].Position, filled.Vertices[i].Position) << "vertex " << i;
            EXPECT_EQ(drawn.Vertices[i].Tint, filled.Vertices[i].Tint) << "vertex " << i;
        }
        EXPECT_EQ(drawn.Indices, filled.Indices);
    }

    /// The colours met on the way down a column of pixels, leaving out the blends between them.
    std::vector<Color> BandsDown(int x) {
        const Engine::Bitmap picture = Capture();
        std::vector<Color> bands;
        // Starts at 2 because each pixel is compared with the two above it.
        for (int y = 2; y < picture.Height; ++y) {
            const Color color = picture.At(x, y);
            // A colour counts once it fills three pixels in a row, which drops the blended pixels
            // at an edge, and also any band thinner than three. It is added only where it differs
            // from the last one kept, so two white strokes with nothing but blends between them
            // come out as one band.
            if (color == picture.At(x, y - 1) && color == picture.At(x, y - 2) && (bands.empty() || bands.back() != color)) {
                bands.push_back(color);
            }
        }
        return bands;
    }
};

TEST_F(LabelTest, SizesItselfWhereItIsGivenNoSize) {
    const Text text = "Top spin ace";
    const Vector2 natural = Label::Create({.Text = text})->SizeDelta();
    const auto wrapped = Label::Create({.Control = {.Layout = TopLeft().Width(40)}, .Text = text, .WordWrapping = true});
    // The width of 40 gives way to the layout, which stretches the label over its parent: 390 is
    // expected below.
    const auto stretched = Label::Create({.Control = {.Parent = view, .Layout = Fill()}, .Text = text, .Width = 40});

    EXPECT_GT(natural.x, 70);
    // At a width of 40 the text breaks into its three words, so two lines of 14 are added to the
    // height of one.
    EXPECT_THAT(wrapped->SizeDelta(), IsNear(Vector2(40, natural.y + 2 * 14)));
    EXPECT_EQ(Label::Create({.Text = text, .Width = 40})->SizeDelta(), Vector2(40, natural.y)) << "unwrapped, one line";
    // Wrapped, the text would be 28 higher than one line; the greatest height cuts that to 30.
    EXPECT_EQ(Label::Create({.Text = text, .MaxHeight = 30, .Width = 40, .WordWrapping = true})->SizeDelta(), Vector2(40, 30));
    // The text is wider than 70 by itself, so the greatest width of 60 takes effect, while the
    // height is taken as given.
    EXPECT_EQ(Label::Create({.Text = text, .Height = 50, .MaxWidth = 60})->SizeDelta(), Vector2(60, 50));
    // Margins are added around the text: 1 + 3 to the width and 2 + 4 to the height.
    EXPECT_THAT(Label::Create({.Text = text, .Margin = {1, 2, 3, 4}})->SizeDelta(), IsNear(natural + Vector2(4, 6)));
    EXPECT_EQ(stretched->Width(), 390);
}

TEST_F(LabelTest, ArgumentsWinOverTheStyle) {
    const LabelStyle style = LabelStyle{.Color = Color::Black,
                                        .FaceDilation = 2,
                                        .FontSize = 30,
                                        .HorizontalAlignment = HorizontalTextAlignment::Center,
                                        .Style = FontStyleFlags::Bold,
                                        .OutlineThickness = 3}
                                 .Outline(Color::White);
    const auto styled = Label::Create({.QdStyle = style});
    const auto own = Label::Create({.QdStyle = style,
                                    .Alpha = 0.5f,
                                    .Face = {1},
                                    .FontSize = 20,
                                    .Outline = {.Thickness = 4},
                                    .Style = FontStyleFlags::Italic});

    EXPECT_EQ(styled->Alignment(), TextAlignment::BottomCenter);
    EXPECT_FLOAT_EQ(styled->FaceDilation(), 2);
    EXPECT_FLOAT_EQ(styled->OutlineThickness(), 3);
    EXPECT_EQ(styled->OutlineColor(), Color::White);

    EXPECT_EQ(own->Color(), Color::Black.WithAlpha(0.5f));
    EXPECT_EQ(own->FontSize(), 20);
    // Font style flags add up, where the size and the face of the arguments replace those of the
    // style.
    EXPECT_EQ(own->Style(), FontStyleFlags::Bold | FontStyleFlags::Italic);
    EXPECT_FLOAT_EQ(own->FaceDilation(), 1);
    // An outline given as an argument replaces the style's as a whole. With just a thickness
    // given, the style's white is not kept, and the outline comes out black at the label's alpha
    // of 0.5.
    EXPECT_EQ(own->OutlineColor(), Color::Black.WithAlpha(0.5f));
}

TEST_F(LabelTest, AStyleWithoutCapitalsKeepsTheCaseOfItsTextAndTheRestOfTheStyle) {
    const LabelStyle shouting{.FontSize = 30, .Style = FontStyleFlags::UpperCase | FontStyleFlags::Italic};
    const auto amount = Label::Create({.Text = "x5", .QdStyle = shouting.WithoutCapitals()});

    EXPECT_EQ(amount->Style(), FontStyleFlags::Italic);
    EXPECT_EQ(amount->FontSize(), 30);
    // The laid-out line shows the text after the style has been applied to its letters, so "X5"
    // here would mean that the capitals had survived.
    EXPECT_EQ(amount->TextInfo().Lines.at(0).Text, "x5");
    EXPECT_EQ(Label::Create({.Text = "x5", .QdStyle = LabelStyle{}.WithoutCapitals()})->Style(), FontStyleFlags::Normal);
}

TEST_F(LabelTest, OnlyTheFirstTextIsFormattedAndAMissingFontIsSurvived) {
    // One type plays both parts: as a selector it finds no font, and as a formatter it makes
    // capitals, so that a formatted text can be told from an unformatted one.
    struct Odd final : IFontSelector, ITextFormatter {
        const Engine::Font* Select(const IFontType*, bool, const Text&) override { return nullptr; }
        Text Format(const Text& text) override { return text.ToUpper(); }
    };
    const Testing::LogCapture log;
    // Comes before the label is made, because a label's font is selected and its first text
    // formatted as it is created.
    Label::Initialise(services, Make<Odd>(), Make<Odd>());

    const auto label = Label::Create({.Control = {.Parent = view, .Name = "title"}, .Text = "first"});
    EXPECT_EQ(label->Text(), "FIRST");
    label->SetText("second");
    Step();

    // SetText does not go through the formatter, so the second text keeps its small letters.
    EXPECT_EQ(label->Text(), "second");
    // Exactly one message is expected, though the label has had two texts and a frame has been run
    // without a font.
    EXPECT_THAT(log.Messages(), ElementsAre("Label 'title' has no font assigned."));
}

TEST_F(LabelTest, DrawsShadowOutlineAndFace) {
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    const auto label = Label::Create({.Control = {.Parent = view},
                                      .Text = "<color=#00ff00>I",
                                      .Alignment = TextAlignment::MiddleCenter,
                                      .FontSize = 200,
                                      .Outline = {red, 3},
                                      .Underlay = {.Color = blue, .OffsetY = -1}});
    // Column 195 is the middle of the view, which is 390 wide, and so runs down the stem of the I.
    // The shadow is moved downwards, so its blue shows below the letter and not above it.
    EXPECT_THAT(BandsDown(195), ElementsAre(Color::Black, red, green, red, blue, Color::Black));

    label->SetAlpha(0);
    // The label's alpha reaches the outline, the shadow and the tag's own colour too, which leaves
    // the background alone.
    EXPECT_THAT(BandsDown(195), ElementsAre(Color::Black));
}

// After each change the mesh is the one that a filling anew gives, to the bit, and a list kept from the frame before draws
// it. Where the colour alone has changed since the last filling, and had changed once before, the mesh was recoloured as it
// stood. The text has colours of its own, a highlight, a bar and runs of emphasis.
TEST_F(LabelTest, AMeshRecolouredIsTheOneFilledAnewAndIsDrawn) {
    const auto label = Label::Create({.Control = {.Parent = view},
                                      .Text = "<color=#00ff00>Top</color> <u>spin</u> ace",
                                      .Alignment = TextAlignment::MiddleCenter,
                                      .FontSize = 60,
                                      .Outline = {Color{1, 0, 0}, 3},
                                      .Style = FontStyleFlags::Highlight,
                                      .Underlay = {.Color = Color{0, 0, 1}, .OffsetY = -1}});
    Engine::TextGraphic& text = *label->TextComponent();
    const struct {
        std::string Name;
        std::function<void()> Change;
        // Whether Filling() is to stay the same over the step. That holds for a move as well,
        // which changes no colour but needs no new filling either.
        bool Recolours;
    } steps[] = {
        {"a first fade, which fills it anew", [&] { label->SetAlpha(0.5f); }, false},
        {"a fade", [&] { label->SetAlpha(0.4f); }, true},
        {"a fade further", [&] { label->SetAlpha(0.3f); }, true},
        {"another colour", [&] { label->SetColor({0.2f, 0.6f, 1, 0.3f}); }, true},
        {"a fade, then a text",
         [&] {
             label->SetAlpha(0.6f);
             label->SetText("<color=#ff8000>Back</color> <s>spin</s>");
         },
         false},
        {"a fade, then a size",
         [&] {
             label->SetAlpha(0.7f);
             text.Transform().SetSizeDelta({380, 160});
         },
         false},
        {"a fade, then a font size",
         [&] {
             label->SetAlpha(0.9f);
             text.EditSettings().FontSize = 40;
         },
         false},
        {"a fade, then an outline of another colour",
         [&] {
             label->SetAlpha(0.8f);
             text.EditEffects().Outline->Color = Color{0, 1, 1};
         },
         false},
        {"a text, then a fade",
         [&] {
             label->SetText("<u>Top</u> <color=#ff8000>spin</color>");
             label->SetAlpha(0.4f);
         },
         false},
        // The list then writes the moved positions alone where the rest of the vertices are as it last wrote them.
        {"a move", [&] { text.Transform().SetAnchoredPosition(text.Transform().AnchoredPosition() + Engine::Vector2(7, -3)); },
         true},
        {"a fade as it moves",
         [&] {
             label->SetAlpha(0.5f);
             text.Transform().SetAnchoredPosition(text.Transform().AnchoredPosition() + Engine::Vector2(-7, 3));
         },
         true},
        {"opaque again", [&] { label->SetColor(Color::White); }, true},
    };
    // Built before the first change, so that the first step too is drawn by a list that remembers
    // an earlier frame.
    Engine::DrawList kept;
    kept.Build();
    // The steps run on one label, each starting from what the last one left, so their order
    // matters. Each alpha differs from the one before it; a repeated value would leave nothing to
    // recolour.
    for (const auto& [name, change, recolours] : steps) {
        SCOPED_TRACE(name);
        const std::uint64_t filling = text.Filling();
        change();
        Engine::ExpectLikeANewList(kept, "drawn");
        // Compared after the list has been drawn, so that the count includes any filling that
        // drawing the change brought about.
        EXPECT_EQ(text.Filling() == filling, recolours);
        // A copy, because the mesh is filled again below; a reference could end up comparing the
        // new mesh with itself.
        const Engine::Mesh shown = text.CurrentMesh();

        text.InvalidateMesh();
        const Engine::Mesh& filled = text.CurrentMesh();
        // The sizes come first, and && stops there if they differ, so memcmp does not read past
        // the end of the shorter mesh. Comparing bytes is stricter than ==, which takes 0 and -0
        // for equal.
        EXPECT_TRUE(shown.Vertices.size() == filled.Vertices.size() &&
                    std::memcmp(shown.Vertices.data(), filled.Vertices.data(), filled.Vertices.size() * sizeof(Engine::Vertex)) ==
                        0);
        EXPECT_EQ(shown.Indices, filled.Indices);
        // Drawn as filled anew, so that the next change meets the mesh where the list placed it.
        kept.Build();
    }
}

// Each step of a fade of a text that is cut short fills it again, as each filling reports it.
TEST_F(LabelTest, AFadeOfATextCutShortReportsItInEachStep) {
    const auto label = Label::Create({.Control = {.Parent = view, .Name = "title"}, .Text = "Far too long", .Width = 30});
    label->ReportProblems();
    // The first filling makes a report of its own. It is drawn here, and the report is emptied at
    // the start of each step, so that what a step finds is its own.
    Capture();
    for (const float alpha : {0.8f, 0.6f, 0.4f}) {
        Engine::ContentReport::Take();
        label->SetAlpha(alpha);
        Capture();
        // Exactly one entry, so a step that was merely recoloured, reporting nothing, would fail,
        // and so would one that reported twice.
        EXPECT_THAT(Engine::ContentReport::Take().Overflows, ElementsAre("/RootCanvas/View/title: Far too long")) << alpha;
    }
}

TEST_F(LabelTest, LabelsOfEveryLookShareADrawCallAndRestWhenNothingChanges) {
    Step();
    // The frame without labels may have draw calls of its own, so the labels are measured against
    // it.
    const int withoutLabels = runtime.LastFrame().DrawCalls;
    Label::Create({.Control = {.Parent = view}, .Text = "One", .Outline = {Color::White, 3}});
    Label::Create({.Control = {.Parent = view}, .Text = "二", .Color = Color{1, 0, 0}, .Underlay = {.OffsetY = -1}});
    // The first of the two frames builds the new meshes. The second finds nothing changed, and it
    // is the one that LastFrame() then tells of.
    Step(2);

    // One call more for both labels together, though one has an outline, the other a shadow and a
    // colour, and their characters are of different scripts.
    EXPECT_EQ(runtime.LastFrame().DrawCalls, withoutLabels + 1);
    EXPECT_EQ(runtime.LastFrame().MeshesRebuilt, 0);
}

TEST_F(LabelTest, ATextMaySpanTwoPagesOfTheAtlas) {
    const auto label =
        Label::Create({.Control = {.Parent = view}, .Text = "I", .Alignment = TextAlignment::MiddleCenter, .FontSize = 100});
    Capture();

    Engine::GlyphAtlas& atlas = Engine::GlyphAtlas::Shared();
    const Engine::Font& filler = *Engine::Font::Load("Fonts/NotoSansKR-Black SDF");
    // The condition does the work: Find adds a glyph that the atlas lacks, and the loop ends with
    // the first one placed on another page. The thorn, not drawn so far, is then meant to land on
    // a different page from the I.
    for (Engine::GlyphId glyph = 3000; atlas.Find(filler, glyph).Page == atlas.FirstPage(); ++glyph) {
    }
    label->SetText("I\nÞ\nI");
    // Makes room for three lines, as the label was made to the size of a single I.
    label->SetSizeDelta({100, 400});

    // Glyph 1 is the thorn, as the line breaks have no glyph here. Its pen position is counted
    // from the middle of the view at 195, and the column is moved from there into the bowl.
    const auto stemX = static_cast<int>(195 + label->TextInfo().Glyphs.at(1).Pen.x + 36);
    EXPECT_EQ(std::ranges::count(BandsDown(stemX), Color::White), 4) << "the bowl of the thorn is crossed twice";
    // One section for each page that the text draws from.
    EXPECT_EQ(label->TextComponent()->CurrentMesh().Sections.size(), 2U);
}

TEST_F(LabelTest, TextInTheWorldIsATenthOfItsPointSize) {
    const auto label = Label::Create({.Text = "Marva", .FontSize = 1.5f});
    const auto inWorld = Engine::SceneObject::Create("name")->AddComponent<Engine::TextGraphic>(Engine::DrawSpace::World);
    // The settings are copied whole, so that the space drawn in is all that differs between the
    // two texts.
    inWorld->EditSettings() = label->TextComponent()->Settings();
    inWorld->SetText("Marva");

    EXPECT_THAT(inWorld->PreferredSize() * 10.0f, IsNear(label->PreferredSize()));
    EXPECT_THAT(inWorld->MeshBounds().Size() * 10.0f, IsNear(label->TextComponent()->MeshBounds().Size()));

    const auto camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->ClearColor = Color::Black;
    camera->Transform().SetLocalPosition({0, 0, -1});
    // Hides the labels' view, so that the column read below meets the text in the world and
    // nothing of the GUI.
    view->SetVisible(false);
    inWorld->SetText("I");
    inWorld->EditSettings().Alignment = TextAlignment::MiddleCenter;
    EXPECT_THAT(BandsDown(195), ElementsAre(Color::Black, Color::White, Color::Black));
}

TEST_F(LabelTest, AnEditThatChangesTheGlyphsShapesTheTextAgainAndOneOfSizeOrPlaceKeepsThem) {
    const auto text = Engine::SceneObject::Create("text")->AddComponent<Engine::TextGraphic>();
    text->EditSettings() = {.Font = Engine::Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20};
    text->SetText("<b>istanbul");

    // The edits pile up on one text, and so do the expected strings: capitals, then the dotted
    // capital that Turkish gives for i, then the tag shown as plain characters and itself in
    // capitals. The alignment and the font leave the string as it was.
    const std::pair<void (*)(Engine::TextSettings&), std::string> edits[] = {
        {[](Engine::TextSettings& settings) { settings.Alignment = TextAlignment::MiddleCenter; }, "istanbul"},
        {[](Engine::TextSettings& settings) { settings.Style = FontStyleFlags::UpperCase; }, "ISTANBUL"},
        {[](Engine::TextSettings& settings) { settings.Language = "tr-TR"; }, "İSTANBUL"},
        {[](Engine::TextSettings& settings) { settings.RichText = false; }, "<B>İSTANBUL"},
        {[](Engine::TextSettings& settings) { settings.Font = Engine::Font::Load("Fonts/Jost-SemiBold SDF"); }, "<B>İSTANBUL"},
    };
    for (const auto& [edit, shown] : edits) {
        edit(text->EditSettings());
        EXPECT_EQ(text->Layout().Lines.at(0).Text, shown);
    }
    // The string is the same before and after the change of font, so it takes the glyph's own font
    // to show that the text was shaped again.
    EXPECT_EQ(text->Layout().Glyphs.at(0).Glyph.Font, text->Settings().Font);

    const Engine::Vector2 size = text->PreferredSize();
    // From 20 to 40, so the preferred size has to double; a layout kept from before would still
    // give the old one.
    text->EditSettings().FontSize = 40;
    EXPECT_THAT(text->PreferredSize(), IsNear(size * 2.0f)) << "a size is laid out again";
}

TEST_F(LabelTest, ALabelGivenItsSizeShapesItsTextOnlyAsItIsLaidOut) {
    // No font has this character, and a text that lacks one is reported each time that it is shaped: the reports count the
    // shapings.
    const Text text = "Ace \U0010FFFD";
    // The first case fixes width and height, so nothing about the text has to be known to make the
    // label. The other two leave at least the height to the text, which must be shaped to be
    // measured.
    const std::pair<std::string, Label::CreateArgs> cases[] = {
        {"sized", {.Control = At(0, 0, 80, 20), .Text = text}},
        {"sized by its text", {.Control = {.Parent = view}, .Text = text}},
        {"as wide as given", {.Control = {.Parent = view, .Layout = TopLeft().Width(80)}, .Text = text}},
    };
    for (const auto& [name, args] : cases) {
        // The count runs on through the whole process, so differences are taken rather than
        // totals.
        const std::size_t before = Engine::ContentReport::MissingReports();
        const auto label = Label::Create(args);
        const std::size_t asMade = Engine::ContentReport::MissingReports() - before;
        EXPECT_EQ(asMade, name == "sized" ? 0U : 1U) << name;

        label->SetStyle(FontStyleFlags::Italic);
        EXPECT_EQ(label->TextInfo().Lines.size(), 1U) << name;
        // Asking for the layout shapes the text once in the new style. That makes 1 in all for the
        // sized label, which had not shaped before, and 2 for the others: the old style is not
        // shaped belatedly.
        EXPECT_EQ(Engine::ContentReport::MissingReports() - before, asMade + 1) << name << ": shaped again in its new style";
    }
}

TEST_F(LabelTest, CroppingKeepsTheTextWhereItWas) {
    const auto label = Label::Create({.Control = {.Parent = view}, .Text = "two short lines", .Width = 80, .WordWrapping = true});
    const Engine::Bounds before = label->Bounds();
    label->CropClose();

    EXPECT_THAT(label->SizeDelta(), IsNear(Vector2(before.Size())));
    EXPECT_THAT(label->Bounds().Center, IsNear(before.Center));
    // The cropped rectangle must still hold the longer line. Were it narrower by a rounding error,
    // wrapping would break the text into a third line.
    EXPECT_EQ(label->TextInfo().Lines.size(), 2U);
}

TEST_F(LabelTest, ALabelCroppedAgainIsCroppedAsOneCroppedOnce) {
    // Off the middle of its rectangle, where a crop moves the text, and in it, where only the rounding may differ.
    const Layout layouts[] = {TopCenter().Offset(3.3f, -17.7f), MiddleRight().Pivot_BottomLeft().Offset(7.1f, -3.8f),
                              MiddleCenter().Offset(0.7f, 0)};
    // Long, short, then long again: the third crop has to find its way back from the small
    // rectangle that the second one left.
    const Text texts[] = {"Top spin ace!", "Net", "Top spin ace!"};
    for (const Layout& layout : layouts) {
        const auto make = [&](const Text& text, Vector2 size) {
            return Label::Create({.Control = {.Parent = view, .Layout = layout},
                                  .Text = text,
                                  .Alignment = TextAlignment::MiddleCenter,
                                  .Height = size.y,
                                  .Outline = {Color::Black, 3.3f},
                                  .Width = size.x});
        };
        const auto expectCroppedAsOnce = [&](const Ref<Label>& label, const Text& text, Vector2 size) {
            const auto once = make(text, size);
            once->CropClose();
            // Compared exactly and not with IsNear, so that no error may build up from one crop to
            // the next.
            EXPECT_EQ(label->SizeDelta(), once->SizeDelta()) << text.ToString();
            EXPECT_EQ(label->Bounds().Center, once->Bounds().Center) << text.ToString();
        };

        const auto recropped = make(texts[0], {320, 40});
        for (const Text& text : texts) {
            recropped->SetText(text);
            recropped->CropClose();
            expectCroppedAsOnce(recropped, text, {320, 40});
        }
        // Given a new rectangle, it is cropped from that.
        recropped->SetSizeDelta({200, 30});
        // The label that it is compared with is made without a margin, so this one must start from
        // none as well.
        recropped->SetMargin({});
        recropped->CropClose();
        // The label still shows the last text of the loop, which is the same string as the first.
        expectCroppedAsOnce(recropped, texts[0], {200, 30});
    }
}

TEST_F(LabelTest, ReportsATextThatIsCutShort) {
    const Testing::LogCapture log;
    Label::Create({.Control = {.Parent = view}, .Text = "Just fits", .CharacterSpacing = -6.6f});
    Label::Create({.Control = {.Parent = view}, .Text = Text::Debug("Not content"), .Width = 30});
    Label::Create({.Control = {.Parent = view, .Name = "title"}, .Text = "Far too long", .Width = 30})->ReportProblems();
    Step(2);

    // One entry from three labels. The first is as wide as its tightly spaced text, and the
    // second, though as narrow as the title, shows a debug text and is not listed.
    EXPECT_THAT(Engine::ContentReport::Take().Overflows, ElementsAre("/RootCanvas/View/title: Far too long"));
    EXPECT_THAT(log.Messages(), testing::Contains("Text Truncated."));
}

TEST_F(LabelTest, APreparedTextIsTheOneThatALabelMadeAlikeShows) {
    struct Shouting final : ITextFormatter {
        Text Format(const Text& text) override { return text.ToUpper(); }
    };
    const Engine::Font* jost = Engine::Font::Load("Fonts/Jost-SemiBold SDF");
    const std::pair<std::string, Label::CreateArgs> cases[] = {
        {"plain", {.Text = "Top spin ace"}},
        {"wrapped", {.Text = "Top spin ace", .Width = 40, .WordWrapping = true}},
        {"stretched", {.Control = {.Parent = view, .Layout = Fill()}, .Text = "Top spin ace", .Margin = {4, 2, 4, 2}}},
        {"with a margin", {.Text = "Top spin ace", .Margin = {4, 2, 4, 2}}},
        {"styled", {.Text = "Top spin ace", .QdStyle = {.Style = FontStyleFlags::Bold}, .Style = FontStyleFlags::UpperCase}},
        {"another font", {.Text = "Top spin ace", .ForceFont = jost}},
        {"tagged", {.Text = "<b>Top</b> spin ace"}},
        {"in Turkish", {.Text = Text("istanbul", "city", "tr-TR"), .Style = FontStyleFlags::UpperCase}},
    };
    // The round without formatting comes first, because Initialise replaces the formatter for the
    // labels that follow.
    for (const bool formatted : {false, true}) {
        if (formatted) {
            Label::Initialise(services, Make<PlainLabels>(), Make<Shouting>());
        }
        for (const auto& [name, args] : cases) {
            // Prepared before the label exists, from the same arguments, so both have to arrive at
            // the same text, font and style by themselves.
            const std::shared_ptr<const Engine::ShapedText> prepared = Label::PrepareText(args).Glyphs;
            const Ref<Label> label = Label::Create(args);
            const Engine::TextGraphic& made = *label->TextComponent();
            ASSERT_NE(prepared, nullptr);
            // What the label shapes by, whether it has shaped yet or not.
            EXPECT_EQ(Engine::RecentTexts::Shape(made.Text(), made.Settings()), prepared)
                << name << (formatted ? ", formatted" : "");

            // Laid out for the label as it stands, the next text is the one that it shows once given it.
            Label::CreateArgs next = args;
            next.Text = "Backhand <i>flick</i> winner";
            // Given the label's present rectangle, since wrapping and alignment depend on it.
            const Label::PreparedText laidOut = Label::PrepareText(next, label->Transform().Rectangle());
            // PrepareText formats its arguments as Create does, so the text has to be set through
            // the formatter too. SetText would show it unformatted, and in the second round the
            // layouts would differ.
            label->SetFormattedText(next.Text);
            EXPECT_EQ(laidOut.Layout.get(), &label->TextInfo()) << name << (formatted ? ", formatted" : "");
        }
    }
}

TEST_F(LabelTest, ShapingAheadShapesInTurnTheRunsOfTheTextThatALabelMadeAlikeShows) {
    // Words of this test alone, so that nothing before it shaped them; the change of size parts the runs, and the style
    // shapes them in capitals.
    const Label::CreateArgs args{.Text = "Wobbly <size=150%>sidespin</size> lob", .Style = FontStyleFlags::UpperCase};
    const std::u32string_view runs[] = {U"WOBBLY ", U"SIDESPIN", U" LOB"};
    // Shapings are remembered by the typeface, so it is fetched through a label of other words,
    // which shapes none of the runs.
    const Engine::Typeface& face = Label::Create({.Text = "Ace"})->Font()->FontFor(U'W').Face();

    std::vector<std::size_t> stops;
    for (Engine::ShapingAhead at; !at.IsDone;) {
        // The place reached is handed back in for the next call. A share of 1 is the smallest
        // there is, yet a run is shaped whole, so each call does one run.
        at = Label::ShapeRunsAhead(args, at, 1);
        stops.push_back(at.Next);
        // Ends the test if the shaping goes on past the three runs, as the loop would otherwise
        // not stop.
        ASSERT_LE(stops.size(), std::size(runs));
    }
    // The stops count characters without the tags: 7 for "WOBBLY ", then 8 more, then 4 more.
    EXPECT_THAT(stops, ElementsAre(7, 15, 19));
    for (const std::u32string_view run : runs) {
        EXPECT_TRUE(face.HasShaped(run)) << std::string(run.begin(), run.end());
    }
    // A state that is already done comes back with its place unchanged.
    EXPECT_EQ(Label::ShapeRunsAhead(args, {.Next = 19, .IsDone = true}, 1).Next, 19U);
}

TEST_F(LabelTest, ATextShapedAheadIsPutTogetherInAStepOfItsOwnSoThatLayingItOutShapesNothing) {
    // No font has the last character, and a text that lacks one is reported each time that it is shaped: the reports count
    // the shapings.
    const auto label = Label::Create({.Control = At(0, 0, 200, 400),
                                      .Text = "Gusty crosswinds bend every lob that Marlow tosses over the net \U0010FFFD",
                                      .WordWrapping = true});
    const Ref<Engine::TextGraphic> text = label->TextComponent();
    // The label is given both its sizes, so making it has laid nothing out, and the shaping below
    // starts from the beginning.
    ASSERT_FALSE(text->IsLaidOut());

    std::vector<std::size_t> steps;
    // ShapeAhead returns 0 once nothing is left to do, which ends the loop; the assertion inside
    // stops one that would go on.
    while (const std::size_t step = text->ShapeAhead(24)) {
        steps.push_back(step);
        ASSERT_LE(steps.size(), 10U);
    }
    EXPECT_GE(steps.size(), 3U) << "a piece at a time, then put together";
    EXPECT_FALSE(text->IsLaidOut());

    // Counted after the shaping ahead, which has made its own report. The last character would
    // raise the count again if the layout had to shape the text.
    const std::size_t before = Engine::ContentReport::MissingReports();
    EXPECT_FALSE(text->Layout().Glyphs.empty());
    EXPECT_EQ(Engine::ContentReport::MissingReports(), before) << "laid out from what was shaped ahead";
}

TEST_F(LabelTest, AParagraphShapedAheadIsReadIntoItsRunsInAStepOfItsOwnAndAShortTextIsNot) {
    // A word of this run of the test alone, so that nothing before it shaped its texts.
    std::string word;
    // Writes the number of the rerun in base 26 with letters for digits, the lowest first: 0 gives
    // "aaaa" and 27 gives "bbaa". Words repeat after 26 to the fourth power reruns.
    for (int letter = 0, rest = Testing::Reruns(); letter < 4; ++letter, rest /= 26) {
        word += static_cast<char>('a' + rest % 26);
    }
    const Engine::Typeface& face = Label::Create({.Text = "Ace"})->Font()->FontFor(U'Q').Face();
    for (const bool paragraph : {true, false}) {
        SCOPED_TRACE(paragraph ? "a paragraph" : "a short text");
        // A run of one font is shaped in pieces that end after a blank once 32 characters long.
        const std::string first = paragraph ? "Quivering topspin drives " + word + " the " : "Jazzy " + word + " volley";
        // The paragraph's first piece is 34 characters long. The blank after the made-up word
        // comes at 30, short of 32, so the piece runs on to the blank after "the".
        std::string text = first;
        for (int sentence = 0; paragraph && sentence < 4; ++sentence) {
            text += "hazy baseline and curl back, ";
        }
        const Ref<Engine::TextGraphic> graphic = Label::Create({.Control = At(0, 0, 200, 400), .Text = text})->TextComponent();

        // The short text has 17 characters, fewer than the 24 asked for, and is done whole in its
        // first step. The paragraph spends its first step on reading 24 characters.
        EXPECT_EQ(graphic->ShapeAhead(24), paragraph ? 24U : text.size());
        // Copied character by character, which is a valid conversion because the words are plain
        // ASCII.
        const std::u32string firstRun(first.begin(), first.end());
        // Both sides are booleans, so this says that the run has been shaped for the short text
        // and has not for the paragraph.
        EXPECT_NE(face.HasShaped(firstRun), paragraph) << "its first step shapes its first run unless it only reads";
        while (graphic->ShapeAhead(24) > 0) {
        }
        EXPECT_TRUE(face.HasShaped(firstRun));
    }
}

TEST_F(LabelTest, ATextFilledWhereItsGlyphsStandIsDrawnAsFillingItThenWouldAndAddsThem) {
    /// What happens between filling the text ahead and drawing it.
    enum class Meanwhile { Nothing, AnotherGlyphIsDrawn, ItsTintChanges };
    struct Case {
        const char* Name;
        const char* Words; ///< Of this case alone, so that the atlas lacks some of their glyphs.
        // Chosen per case and carried out after the filling ahead, before either text is drawn.
        Meanwhile Then;
        bool OutOfTurn = false; ///< The glyphs of another text, drawn later, are placed ahead before its own.
        std::size_t Share = std::numeric_limits<std::size_t>::max(); ///< The quads filled at a time.
    };
    const Engine::Font* jost = Engine::Font::Load("Fonts/Jost-SemiBold SDF");
    Engine::GlyphAtlas& atlas = Engine::GlyphAtlas::Shared();
    for (const Case& each : {Case{"as they stand", "Quartz fjord", Meanwhile::Nothing},
                             Case{"taken back", "Vexing jumbo", Meanwhile::AnotherGlyphIsDrawn},
                             Case{"faded in", "Black wyvern", Meanwhile::ItsTintChanges},
                             Case{"drawn out of turn", "Hyped Sam", Meanwhile::Nothing, true},
                             Case{"a share at a time", "Mighty UFO dives", Meanwhile::Nothing, false, 4},
                             Case{"a share at a time, faded in", "Plucky gnomes", Meanwhile::ItsTintChanges, false, 4}}) {
        SCOPED_TRACE(each.Name);
        const auto make = [&](const char* words) {
            // Not enabled, so that no frame draws the text and adds its glyphs before the test
            // does.
            return Label::Create({.Control = {.Parent = view, .Enabled = false}, .Text = words, .FontSize = 40})->TextComponent();
        };
        if (each.OutOfTurn) {
            // Takes the next places in the atlas for a text that is not drawn here, so that the
            // text under test is filled for places that it will not get when it is drawn first.
            ASSERT_GT(make("Pixel 8")->PlaceGlyphsAhead().value_or(0), 0U);
        }
        const Ref<Engine::TextGraphic> ahead = make(each.Words);
        // The twin is not filled ahead. It shows what plain filling gives for the same words.
        const Ref<Engine::TextGraphic> twin = make(each.Words);
        // Zero stands for no value as well as for no glyph placed: either would leave the case
        // with nothing to test.
        ASSERT_GT(ahead->PlaceGlyphsAhead().value_or(0), 0U);
        std::size_t shares = 0;
        while (ahead->FillWhereGlyphsStand(each.Share) > 0) {
            ++shares;
            ASSERT_LE(shares, 20U);
            EXPECT_TRUE(ahead->MeshIsStale()) << "it is still to be drawn";
        }
        EXPECT_FALSE(ahead->IsFillingAhead());
        // Without a limit the text is filled in one go, and with 4 quads at a time it takes
        // several.
        EXPECT_EQ(shares > 1, each.Share < 8) << "a long text goes a share at a time";
        const Engine::TextGlyph& first = ahead->Layout().Glyphs.at(0).Glyph;
        EXPECT_FALSE(atlas.Holds(*first.Font, first.Shape.Id)) << "nothing is added ahead";
        if (each.Then == Meanwhile::AnotherGlyphIsDrawn) {
            // Find adds the K to the atlas, so the places worked out ahead may no longer be the
            // ones that the text's own glyphs get.
            atlas.Find(*jost, jost->Face().Shape(U"K").at(0).Id);
        }
        if (each.Then == Meanwhile::ItsTintChanges) {
            // Both are tinted alike, or the comparison at the end would find the difference in
            // tint.
            for (const Ref<Engine::TextGraphic>& text : {ahead, twin}) {
                text->SetTint({1, 1, 1, 0.25f});
            }
        }

        // The text filled ahead is drawn first, while the atlas still lacks its glyphs, so drawing
        // it is what adds them. The twin then finds them in place, and the texture coordinates can
        // be compared exactly.
        const Engine::Mesh drawn = ahead->CurrentMesh();
        EXPECT_TRUE(atlas.Holds(*first.Font, first.Shape.Id)) << "added as it is drawn";
        ExpectSameMesh(drawn, twin->CurrentMesh());
    }
}

TEST_F(LabelTest, AHiddenTextFilledAheadIsRecolouredAsItFadesInAndDrawnAsFillingItThenWould) {
    // Drawn once, so that the atlas holds its glyphs.
    Label::Create({.Control = {.Parent = view}, .Text = "Drop shot", .FontSize = 40})->ForceMeshUpdate();
    // Filled at once, and a share at a time where its glyphs stand.
    for (const std::size_t share : {64U, 4U}) {
        SCOPED_TRACE(share);
        const auto make = [&] {
            return Label::Create({.Control = {.Parent = view, .Enabled = false}, .Text = "Drop shot", .FontSize = 40})
                ->TextComponent();
        };
        const Ref<Engine::TextGraphic> ahead = make();
        const Ref<Engine::TextGraphic> twin = make();
        for (int step = 0; ahead->FillAheadAShare(share) > 0; ++step) {
            ASSERT_LE(step, 20);
        }
        // Here the glyphs are already in the atlas, so a mesh filled ahead counts as finished,
        // where one filled for glyphs still to be added stays stale until it is drawn.
        ASSERT_FALSE(ahead->MeshIsStale());

        for (const Ref<Engine::TextGraphic>& text : {ahead, twin}) {
            text->SetTint({1, 1, 1, 0});
        }
        // The count covers all graphics, not this text alone. The twin has to be filled to give
        // its mesh, so it is drawn after the count has been compared.
        const std::uint64_t fillings = Engine::Graphic::Fillings();
        const Engine::Mesh drawn = ahead->CurrentMesh();
        EXPECT_EQ(Engine::Graphic::Fillings(), fillings) << "recoloured rather than filled anew";
        ExpectSameMesh(drawn, twin->CurrentMesh());
    }
}

TEST_F(LabelTest, ATextFilledAheadForALabelIsDrawnOnceSetAsFillingItThenWould) {
    /// What happens between filling the next text ahead and drawing the label.
    enum class Meanwhile { Nothing, ItFades, ItIsResized, AnotherTextIsSet, ItsEffectsChange };
    struct Case {
        const char* Name;
        Meanwhile Then;
        // Whether there is anything to fill ahead. Where there is not, the text must still come
        // out right by the ordinary way.
        bool FillsAhead = true;
        const char* Next = "Top spin ace";
        bool Held = true;          ///< Whether the atlas holds the glyphs of the next text.
        std::size_t Overflows = 0; ///< Reported as it is drawn, of the label and its twin.
    };
    for (const Case& each :
         {Case{"as it was", Meanwhile::Nothing}, Case{"faded", Meanwhile::ItFades}, Case{"resized", Meanwhile::ItIsResized},
          Case{"set otherwise", Meanwhile::AnotherTextIsSet}, Case{"outlined", Meanwhile::ItsEffectsChange},
          Case{"the text it shows", Meanwhile::Nothing, false, "Ace"},
          Case{"a glyph the atlas lacks", Meanwhile::Nothing, false, "Top spin \u00e6ce", false},
          Case{"cut short", Meanwhile::Nothing, false, "Top spin ace, backhand flick and smash", true, 2}}) {
        SCOPED_TRACE(each.Name);
        const auto make = [&](const char* name) {
            return Label::Create({.Control = {.Parent = view, .Name = name}, .Text = "Ace", .FontSize = 40, .Width = 300});
        };
        const Ref<Label> ahead = make("ahead");
        const Ref<Label> twin = make("twin");
        // Both show "Ace" first, so that the next text replaces one already drawn.
        for (const Ref<Label>& label : {ahead, twin}) {
            label->ForceMeshUpdate();
        }
        // Drawn once elsewhere, so that the atlas holds the glyphs that it should.
        if (each.Held) {
            // Made without a width, this label is as wide as its text and adds no overflow to the
            // count at the end.
            Label::Create({.Control = {.Parent = view}, .Text = each.Next, .FontSize = 40})->ForceMeshUpdate();
        }

        EXPECT_EQ(ahead->FillAheadFor(each.Next) > 0, each.FillsAhead);
        // Both labels go through the same change and then the same text, so that the filling ahead
        // is all that differs between them.
        for (const Ref<Label>& label : {ahead, twin}) {
            if (each.Then == Meanwhile::ItFades) {
                label->SetAlpha(0.25f);
            } else if (each.Then == Meanwhile::ItIsResized) {
                label->SetWidth(360);
            } else if (each.Then == Meanwhile::ItsEffectsChange) {
                label->SetOutlineThickness(4);
            }
            label->SetText(each.Then == Meanwhile::AnotherTextIsSet ? "Backspin" : each.Next);
        }

        ExpectSameMesh(ahead->TextComponent()->CurrentMesh(), twin->TextComponent()->CurrentMesh());
        // The text cut short expects 2, one from the label and one from its twin; the attempt to
        // fill it ahead must not add a third. Taking the report also empties it for the next case.
        EXPECT_EQ(Engine::ContentReport::Take().Overflows.size(), each.Overflows);
    }
}

TEST_F(LabelTest, ATextPreparedForALabelIsTheOneItShowsOnceSet) {
    struct Shouting final : ITextFormatter {
        Text Format(const Text& text) override { return text.ToUpper(); }
    };
    Label::Initialise(services, Make<PlainLabels>(), Make<Shouting>());
    const auto label = Label::Create({.Text = "Ace", .Style = FontStyleFlags::Bold, .Width = 60, .WordWrapping = true});
    // Set as they are, unformatted, each in its own language.
    for (const Text& next : {Text("Top spin ace"), Text("istanbul", "city", "tr-TR"), Text("<b>Top</b> spin"), Text(7)}) {
        // Unlike the preparation from creation arguments, this one leaves the formatter out, as
        // SetText does. With the shouting formatter in place, a text formatted by either of them
        // would give another pointer.
        const std::shared_ptr<const Engine::ShapedText> prepared = label->PrepareText(next);
        label->SetText(next);
        const Engine::TextGraphic& shown = *label->TextComponent();
        EXPECT_EQ(Engine::RecentTexts::Shape(shown.Text(), shown.Settings()), prepared) << next.ToString();
    }
}

// Puts a field and a label of the same size in the same place: a tap on the field starts the
// editing, and the label is what shows the text. Changes are collected in order, so a test sees
// each edit as well as the final text.
class TextInputTest : public GuiTest {
protected:
    // The members below are initialised before this body runs, so the field can be used here
    // though it is declared further down.
    TextInputTest() {
        field->Tapped().Add(field, [this] { field->ActivateInputField(label); });
        field->ValueChanged().Add(field, [this](const Text& text) { changes.push_back(text); });
    }

    void Type(std::string text) { Send(Engine::TypedText{std::move(text)}); }

    Ref<Label> label = Label::Create({.Control = At(0, 0, 200, 40), .Text = "<b>ACE"});
    Ref<TextInputField> field = TextInputField::Create({.Control = At(0, 0, 200, 40), .Text = "Ace", .CharacterLimit = 6});
    std::vector<std::string> changes;
};

TEST_F(TextInputTest, EditsAtTheCaretOnlyWhileFocused) {
    // Nothing has the focus yet, so the character goes nowhere and no change is raised.
    Type("x");
    EXPECT_THAT(changes, IsEmpty());

    Tap({50, 20});
    Type("é");
    Send(Engine::Key::Left);
    Send(Engine::Key::Backspace);
    // A tap on a field that is being edited leaves the caret where it was, before the é. Had it
    // gone to the end, the Delete that follows would find nothing to take.
    Tap({50, 20});
    Send(Engine::Key::Delete);
    // The caret is at the end by now, so this does nothing, just as the Backspace after Home does
    // nothing at the start.
    Send(Engine::Key::Delete);
    Send(Engine::Key::Home);
    Send(Engine::Key::Backspace);
    // Eight inputs and three changes: é is added at the end, Backspace takes the e to the left of
    // the caret and Delete the é to its right. A key with no effect raises no change.
    EXPECT_THAT(changes, ElementsAre("Aceé", "Acé", "Ac"));

    Type("<b>");
    // Typed at the start, where Home left the caret. While it is edited the label shows tags as
    // they are typed, though it read the one in its own text.
    EXPECT_EQ(label->TextInfo().Lines.at(0).Text, "<b>Ac");

    // Below the field, which is 40 high, so the tap ends the editing and the x is lost.
    Tap({50, 400});
    Type("x");
    EXPECT_EQ(field->Text(), "<b>Ac");
}

TEST_F(TextInputTest, TheTextLaidOutBeforeTheEditingStartsIsTheOneThatItShows) {
    const std::shared_ptr<const Engine::TextLayout> prepared = field->PrepareToActivate(*label);
    EXPECT_EQ(label->TextInfo().Lines.at(0).Text, "ACE");
    Tap({50, 20});
    // The same object and not just an equal one: the tap took over the layout prepared and made
    // none of its own.
    EXPECT_EQ(&label->TextInfo(), prepared.get());
    EXPECT_EQ(label->TextInfo().Lines.at(0).Text, "Ace");
}

TEST_F(TextInputTest, PastedTextPassesTheValidatorAndTheLimit) {
    std::vector<int> indices;
    field->SetOnValidateInput([&](const std::string&, int index, char32_t character) {
        indices.push_back(index);
        // A zero character tells the field to leave the character out.
        return character == U'_' ? U'\0' : character;
    });
    Tap({50, 20});
    Type("_ñ_\n12345");

    EXPECT_EQ(field->Text(), "Aceñ12");
    // The underscore is offered at 3 and dropped, so ñ is offered at 3 too. At 4 come the second
    // underscore, the line break, which passes the validator but is left out by the field, and the
    // 1; the 2 comes at 5. That makes the six characters allowed, with ñ counted as one, and the
    // rest is not offered.
    EXPECT_THAT(indices, ElementsAre(3, 3, 4, 4, 4, 5));
}

} // namespace

} // namespace Quandrel::Games
