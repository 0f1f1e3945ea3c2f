#include "Presentation/Screens/CharacterInspector/CharacterInspectorView.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Controls/Backgrounds/RarityHexagons.h"
#include "Presentation/Controls/Badges/RarityBadge.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorPresenter.h"

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const auto& atlas = Atlases::CharacterInspector::Instance;

constexpr float TabHeaderHeight = 50;
/// Those of the inspector's arrival have more to draw.
constexpr int FramesBeforeShaping = 2;

} // namespace

Task<> CharacterInspectorView::BuildOverFrames() {
    const Engine::Vector2 strip = atlas.Header_Strip().Size();
    commonMat = CreateMaterial(TextureLibrary().CharacterInspector(), ShaderStore::AlphaSelfIllum());
    BuildPopup(
        {.Size = {strip.x, strip.y + CharacterInspector_Stats_TabContent::FooterTop + atlas.Footer_Background().Size().y}});

    // The statistics page is the most to make, and is made over two frames more. The frame that first shows the page
    // would then fill every one of its meshes in the midst of drawing them: that is done in a last frame, while the page is
    // still hidden.
    co_await NextBuildFrame();
    statsTab->BuildProfile(presenter, *model);
    statsTab->BuildProShots(*model);
    co_await NextBuildFrame();
    statsTab->BuildLower(presenter, *model);
    co_await NextBuildFrame();
    PrepareToDraw();

    const ControlArgs wholeScreen{.Parent = Parent(), .Layout = FullScreen()};
    if (model->HighlightUpgrade) {
        highlightTask =
            Spotlight::Create({.Control = wholeScreen, .Lifted = statsTab->Footer(), .Pulsing = statsTab->UpgradeButton()});
    } else if (model->HighlightSelect && !model->IsSelected) {
        highlightTask = Spotlight::Create({.Control = wholeScreen, .Lifted = statsTab->Selector()});
    }
}

void CharacterInspectorView::CreateHeader() {
    const auto header = RarityHexagons::Create({.Parent = this, .Layout = TopRight(), .Name = "header"}, commonMat->MainTexture(),
                                               atlas.Header_Hexagons(), model->CharacterRarity);
    Image::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(-71, 0), .Name = "strip"},
                   .Material = commonMat,
                   .Sprite = atlas.Header_Strip()});
    Image::Create({.Control = {.Parent = header, .Layout = BottomLeft().Offset(2, 2), .Name = "icon"},
                   .Material = commonMat,
                   .Sprite = atlas.GetHeaderCharacter(model->CharacterId)});

    Label::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(121, -1).Width(130), .Name = "name"},
                   .Text = Texts().Get(T::meta_characters_names(model->CharacterId)),
                   .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                   .Outline = {VtxColors::StrokeDkGrey, 3}});

    const Engine::Vector2 typeOffset{Select(119.0f, {.ko = 148}), Select(-35.0f, {.jp = -40, .ko = -40})};
    Label::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(typeOffset).Width(200), .Name = "type"},
                   .Text = Texts().Get(model->CharTypeT9nId()),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = -4.18f,
                   .Outline = {VtxColors::StrokeDkGrey, 3.5f}});

    ImageButton::CreateClose(header, {-18, -19}, commonMat, atlas.Button_Close(), [this] { Close(); });
}

Ref<Control> CharacterInspectorView::CreateContentContainer() {
    return ControlContainer::Create(
        {.Parent = this, .Layout = Fill().Rect(0, atlas.Header_Strip().Size().y).Pivot_TopLeft(), .Name = "content"});
}

void CharacterInspectorView::CreateContent(const Ref<Control>& parent) {
    TabbedPanel::Create({.Control = {.Parent = parent, .Layout = Fill().Rect(0, -TabHeaderHeight), .Name = "tabs"},
                         .Content = [this](const Ref<Control>& area) { return CreateTabs(area); },
                         .HeaderHeight = TabHeaderHeight,
                         .Headers = [this](const Ref<Control>& area) { return CreateTabHeaders(area); }});

    RarityBadge::Create(
        {.Control = {.Parent = parent, .Layout = TopRight().Offset(8, 14)}, .Material = commonMat, .Sprites = &atlas},
        model->CharacterRarity);
}

TabbedPanel::Headers CharacterInspectorView::CreateTabHeaders(const Ref<Control>& parent) {
    skinsTabHeader = TabHeader::Create({.Control = {.Parent = parent, .Layout = BottomLeft().Offset(96, 0), .Name = "skinsTab"},
                                        .Icon = atlas.Tab_Icon_Skins(),
                                        .IconY = -3,
                                        .Material = commonMat,
                                        .Off = atlas.Tab_Header_Skins_Off(),
                                        .On = atlas.Tab_Header_Skins_On(),
                                        .ShowSaleRibbon = model->HasDiscountedSkins()});
    const auto statsTabHeader =
        TabHeader::Create({.Control = {.Parent = parent, .Layout = BottomLeft().Offset(7, 0), .Name = "statsTab"},
                           .Icon = atlas.Tab_Icon_Stats(),
                           .IconY = -2,
                           .Material = commonMat,
                           .Off = atlas.Tab_Header_Stats_Off(),
                           .On = atlas.Tab_Header_Stats_On()});

    return {statsTabHeader, skinsTabHeader};
}

