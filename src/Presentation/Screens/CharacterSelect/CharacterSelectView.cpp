/*
 * Builds the roster over several frames, then changes it on request. BuildOverFrames makes the
 * shared material first, then the scrolling content, header, trays and footer, and last the cards,
 * a few in each frame. Taps on the cards, the close button and the footer's back button go to the
 * presenter. The update methods find a card through charPanels, which BuildCards fills, so they
 * have something to work on only once the cards are built.
 */
#include "Presentation/Screens/CharacterSelect/CharacterSelectView.h"

#include "Presentation/Atlases/CharacterSelect.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Titles/ScreenHeader.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectPresenter.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

namespace {

const auto& atlas = Atlases::CharacterSelect::Instance;

constexpr float HalftoneTileHeight = 54;
constexpr float RowHeight = 170;
/// After the first: an owned card costs about a sixth of a frame under the wipe.
constexpr std::size_t CardsAFrame = 3;

/// Two columns, filled row by row.
Layout CardLayout(int index) {
    // Integer division pairs the indices: 0 and 1 share row 0, 2 and 3 share row 1. Index 3
    // therefore gets y = -18 - 170 = -188 and, being odd, the column to the right of the centre.
    const int row = index / 2;
    const float y = -18 - RowHeight * static_cast<float>(row);
    return index % 2 == 0 ? TopCenter().Pivot_TopRight().Offset(-14, y) : TopCenter().Pivot_TopLeft().Offset(19, y);
}

} // namespace

Task<> CharacterSelectView::BuildOverFrames() {
    // Has to come first, as the rank panel, header, trays, footer and cards all take this
    // material.
    commonMat = CreateMaterial(TextureLibrary().CharacterSelect(), ShaderStore::AlphaSelfIllum());

    // The cards are the most to make. The first one made costs several times any other, as its code and pictures are met
    // for the first time, so the first frame, which makes the rest of the screen too, makes only that one, and the frames
    // after it the others, a few in each. What moves on them starts in the last for all of them, which makes them as far
    // into their movements when the screen opens as when it was made in one frame.
    BuildContent();
    BuildHeader();
    BuildTrays();
    BuildFooter();
    CharacterSelectPanel::CreateArgs cards = CardArgs();
    const std::size_t count = model->Characters.size();
    // With 8 characters, the first frame makes card 0 and the later ones cards 1 to 3, 4 to 6 and
    // 7. The minimum keeps an empty roster from asking for a card.
    std::size_t built = std::min<std::size_t>(1, count);
    BuildCards(cards, 0, built);
    // The body runs at least once, so even a roster of one or none waits for a second frame;
    // BuildCards then gets an empty range and makes nothing.
    do {
        co_await NextBuildFrame();
        const std::size_t end = std::min(built + CardsAFrame, count);
        BuildCards(cards, built, end);
        built = end;
    } while (built < count);
    for (const CharacterSelectPanelModel& character : model->Characters) {
        charPanels.at(character.CharacterId)->StartMoving();
    }

    if (model->HighlightCharacter) {
        // Comes after the cards because the spotlight is given one of them. A highlighted
        // character that is not in the roster makes at() throw.
        characterHighlightTask =
            Spotlight::Create({.Control = {.Parent = this}, .Lifted = charPanels.at(*model->HighlightCharacter)});
    }
}

void CharacterSelectView::BuildContent() {
    const float top = atlas.Header_Main().Size().y - SafeAreaMarginTopScaled() - 2;
    const auto content = Panel::Create(
        {.Control = {.Parent = this, .Layout = Fill().Rect(0, top, 0, 44 - SafeAreaMarginBotScaled()), .Name = "content"},
         .Color = VtxColors::RadicalRed});

    const auto halftoneMat = CreateMaterial(TextureLibrary().CharacterSelect_Halftone(), ShaderStore::AlphaSelfIllum());
    // One repeat across, and as many down as tiles of this height fit, so the dots keep their
    // proportions on taller screens: a content height of 540 gives 540 / 54 = 10 repeats.
    halftoneMat->SetMainTextureTiling({1, content->Transform().Size().y / HalftoneTileHeight});
    Image::Create(
        {.Control = {.Parent = content, .Layout = StretchRight().Rect(0, 0, 422, 0).Pivot_TopRight(), .Name = "halftone"},
         .Material = halftoneMat});

    if (model->ShowRankInfoPanel) {
        BuildRankInfoPanel(content);
    }

    // Read only after the rank panel has had its chance to be built: the grid starts below it if
    // there is one, and otherwise at 1. CloseRankInfoPanel relies on that 1.
    const float gridTop = rankInfoPanel ? rankInfoPanel->Height() : 1;
    // The content height is a fixed number, not derived from the card count. Five rows of 170
    // under the top gap of 18 take 868 of it; a sixth would need a larger value.
    scrollView = QdScrollViewVertical::Create(
        {.Control = {.Parent = content, .Layout = StretchCenter().Rect(0, gridTop, 380, 0), .Name = "scrollView"},
         .ContentHeight = 895});
}

