/*
 * Builds one reward cell and carries it from unavailable through collectable to collected. Build
 * lays down the parts that the status calls for and asks the concrete kind, through virtual calls,
 * for the picture and the title. Later changes reuse the same helpers: MakeCollectable swaps the
 * claim button for a collect button, and ShowCollected replaces the picture and clears the glow
 * and the button. The current picture stays in rewardImage throughout, so pulses, taps and the
 * swap act on whichever one is there. Each later change also clears isAsBuilt, which tells the
 * owner that the cell no longer looks freshly built.
 */
#include "Presentation/Screens/SeasonPass/Rewards/RewardContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

namespace {

using enum SeasonRewardStatus;

const Atlases::SeasonPass& Atlas = Atlases::SeasonPass::Instance;

Layout At(Engine::Vector2 offset) {
    return TopLeft().Offset(offset.x, offset.y);
}

// Shared by both buttons, so that the collect button lands exactly where the claim button was.
Layout ButtonLayout() {
    return TopLeft().Offset(48, -136).Size(120, 43);
}

} // namespace

// Create calls this once the object is fully constructed, because it relies on pure virtual
// methods, which a base constructor could not dispatch to the concrete kind. The fields come
// first: the kinds read commonMat and isLocked while they make their pictures.
void RewardContent::Build(const CreateArgs& args) {
    commonMat = args.Material;
    isLocked = args.IsLocked;
    status = args.Status;

    if (status == Unavailable || status == PendingCollection) {
        Create_Glow();
    }

    // A claim button needs both an unavailable reward and a ClaimRequested callback. Without the
    // callback the cell has its glow but no button.
    if (status == PendingCollection) {
        Create_CollectBtn();
    } else if (status == Unavailable && args.ClaimRequested) {
        Create_ClaimBtn(args.ClaimRequested);
    }

    rewardImage = status == Collected ? Create_Reward_Collected() : Create_Reward_Base();
    if (isLocked) {
        Create_Reward_Locked();
    }

    // The kinds place their title text from this container's left edge, which is 15 into the cell:
    // a right edge of 145 there is 160 in the cell.
    Create_Title(ControlContainer::Create({.Parent = this, .Layout = TopLeft().Offset(15, -15).Size(122, 25), .Name = "title"}));

    if (status == Collected) {
        Create_Collected_TextAndTick();
    } else if (status == PendingCollection) {
        Make_RewardImageClickable();
    }
}

Ref<Image> RewardContent::AddImage(std::string name, const Layout& layout, const Sprite& sprite) {
    return Image::Create(
        {.Control = {.Parent = this, .Layout = layout, .Name = std::move(name)}, .Material = commonMat, .Sprite = sprite});
}

// A separate material, so that the grey tint doesn't reach the other images that share commonMat.
Ref<QdMaterial> RewardContent::CreateDarkenedMaterial(const Ref<QdTexture>& texture) {
    return QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultF4(), texture)
        ->SetColor(ShaderProps::Color, {0.37f, 0.37f, 0.37f});
}

void RewardContent::Create_Glow() {
    glowImage = AddImage("glow", TopLeft().Pivot_MiddleCenter().Offset(design.Glow.x, design.Glow.y), Atlas.Row_Glow());
    glowImage->SetSizeDelta({200, 200});
    RestartGlow();
}

void RewardContent::RestartGlow() {
    // A locked or collected cell is built without a glow, so there may be nothing to turn.
    if (glowImage) {
        glowImage->SetLocalRotEulerZ(0);
        // A whole turn in 10 seconds ends at the angle where it began, so the repeats join without
        // a jump.
        glowImage->RotateBy(10, -360, {.Looper = Repeat()});
    }
}

void RewardContent::Create_ClaimBtn(const Action& claimRequested) {
    getNowBtn = Image3Patch::Create({.Control = {.Parent = this, .Layout = ButtonLayout(), .Name = "getNow"},
                                     .Interactable = true,
                                     .Material = commonMat,
                                     .Sprites = Atlas.Button_Gold()});
    // The layout places the button by its top left; with the pivot in the middle it scales about
    // its centre when tapped.
    getNowBtn->UpdatePivot(Pivot::MiddleCenter);
    ScaleOnTap(getNowBtn);
    getNowBtn->Tapped().Add(this, claimRequested);

    Label::Create({.Control = {.Parent = getNowBtn, .Layout = MiddleCenter().Offset(-2, 3).Width(98), .Name = "text"},
                   .Text = Texts().Get("general.actions.claim"),
                   .QdStyle = VtxLabelStyles::DisplayXXS(),
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack_80, 3}});
    Create_ButtonShadow(getNowBtn);
}

// Without a sibling index, as in Build, the button is simply added at its turn, before the picture
// and the title. A later call must pass an index to get that place.
void RewardContent::Create_CollectBtn(std::optional<int> siblingIndex) {
    collectBtn =
        Button::Create({.Control = {.Parent = this, .Layout = ButtonLayout(), .Name = "collectBtn", .SiblingIndex = siblingIndex},
                        .Material = commonMat,
                        .Sprites = Atlas.Button_Blue(),
                        .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.collect")),
                        .Width = 120});
    collectBtn->UpdatePivot(Pivot::MiddleCenter);
    collectBtn->Tapped().Add(this, {this, &RewardContent::OnCollectRewardRequested});
    Create_ButtonShadow(collectBtn);
}

