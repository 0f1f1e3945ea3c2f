/*
 * Builds the skins page piece by piece, so that its cost can be spread over many frames. Two
 * counters, builtTopParts and builtSkins, record how far the work has come, and each way of
 * building goes on from them: parts made ahead, a strip filled over the frames after the page is
 * first shown, or all the rest at once through Build. Areas made ahead wait hidden in
 * skinsMadeAhead, already counted in builtSkins, until they are shown in order. The strip's scroll
 * view is the last part of the top, so the top has to be complete before any skin is made.
 */
#include "Presentation/Screens/CharacterInspector/CharacterInspector_Skins_TabContent.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const auto& atlas = Atlases::CharacterInspector::Instance;

constexpr float CaptionX = -104; // The middle of the name and logo, from the right.
constexpr float AreaGap = 13;
constexpr float AreaPitch = CharacterInspectorSkinArea::Size.x + AreaGap;
constexpr float StripMargin = 34;
/// A skin's card, buttons and price, with the filling and placing of their meshes in the frame that makes them: three of them
/// made a frame nearly twice the page's top.
constexpr std::size_t SkinsAPart = 1;
constexpr std::size_t StarsAPart = 6;

} // namespace

// In the order of their drawing, and ahead a part in each quiet frame: all of the top in one came to 123 K instructions, in a
// frame that draws the stats page besides.
const std::array<void (CharacterInspector_Skins_TabContent::*)(), 6> CharacterInspector_Skins_TabContent::TopParts = {
    &CharacterInspector_Skins_TabContent::BuildBackground, &CharacterInspector_Skins_TabContent::BuildCharacter,
    &CharacterInspector_Skins_TabContent::BuildName,       &CharacterInspector_Skins_TabContent::BuildLogo,
    &CharacterInspector_Skins_TabContent::BuildSubtitle,   &CharacterInspector_Skins_TabContent::BuildStrip};

Ref<CharacterInspector_Skins_TabContent>
CharacterInspector_Skins_TabContent::Create(const CreateArgs& args, std::shared_ptr<const CharacterInspectorModel> model) {
    auto tab = Control::Create<CharacterInspector_Skins_TabContent>(args.Control);
    tab->material = args.Material;
    tab->presenter = args.Presenter;
    tab->model = std::move(model);
    return tab;
}

// Makes all that is left, in this frame. Areas made ahead are shown before new ones are made, as
// BuildSkinAreas starts at builtSkins and would pass over those still hidden. On a finished page
// it makes nothing, so callers use it to be sure that the page is complete.
void CharacterInspector_Skins_TabContent::Build() {
    BuildTop();
    while (ShowNextSkinAreaMadeAhead()) {
    }
    BuildSkinAreas(model->Skins.size());
}

// Shows or makes one skin a frame: with five skins, three of them made ahead, three frames show
// those and two make the rest. Build may finish the strip during a wait; BuildSkinAreas then finds
// nothing left to make, and the loop ends.
Task<> CharacterInspector_Skins_TabContent::BuildSkinsOverFrames() {
    makingStrip = true;
    // A page that the player has left waits until it is shown again, when `Focus` makes the rest at once. A skin made ahead
    // is shown in the frame that would have made it.
    while (builtSkins < model->Skins.size() || !skinsMadeAhead.empty()) {
        co_await WaitForNextFrame();
        if (!ShowNextSkinAreaMadeAhead()) {
            BuildSkinAreas(SkinsAPart);
        }
    }
    // Ready for a purchase, whose frame has much else to make: the stars, a few a frame after the last skin's.
    do {
        co_await WaitForNextFrame();
    } while (!stars->MakeStars(StarsAPart));
    makingStrip = false;
}

void CharacterInspector_Skins_TabContent::BuildTop() {
    while (BuildTopPart()) {
    }
}