void CharacterSelectView::BuildRankInfoPanel(const Ref<Control>& content) {
    rankInfoPanel = Image::Create(
        {.Control = {.Parent = content, .Layout = StretchTop().Rect(0, 0, 0).Pivot_TopLeft(), .Name = "rankInfoPanel"},
         .Material = commonMat,
         .Sprite = atlas.Tandle_Text_Panel_Background()});

    Image::Create({.Control = {.Parent = rankInfoPanel, .Layout = MiddleCenter().Offset(-122, -6), .Name = "illustration"},
                   .Material = commonMat,
                   .Sprite = atlas.Tandle_Text_Panel_Illustration()});
    Label::Create({.Control = {.Parent = rankInfoPanel,
                               .Layout = MiddleCenter().Pivot_MiddleLeft().Offset(-88, -2).Width(260),
                               .Name = "text"},
                   .Text = Texts().Get("screens.characterSelect.rankInfo"),
                   .QdStyle = VtxLabelStyles::HeadingXXL(),
                   .CharacterSpacing = -4.5f,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .LineSpacing = -4,
                   .Outline = {VtxColors::StrokeBlack, 3.8f},
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .WordWrapping = true});

    const auto close = Image::Create({.Control = {.Parent = rankInfoPanel,
                                                  .Layout = TopRight().Pivot_MiddleCenter().Offset(-14, -15),
                                                  .Name = "close",
                                                  .ScaleF = 0.7f},
                                      .Interactable = true,
                                      .Material = commonMat,
                                      .Sprite = atlas.PopUp_CloseBtn()});
    // The tap only tells the presenter; the panel itself is put away in CloseRankInfoPanel.
    close->Tapped().Add(this, {presenter, &CharacterSelectPresenter::CloseRankInfoPanelRequested});
}

CharacterSelectPanel::CreateArgs CharacterSelectView::CardArgs() {
    // Each call makes a new material on the shared texture with a colour of its own, so locked
    // cards can be dimmed without changing the material that everything else uses. The three are
    // made once here and serve all the cards.
    const auto darkened = [this](float brightness) {
        return CreateMaterial(commonMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4())
            ->SetColor(ShaderProps::Color, {brightness, brightness, brightness});
    };
    return {.LockedBackgroundMat = darkened(0.4f),
            .LockedBaseMat = darkened(0.537f),
            .LockedCharMat = darkened(0.1f),
            .Material = commonMat};
}

void CharacterSelectView::BuildCards(CharacterSelectPanel::CreateArgs& args, std::size_t first, std::size_t end) {
    for (std::size_t index = first; index < end; ++index) {
        const CharacterSelectPanelModel& character = model->Characters.at(index);
        const CharacterId id = character.CharacterId;
        // Only Control is replaced for each card; the materials in args stay as CardArgs made
        // them, which is why one object can be passed along from frame to frame.
        args.Control = {.Parent = scrollView->Content(),
                        .Layout = CardLayout(static_cast<int>(index)),
                        .Name = Format("panel_{0}", EnumName(id))};

        const auto panel = CharacterSelectPanel::Create(args, character);
        // The id is captured by value, since the loop's variables are gone by the time a tap
        // comes.
        panel->Tapped().Add(this, [this, id] { presenter->InspectCharacterRequested(id); });
        charPanels[id] = panel;
        // UpdateSelectedCharacter starts from this card. If several characters were marked as
        // selected, the last one would be kept.
        if (character.IsSelected) {
            selectedPanel = panel;
        }
    }
}