void RewardContent::Create_ButtonShadow(const Ref<Control>& button) {
    Image::Create({.Control = {.Parent = button, .Layout = At(design.ButtonShadowOffset), .Name = "shadow"},
                   .Material = commonMat,
                   .Sprite = design.ButtonShadow});
}

void RewardContent::Create_Reward_Locked() {
    AddImage("chain", At(design.Chain), Atlas.Row_Chain())->SetLocalRotEulerZ(design.ChainRotation);
    AddImage("padlock", At(design.Padlock), Atlas.Row_Padlock());

    Label::Create({.Control = {.Parent = this, .Layout = At(design.LockedCaption), .Name = "locked"},
                   .Text = Texts().Get("screens.seasonPass.rewards.locked!"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = 0,
                   .Face = {2},
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .Outline = {VtxColors::StrokeBlack, 4},
                   .Width = 94});
}

// The caption is a child of the tick and hangs from its bottom left corner by its own top right.
// Its right edge therefore sits 2 inside the tick, and longer text grows to the left.
void RewardContent::Create_Collected_TextAndTick() {
    const auto tick = AddImage("collectedImage", TopLeft().Offset(123, -130), Atlas.Row_Tick());

    Label::Create(
        {.Control = {.Parent = tick, .Layout = BottomLeft().Pivot_TopRight().Offset(2, 18).Width(86), .Name = "collected"},
         .Text = Texts().Get("screens.seasonPass.rewards.collected"),
         .QdStyle = VtxLabelStyles::HeadingXLItalic(),
         .CharacterSpacing = -1,
         .Face = {2},
         .HorizontalAlignment = HorizontalTextAlignment::Right,
         .Outline = {VtxColors::StrokeBlack, 4}});
}

// The picture does the same as the collect button, so rewardImage must exist before this runs.
void RewardContent::Make_RewardImageClickable() {
    rewardImage->SetInteractable(true);
    SwellOnTap(rewardImage);
    rewardImage->Tapped().Add(rewardImage, {this, &RewardContent::OnCollectRewardRequested});
}

void RewardContent::MakeCollectable() {
    status = PendingCollection;
    isAsBuilt = false;

    std::optional<int> siblingIndex;
    // The new button takes over the old one's sibling index, which is lower than that of the
    // picture and the title. If there was no claim button, the index stays empty and the new
    // button is added as the last child.
    if (const auto claimBtn = std::exchange(getNowBtn, nullptr)) {
        siblingIndex = claimBtn->SiblingIndex();
        claimBtn->Dispose();
    }

    Create_CollectBtn(siblingIndex);
    Make_RewardImageClickable();
}

void RewardContent::InviteCollection() {
    isAsBuilt = false;
    if (collectBtn) {
        collectBtn->AttractAttentionContinuously();
    }
    rewardImage->AttractAttentionContinuously();
}

// Needs an existing collect button, since it isn't checked for null. Both places that make the
// picture tappable, Build and MakeCollectable, create the button first.
void RewardContent::FadeOutCollectBtn() {
    isAsBuilt = false;
    // Fading goes through a material made for this button, so the images that share commonMat keep
    // their opacity.
    collectBtn->SetMaterial(CreateFadableMaterial(collectBtn, commonMat->MainTexture()));
    collectBtn->FadeTo(0.4f, 0, {.Delay = 0.4f, .DisableOnComplete = true});
}

void RewardContent::ShowCollected() {
    status = Collected;
    isAsBuilt = false;

    // The picture takes a moment to go, and the screen may take taps again before that.
    rewardImage->DisableTouchInput();
    // Nothing waits for the swap, so the glow and the button below go while the old picture is
    // still shrinking.
    SwapForCollected();

    DisposeIfNotNull(glowImage);
    DisposeIfNotNull(collectBtn);
}

IPromise<> RewardContent::SwapForCollected() {
    // The old picture has to finish shrinking before it is disposed of and rewardImage is given
    // the new one.
    co_await rewardImage->ScaleTo(0.1f, design.SwapScale);
    rewardImage->Dispose();

    rewardImage = Create_Reward_Collected();
    rewardImage->SetAsFirstSibling();
    // Some kinds lay out their collected picture from the top left; the centred pivot makes it
    // grow from its middle. It starts at the scale where the old one ended, so the two read as one
    // movement.
    rewardImage->UpdatePivot(Pivot::MiddleCenter);
    rewardImage->SetScaleF(design.SwapScale);
    co_await ScaleTo_WithBounce(rewardImage, {.Time = 0.15f});

    // The tick and caption wait until the new picture has settled. In a cell built as collected,
    // Build adds them at once.
    Create_Collected_TextAndTick();
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