// Builds the next part of the top, or returns false once all are built. The counter lets any
// caller go on from another's work: with two parts made ahead, the next call runs BuildName.
bool CharacterInspector_Skins_TabContent::BuildTopPart() {
    if (builtTopParts == TopParts.size()) {
        return false;
    }
    (this->*TopParts[builtTopParts++])();
    return true;
}

void CharacterInspector_Skins_TabContent::BuildBackground() {
    CreateBackground({.Material = material}, atlas.Content_Background_Skins(), -212);
    BuildStars();
}

void CharacterInspector_Skins_TabContent::BuildStars() {
    purchaseSound = Retained(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel(), this);
    stars = Stars::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = TopCenter().Pivot_BottomCenter().Offset(-85, -210)},
         .Sprite = atlas.Star(),
         .Texture = commonMat->MainTexture()});
}

void CharacterInspector_Skins_TabContent::BuildCharacter() {
    Create_Character(model->CharacterId, model->SkinId);
}

void CharacterInspector_Skins_TabContent::BuildName() {
    const float y = Select(-20.0f, {.jp = -14, .ko = -13});
    const float width = Select(144.0f, {.de = 160});

    Image::Create({.Control = {.Parent = this,
                               .Layout = TopRight().Pivot_TopLeft().Offset(CaptionX - width / 2, y - 20),
                               .Name = "name_halftone"},
                   .Material = commonMat,
                   .Sprite = atlas.Halftone_SkinName()});
    Label::CreateArgs name = TopNameLabel(model->SkinId, model->CharacterId);
    name.Control = {.Parent = this, .Layout = TopRight().Pivot_TopCenter().Offset(CaptionX, y).Width(width), .Name = "name"};
    nameLabel = Label::Create(name);
}

// Shared by BuildName and NameLabel, so a change of style here reaches both the text shaped ahead
// and the one that is drawn.
Label::CreateArgs CharacterInspector_Skins_TabContent::TopNameLabel(SkinId skinId, CharacterId characterId) {
    return {.Text = GetCharacterNameText(skinId, characterId),
            .QdStyle = VtxLabelStyles::DisplayXSItalic(),
            .CharacterSpacing = 0.5f,
            .Color = VtxColors::TextWhite,
            .Face = {2},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .LineSpacing = Select(-9.6f, {.es = 9, .fr = 2, .jp = -28.5f, .ko = -32, .pt = 9}),
            .Outline = {VtxColors::StrokeDkGrey, 4},
            .VerticalAlignment = VerticalTextAlignment::Middle};
}

// Numbers the texts for a caller that counts up until it gets nothing: 0 is the name at the top,
// and the cards' names follow. With three skins, 3 gives the name of Skins[2] and 4 gives nullopt.
std::optional<Label::CreateArgs> CharacterInspector_Skins_TabContent::NameLabel(std::size_t index) const {
    if (index == 0) {
        return TopNameLabel(model->SkinId, model->CharacterId);
    }
    if (index > model->Skins.size()) {
        return std::nullopt;
    }
    return CharacterInspectorSkinArea::NameLabel(model->CharacterId, model->Skins[index - 1].Id);
}