void CharacterSelectView::BuildHeader() {
    ScreenHeader::Create({.Parent = this,
                          .Material = commonMat,
                          .Picture = atlas.Header_Main(),
                          .Halftone = atlas.Title_Halftone(),
                          .TitleT9nId = "screens.characterSelect.title"});
}

void CharacterSelectView::BuildTrays() {
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = this}, .Material = commonMat, .Sprites = &atlas};
    firmCcyTray = CurrencyTray::Create(tray.ForFirmCcy(), model->FirmCcy);
    softCcyTray = CurrencyTray::Create(tray.ForSoftCcy(), model->SoftCcy);
    hardCcyTray = CurrencyTray::Create(tray.ForHardCcy(), model->HardCcy);
}

void CharacterSelectView::BuildFooter() {
    const auto footer =
        NavFooterLeft::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, -SafeAreaMarginBotScaled(), 0, 80)},
                               .LeftSprites = &atlas,
                               .Material = commonMat});
    footer->BackRequested().Add(this, {presenter, &CharacterSelectPresenter::BackRequested});
}

void CharacterSelectView::Open() {
    BackgroundAudioPlayer().Play_Main(1.5f);
}

IPromise<> CharacterSelectView::AnimateIn() {
    // Put at the last card at once, because the scroll back waits for 0.1 before it moves; without
    // this the list would show its start and then jump.
    scrollView->ScrollToNorm(1);
    co_await scrollView->ScrollToNorm(0.8f, 1, 0, {.Delay = 0.1f, .Easing = Ease::OutQuad});

    if (characterHighlightTask) {
        co_await Wait(0.2f);
        co_await characterHighlightTask->Execute();
    }
    // Reached only after the scroll and, if there is one, the spotlight have ended, so touches
    // cannot disturb either.
    EnableTouchInput();
}

// Looks up with find, as operator[] would add an empty entry for an unknown id. The callers test
// the result and leave the screen as it is when it is null.
Ref<CharacterSelectPanel> CharacterSelectView::TryGetPanel(CharacterId id) const {
    if (const auto found = charPanels.find(id); found != charPanels.end()) {
        return found->second;
    }

    QdLog::Warning(Format("Unable to find CharacterSelectPanel for character: {0}.", EnumName(id)));
    return nullptr;
}

void CharacterSelectView::UpdateSelectedCharacter(CharacterId id) {
    if (const auto panel = TryGetPanel(id)) {
        // Needs a card to be selected already. The old card is deselected before the new one is
        // selected, so choosing the same card again leaves it selected.
        std::exchange(selectedPanel, panel)->Deselect();
        panel->Select();
    }
}

void CharacterSelectView::ClearUpgradeBadge(CharacterId id) {
    if (const auto panel = TryGetPanel(id)) {
        panel->ClearUpdateBadge();
    }
}

void CharacterSelectView::ClearNewBadge(CharacterId id) {
    if (const auto panel = TryGetPanel(id)) {
        panel->ClearNewBadge();
    }
}

void CharacterSelectView::CloseRankInfoPanel() {
    if (rankInfoPanel) {
        // An inset of 1 at the top, around a centred pivot, gives a height change of -1 and an
        // offset of -0.5: the place the grid has when it is built without the panel. The panel is
        // disabled but kept, so a second call just sets the same values again.
        scrollView->SetAnchoredPosY(-0.5f);
        scrollView->SetSizeDeltaY(-1);
        rankInfoPanel->Disable();
    }
}

void CharacterSelectView::ClearCoachmarks() {
    if (characterHighlightTask) {
        // The member is emptied as Clear is called, so a second call does nothing.
        std::exchange(characterHighlightTask, nullptr)->Clear();
    }
}

void CharacterSelectView::SurfaceCurrencyTrays(Engine::SceneObject& parent) {
    for (const auto& tray : {softCcyTray, hardCcyTray, firmCcyTray}) {
        trayRestorers.push_back(tray->Surface(parent));
    }
}

void CharacterSelectView::RestoreCurrencyTrays() {
    // Last lifted, first back: each index was taken with the earlier trays gone.
    while (!trayRestorers.empty()) {
        // Say the firm, soft and hard trays stand at 4, 5 and 6. Soft is lifted from 5, then hard,
        // by now also at 5, then firm from 4. Going back, firm takes 4, hard 5, and soft 5 again,
        // which pushes hard to 6.
        trayRestorers.back()->RestoreSetting_OriginalSiblingIndex();
        trayRestorers.pop_back();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
