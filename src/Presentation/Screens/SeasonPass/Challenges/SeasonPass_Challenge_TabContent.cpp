/*
 * Builds a page of challenge panels step by step and swaps single panels when their challenge
 * changes. `builtParts` is the one record of how far the page has come, so building in quiet
 * frames, building ahead and building on focus can follow each other in any mix without making a
 * part twice. Each panel made is entered in `panels` under its index, and a successor takes over
 * that entry while the old panel is still on show.
 */
#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_TabContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

using State = ChallengePanelModel::State;

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

// Distance from the top of one panel to the top of the next.
constexpr float PanelPitch = 62;

} // namespace

bool SeasonPass_Challenge_TabContent::BuildNextPart() {
    if (builtParts == PartCount()) {
        return false;
    }
    // The counter moves on before the part is made. Making the last part still gives true; the
    // call after it gives false.
    BuildPart(builtParts++);
    return true;
}

void SeasonPass_Challenge_TabContent::Focus() {
    // The exchange empties the list, so a second turn to the page doesn't start the same panels
    // again. Parts made below are not held still, since `isBuildingAhead` is false by then.
    for (const Ref<ChallengePanel>& panel : std::exchange(stillPanels, {})) {
        panel->StartMoving();
    }
    BuildPartsTo(PartCount());
}

void SeasonPass_Challenge_TabContent::BuildAhead(int parts) {
    isBuildingAhead = true;
    // Counts from what is already built and stops at the end: with 6 of 7 parts made, asking for 2
    // more makes 1.
    BuildPartsTo(std::min(builtParts + parts, PartCount()));
    isBuildingAhead = false;
}

void SeasonPass_Challenge_TabContent::BuildPartsTo(int end) {
    while (builtParts < end) {
        BuildPart(builtParts++);
    }
}

void SeasonPass_Challenge_TabContent::BuildPanel(const Ref<Control>& parent, float top,
                                                 const std::vector<ChallengePanelModel>& challenges, int first, int index) {
    // A short list leaves its last places without a panel. The part still counts as made, but
    // `panels` has no entry for it, so `GetChallengePanel` throws for that index.
    if (index >= std::ssize(challenges)) {
        return;
    }
    const ChallengePanelModel& model = challenges[index];
    const auto panel = Create_ChallengePanel(index, parent, top - PanelPitch * static_cast<float>(index - first), model);
    // The model is captured by value, so a tap acts on the challenge as it was when the panel was
    // made. Successors never get this handler, because they are made by `Create_ChallengePanel`
    // directly.
    panel->Tapped().Add(this, [this, index, model] { OnPanelTapped(index, model); });
}

Ref<ChallengePanel> SeasonPass_Challenge_TabContent::Create_ChallengePanel(int index, const Ref<IControlContainer>& parent,
                                                                           float offsetY, const ChallengePanelModel& model) {
    auto panel = ChallengePanel::Create(
        {.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, offsetY), .Name = Format("ChallengePanel_{0}", index)},
         .AllowCollection = true,
         .Material = commonMat,
         .Sprites = &Atlas,
         .Tappable = model.IsLocked || model.Status == State::ReadyToCollect,
         .HoldsStill = isBuildingAhead},
        model);
    if (isBuildingAhead) {
        stillPanels.push_back(panel);
    }
    // Overwrites the entry of a panel already at this index, so whoever still needs the old one
    // must take its own reference first.
    return panels[index] = std::move(panel);
}

void SeasonPass_Challenge_TabContent::OnPanelTapped(int index, const ChallengePanelModel& model) const {
    if (model.IsLocked) {
        onUnlockRequested(index, model.Id);
    } else if (model.Status == State::ReadyToCollect) {
        onCollectRequested(index, model.Id);
    } else {
        QdLog::Warning(Format("Unexpected tap received from ChallengePanel: {0} {1}", index,
                              model.Status == State::Done ? "Done" : "InProgress"));
    }
}

void SeasonPass_Challenge_TabContent::BuildTitle(const Ref<Control>& titleArea, const Sprite& picture, const Text& text) {
    ImagePillarbox::Create({.Control = {.Parent = titleArea, .Layout = StretchTop(), .Name = "titleStrip"},
                            .Material = commonMat,
                            .Sprites = Atlas.Challenges_Title_Strip()});
    Image::Create({.Control = {.Parent = titleArea, .Layout = TopLeft().Offset(0, -TitleHeight), .Name = "titleStripUnderShadow"},
                   .Material = commonMat,
                   .Size = {{titleArea->Width(), TitleHeight}},
                   .Sprite = Atlas.Challenges_Title_Strip_UnderShadow()});
    Image::Create({.Control = {.Parent = titleArea, .Layout = TopLeft(), .Name = "titlePicture"},
                   .Material = commonMat,
                   .Sprite = picture});

    const auto [line1, line2] = text.SplitToTwoLines();
    Label::Create({.Control = {.Parent = titleArea, .Layout = TopLeft().Offset(77, -9.5f).Width(180), .Name = "titleLabel1"},
                   .Text = line1,
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = -3,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack_40, 3.5f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});

    // The second line sits slightly lower in Japanese, Korean and Turkish.
    const float y = Select(-15.0f, {.jp = -16, .ko = -16, .tr = -17});
    Label::Create({.Control = {.Parent = titleArea, .Layout = TopLeft().Offset(75, y).Width(180), .Name = "titleLabel2"},
                   .Text = line2,
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .CharacterSpacing = -2,
                   .Color = VtxColors::TextYellow,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack_80, 3.3f},
                   .VerticalAlignment = VerticalTextAlignment::Top});
}

Ref<ChallengePanel> SeasonPass_Challenge_TabContent::CreateSuccessor(int index, const ChallengePanelModel& model) {
    // A copy, not a reference to the map's entry, which is about to be given to the successor.
    const Ref<ChallengePanel> oldPanel = panels.at(index);
    // New panels are laid out from their top centre, so the old one's position has to be read from
    // the same point for the two to coincide.
    oldPanel->UpdatePivot(Pivot::TopCenter);

    auto successor = Create_ChallengePanel(index, oldPanel->Parent(), oldPanel->AnchoredPosY(), model);
    successor->Disable();
    return successor;
}

IPromise<> SeasonPass_Challenge_TabContent::PopIn(const Ref<ChallengePanel>& panel) {
    panel->Enable();
    panel->SetScaleF(0.97f);
    return panel->ScaleTo(0.15f, 1, {.Delay = 0.025f, .Easing = Ease::OutQuad});
}

Ref<ChallengePanel> SeasonPass_Challenge_TabContent::ChallengeRewardCollected(int index, const ChallengePanelModel& model) {
    const Ref<ChallengePanel> oldPanel = panels.at(index);
    auto newPanel = CreateSuccessor(index, model);
    // Not awaited: the caller gets the new panel while the old one is still shrinking.
    Swap(oldPanel, newPanel);
    return newPanel;
}

// The panels are taken by value because the coroutine outlives the call that starts it; references
// to the caller's locals would dangle after the first wait.
IPromise<> SeasonPass_Challenge_TabContent::Swap(Ref<ChallengePanel> oldPanel, Ref<ChallengePanel> newPanel) {
    co_await oldPanel->ScaleTo(0.15f, 0.97f);
    co_await Wait(0.025f);
    oldPanel->Dispose();
    // Not awaited either, so the promise resolves when the new panel appears, not when it has
    // reached full size.
    PopIn(newPanel);
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