// The order matters: BuildLogo takes the first label, BuildSubtitle the other two. No Control is
// set here, as shaping the texts ahead has no parent for them; the builders add it.
std::array<Label::CreateArgs, 3> CharacterInspector_Skins_TabContent::TopLabels() {
    const auto [line1, line2] = Texts().Get("screens.characterInspector.skinSelector.title").SplitToTwoLines();
    return {{{.Text = Texts().Get("screens.characterInspector.skinLogoIntro"),
              .QdStyle = VtxLabelStyles::HeadingMItalic(),
              .CharacterSpacing = 1,
              .Color = VtxColors::TextChallengeGrey,
              .Face = {1},
              .HorizontalAlignment = HorizontalTextAlignment::Center,
              .Outline = {VtxColors::StrokeBlack, 3},
              .VerticalAlignment = VerticalTextAlignment::Middle,
              .WordWrapping = true},
             {.Text = line1,
              .QdStyle = VtxLabelStyles::DisplayXSItalic(),
              .Color = VtxColors::TextWhite,
              .Face = {2},
              .HorizontalAlignment = HorizontalTextAlignment::Center,
              .Outline = {VtxColors::StrokeBlack, 4},
              .VerticalAlignment = VerticalTextAlignment::Baseline},
             {.Text = line2,
              .QdStyle = VtxLabelStyles::DisplayXLItalic(),
              .CharacterSpacing = -4,
              .Color = VtxColors::TextYellow,
              .Face = {2},
              .HorizontalAlignment = HorizontalTextAlignment::Left,
              .Outline = {VtxColors::StrokeBlack, 4},
              .VerticalAlignment = VerticalTextAlignment::Baseline}}};
}

void CharacterInspector_Skins_TabContent::BuildLogo() {
    Label::CreateArgs foundIn = TopLabels()[0];
    foundIn.Control = {
        .Parent = this, .Layout = TopRight().Pivot_TopCenter().Offset(CaptionX, -76).Width(130), .Name = "lblFoundIn"};
    Label::Create(foundIn);

    // All logos are drawn at one size.
    logo = Image::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Pivot_MiddleCenter().Offset(CaptionX, -151), .Name = "logo"},
         .Material = commonMat,
         .Sprite = atlas.GetSkinLogo(model->SkinId)});
}

void CharacterInspector_Skins_TabContent::BuildSubtitle() {
    auto [_, line1, line2] = TopLabels();
    const Engine::Vector2 halftoneOffset = Select(Engine::Vector2(-11, -257.5f), {.ko = Engine::Vector2(-3, -263)});

    line1.Control = {.Parent = this, .Layout = TopCenter().Offset(-6, -233).Width(210), .Name = "subtitle1"};
    Label::Create(line1);
    Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopRight().Offset(halftoneOffset), .Name = "name_subtitle"},
         .Material = commonMat,
         .Sprite = atlas.Halftone_ChooseStyle()});
    line2.Control = {.Parent = this,
                     .Layout = TopCenter().Pivot_TopLeft().Offset(-12, Select(-253.0f, {.ko = -260})).Width(150),
                     .Name = "subtitle2"};
    Label::Create(line2);
}

// The content is as wide as two margins and the areas with their gaps. Each pitch includes a gap,
// so the one after the last area is taken off: three skins give 68 + 441 - 13 = 496.
void CharacterInspector_Skins_TabContent::BuildStrip() {
    scrollView = QdScrollViewHorizontal::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(2, -292).Size(351, 270), .Name = "scrollView"},
         .ContentWidth = 2 * StripMargin + AreaPitch * static_cast<float>(model->Skins.size()) - AreaGap});
}

// Reads the model anew at each call, so an area made in two parts gets its buttons by the
// selection of that moment. The third skin stands at 34 + 2 * 147 = 328. The scroll view must
// exist already, and an index past the skins throws.
CharacterInspectorSkinArea::CreateArgs CharacterInspector_Skins_TabContent::SkinAreaArgs(std::size_t index) const {
    const CharacterInspectorModel::Skin& skin = model->Skins.at(index);
    const float x = StripMargin + AreaPitch * static_cast<float>(index);
    return {.Control = {.Parent = scrollView->Content(),
                        .Layout = TopLeft().Offset(x, -14),
                        .Name = Format("area_{0}", EnumName(skin.Id))},
            .CharacterId = model->CharacterId,
            .IsSelected = skin.Id == model->SkinId,
            .Material = commonMat,
            .Presenter = presenter,
            .Skin = skin};
}