TabbedPanel::Contents CharacterInspectorView::CreateTabs(const Ref<Control>& parent) {
    statsTab = CharacterInspector_Stats_TabContent::Create(
        {.Control = {.Parent = parent, .Layout = Fill(), .Name = "stats"}, .Material = commonMat, .Presenter = presenter},
        *model);
    skinsTab = CharacterInspector_Skins_TabContent::Create(
        {.Control = {.Parent = parent, .Layout = Fill(), .Name = "skins"}, .Material = commonMat, .Presenter = presenter}, model);
    return {statsTab, skinsTab};
}

Task<> CharacterInspectorView::OnOpen(bool) {
    presenter->Opened();
    ShapeTextsAhead();

    if (!highlightTask) {
        statsTab->Open(*model);
        co_return;
    }

    DisableTouchInput();
    highlightTask->SetAsLastSibling();
    co_await Wait(0.6f);
    co_await highlightTask->Execute();
    EnableTouchInput();
}

IPromise<> CharacterInspectorView::ShapeTextsAhead() {
    co_await WaitForFrames(FramesBeforeShaping - 1);
    for (std::size_t callout = 0; callout < statsTab->CalloutCount(); ++callout) {
        for (const Label::CreateArgs& label : statsTab->CalloutLabels(callout)) {
            co_await NextQuietFrame();
            Label::PrepareText(label);
        }
    }
    for (std::size_t skin = 0; const std::optional<Label::CreateArgs> label = skinsTab->NameLabel(skin); ++skin) {
        co_await NextQuietFrame();
        Label::PrepareText(*label);
    }
    for (const Label::CreateArgs& label : CharacterInspector_Skins_TabContent::TopLabels()) {
        co_await NextQuietFrame();
        Label::PrepareText(label);
    }
    // Then the skins page's top, out of sight, a part a frame, and in the frame after each the meshes of it that the turn to
    // the page would fill.
    for (std::vector<Ref<Engine::SceneObject>> made, last;; last = std::move(made)) {
        co_await NextQuietFrame();
        for (const Ref<Engine::SceneObject>& part : last) {
            if (part->IsActive() && !part->IsActiveInHierarchy()) { // what the page, still hidden, would show
                PreparePartToDraw(*part);
            }
        }
        made = skinsTab->BuildTopPartAhead();
        if (made.empty()) {
            break;
        }
    }
    // Then each callout, hidden, and its texts laid out in the frame after it.
    for (std::size_t index = 0; index < statsTab->CalloutCount(); ++index) {
        co_await NextAnsweredFrame();
        if (const Ref<InfoPanel> callout = statsTab->MakeCalloutAhead(index)) {
            co_await NextAnsweredFrame();
            PreparePartToDraw(callout->Owner());
        }
    }
    // Then the skins of the page's strip, each hidden, a part a frame, and in the frame after it is whole the meshes that
    // showing it would fill.
    for (;;) {
        co_await NextAnsweredFrame();
        const auto made = isLeaving ? std::nullopt : skinsTab->BuildSkinPartAhead();
        if (!made) {
            break;
        }
        if (const Ref<CharacterInspectorSkinArea>& whole = *made) {
            co_await NextAnsweredFrame();
            if (!whole->Owner().IsActive()) {
                PreparePartToDraw(whole->Owner());
            }
        }
    }
}

IPromise<> CharacterInspectorView::NextAnsweredFrame() {
    // A tap that buys, selects or upgrades holds touches back until it is answered, and one that upgrades leaves.
    do {
        co_await NextQuietFrame();
    } while (!Interactive());
}

IPromise<> CharacterInspectorView::NextQuietFrame() {
    // A tap that shows a callout shapes its texts in its own frame, and a first turn to the skins page makes the strip over
    // the frames after it: a text shaped beside either would make the busiest frames busier.
    do {
        co_await WaitForNextFrame();
    } while (statsTab->IsShowingCallout() || skinsTab->IsMakingStrip());
}

void CharacterInspectorView::UpdateSkin(SkinId skinId) {
    statsTab->UpdateSkin(model->CharacterId, skinId);
    skinsTab->UpdateSkin(model->CharacterId, skinId);
}

void CharacterInspectorView::PurchaseSkin(SkinId skinId) {
    UpdateSkin(skinId);
    skinsTab->CelebratePurchase();

    if (!model->HasDiscountedSkins()) {
        skinsTabHeader->HideSaleRibbon();
    }
}

void CharacterInspectorView::ClearCoachmarks() {
    if (highlightTask) {
        std::exchange(highlightTask, nullptr)->Clear(0.2f);
    }
}

void CharacterInspectorView::DropWhatTapsWouldShow() {
    isLeaving = true;
    statsTab->DropCalloutsMadeAhead();
    DropSkinsMadeAhead();
}

IPromise<> CharacterInspectorView::DropSkinsMadeAhead() {
    // From the second frame after this one, which makes the next screen's model, beside the callouts: one after the other
    // outlasted the wipe. Here, as the page is hidden.
    co_await WaitForNextFrame();
    do {
        co_await WaitForNextFrame();
    } while (skinsTab->DropSkinAreaMadeAhead());
}

void CharacterInspectorView::DisableTouchInput() {
    View::DisableTouchInput();
    if (highlightTask) {
        highlightTask->DisableTouchInput();
    }
}

void CharacterInspectorView::EnableTouchInput() {
    View::EnableTouchInput();
    if (highlightTask) {
        highlightTask->EnableTouchInput();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