// Makes at most count areas and stops at the last skin: with three of five built, a count of five
// makes two.
void CharacterInspector_Skins_TabContent::BuildSkinAreas(std::size_t count) {
    for (const std::size_t end = std::min(builtSkins + count, model->Skins.size()); builtSkins < end; ++builtSkins) {
        Keep(CharacterInspectorSkinArea::Create(SkinAreaArgs(builtSkins)), builtSkins);
    }
}

void CharacterInspector_Skins_TabContent::Keep(const Ref<CharacterInspectorSkinArea>& area, std::size_t index) {
    const SkinId skinId = model->Skins.at(index).Id;
    skinAreas[skinId] = area;
    if (skinId == model->SkinId) {
        selectedArea = area;
    }
}

// Does one step and tells by its result which it was. An empty optional means that nothing more
// can be made ahead; a null Ref, that a card was made and still lacks its buttons; an area, that
// this step completed it. Steps are possible only once the top is complete and before the first
// Focus.
std::optional<Ref<CharacterInspectorSkinArea>> CharacterInspector_Skins_TabContent::BuildSkinPartAhead() {
    if (isStripBegun || builtTopParts < TopParts.size()) {
        return std::nullopt;
    }
    // A card is finished before another is begun, so only the last in the queue can be unfinished.
    // It is also the last area built, hence the index builtSkins - 1.
    if (!skinsMadeAhead.empty() && !skinsMadeAhead.back()->IsWhole()) {
        skinsMadeAhead.back()->BuildRest(SkinAreaArgs(builtSkins - 1));
        return skinsMadeAhead.back();
    }
    if (builtSkins == model->Skins.size()) {
        return std::nullopt;
    }
    CharacterInspectorSkinArea::CreateArgs args = SkinAreaArgs(builtSkins);
    args.Control.Enabled = false;
    skinsMadeAhead.push_back(CharacterInspectorSkinArea::CreateCard(args));
    Keep(skinsMadeAhead.back(), builtSkins++);
    return Ref<CharacterInspectorSkinArea>();
}

bool CharacterInspector_Skins_TabContent::DropSkinAreaMadeAhead() {
    if (skinsMadeAhead.empty()) {
        return false;
    }
    // The last made, so that those left are the first of the strip, as `BuildSkinAreas` would go on from them.
    const Ref<CharacterInspectorSkinArea> area = std::move(skinsMadeAhead.back());
    skinsMadeAhead.pop_back();
    --builtSkins;
    // The map and selectedArea let go of the area before it is disposed of, so that UpdateSkin
    // cannot reach one that is gone.
    std::erase_if(skinAreas, [&](const auto& entry) { return entry.second == area; });
    if (selectedArea == area) {
        selectedArea = nullptr;
    }
    area->Dispose();
    return true;
}

bool CharacterInspector_Skins_TabContent::ShowNextSkinAreaMadeAhead() {
    if (skinsMadeAhead.empty()) {
        return false;
    }
    const Ref<CharacterInspectorSkinArea> next = skinsMadeAhead.front();
    if (!next->IsWhole()) {
        // The queue holds the last of the areas built, so its front has the index builtSkins less
        // the queue's length: with three built and one waiting, 2. This has to be worked out
        // before pop_front shortens the queue.
        next->BuildRest(SkinAreaArgs(builtSkins - skinsMadeAhead.size()));
    }
    next->Enable();
    skinsMadeAhead.pop_front();
    return true;
}

// Breaks a name in two where its emphasised part ends or begins, and indents the second line.
// Emphasis at the start is tried first, so a name with some at both ends breaks after the first. A
// name with none at either end comes back unchanged.
Text CharacterInspector_Skins_TabContent::BreakSkinName(const Text& name) {
    // Read by hand rather than by patterns: making them, in the first frame of the first skins page that the game showed,
    // was a quarter of the page's top.
    constexpr std::string_view open = "<em>";
    constexpr std::string_view close = "</em>";
    const std::string_view text = name.ToString();
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto broken = [&](std::string_view first, std::string_view second) {
        return name.CreateBasedOnThis(Format("\"{0}\n<pos=13px>{1}\"", first, second));
    };

    // The search starts one character past the opening tag, so an empty emphasis does not count:
    // its closing tag is at 4, the search begins at 5.
    if (const auto end = text.starts_with(open) ? text.find(close, open.size() + 1) : std::string_view::npos;
        end != std::string_view::npos) {
        const std::string_view emphasis = text.substr(0, end + close.size());
        std::string_view rest = text.substr(emphasis.size());
        while (!rest.empty() && isSpace(rest.front())) {
            rest.remove_prefix(1);
        }
        return broken(emphasis, rest);
    }
    // At least one character between the tags.
    if (const auto begin = text.ends_with(close) ? text.find(open) : std::string_view::npos;
        begin != std::string_view::npos && begin + open.size() + close.size() < text.size()) {
        std::string_view before = text.substr(0, begin);
        while (!before.empty() && isSpace(before.back())) {
            before.remove_suffix(1);
        }
        return broken(before, text.substr(begin));
    }
    return name;
}

// The name is broken before it is formatted, because BreakSkinName looks for the tags as they are
// written in the text.
Text CharacterInspector_Skins_TabContent::GetCharacterNameText(SkinId skinId, CharacterId characterId) {
    return Make<VtxTextFormatter>()->Format(BreakSkinName(Texts().Get(T::meta_characters_skins(skinId, characterId))));
}

// Returns what the part added to the page's children, by their number before and after. An empty
// result tells the caller to stop, so a part in TopParts has to add at least one child.
std::vector<Ref<Engine::SceneObject>> CharacterInspector_Skins_TabContent::BuildTopPartAhead() {
    const std::vector<Ref<Engine::SceneObject>>& parts = Owner().Children();
    const auto before = std::ssize(parts);
    if (isStripBegun || !BuildTopPart()) {
        return {};
    }
    return {parts.begin() + before, parts.end()};
}

// The first time, the top is made at once and the strip over the frames that follow, without
// waiting for it here. Each later time, Build makes whatever is left. Both ways finish the top, so
// the scroll view exists for the calls at the end.
void CharacterInspector_Skins_TabContent::Focus() {
    if (std::exchange(isStripBegun, true)) {
        Build();
    } else {
        BuildTop();
        BuildSkinsOverFrames().SurfaceErrors();
    }
    BounceCharacter(0.35f);
    scrollView->ScrollToNorm(0.5f);
    scrollView->ScrollToNorm(0.5f, 0.5f, 0, {.Delay = 0.1f, .Easing = Ease::OutQuad});
}

void CharacterInspector_Skins_TabContent::UpdateSkin(CharacterId characterId, SkinId skinId) {
    if (builtTopParts == 0) {
        return; // built with the skin that the model then has
    }
    Build(); // so that the strip's selection is the one that it is told of
    logo->SetSprite(atlas.GetSkinLogo(skinId));
    nameLabel->SetText(GetCharacterNameText(skinId, characterId));

    if (const auto area = skinAreas.find(skinId); area != skinAreas.end()) {
        // Deselect comes first, so an area that is already the selected one still ends up
        // selected. Build has made each area whole, which Deselect needs for its select button.
        if (selectedArea) {
            selectedArea->Deselect();
        }
        selectedArea = area->second;
        selectedArea->Select();
    }

    CharacterInspector_TabContent::UpdateSkin(characterId, skinId);
    BounceCharacter();
}

// Build comes first because UpdateSkin makes nothing on a page not yet begun, while the sound and
// the stars used here are made with the background.
IPromise<> CharacterInspector_Skins_TabContent::CelebratePurchase() {
    Build();
    PlayAudioClip(purchaseSound);
    stars->Enable();
    stars->Animate(100);

    // The page's own waits would end when the player turns to the other, leaving the stars on.
    co_await TryGetView()->Wait(4);
    co_await stars->AnimateOut();
    stars->Disable();
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
