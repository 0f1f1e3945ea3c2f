/*
 * Shows a balance as a capsule with a currency picture and a formatted amount, and animates it
 * when currency flies in. The argument helpers turn one shared set of arguments into trays that
 * sit side by side. After construction the number changes only through `SetValue`, which `Receive`
 * calls at each landing, while `PrepareValue` readies the label for the next amount. The plus
 * exists only on interactable trays.
 */
#include "Presentation/Controls/Trays/CurrencyTray.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Takes the arguments by value, so the caller's set stays as it was and can serve several
// currencies. Offsets and widths are matched: measured from the parent's right edge, the soft tray
// covers 86 to 171 and the firm one 171 to 256.
CurrencyTray::CreateArgs InRow(CurrencyTray::CreateArgs args, const char* name, Engine::Vector2 offset, float width,
                               Sprite cluster) {
    args.Control.Layout = TopRight().Offset(offset).Size(width, 30);
    args.Control.Name = name;
    args.ClusterOffset = {20.5f, -16.5f};
    args.ClusterSprite = cluster;
    return args;
}

Text ValueText(int amount) {
    return Format("{0:N0}", amount);
}

} // namespace

CurrencyTray::CreateArgs CurrencyTray::CreateArgs::ForFirmCcy(float offsetY) const {
    return InRow(*this, "firmCurrencyTray", {-171, offsetY}, 85, Sprites->CurrencyTray_Cluster_Credits());
}

CurrencyTray::CreateArgs CurrencyTray::CreateArgs::ForHardCcy(float offsetY) const {
    CreateArgs args = InRow(*this, "hardCurrencyTray", {-9, offsetY}, 78, Sprites->CurrencyTray_Cluster_Gems());
    // Set after `InRow`, which would overwrite it.
    args.ClusterOffset.x = 22;
    args.LabelOffsetX = 37;
    return args;
}

CurrencyTray::CreateArgs CurrencyTray::CreateArgs::ForSoftCcy(float offsetY) const {
    return InRow(*this, "softCurrencyTray", {-86, offsetY}, 85, Sprites->CurrencyTray_Cluster_Coins());
}

Ref<CurrencyTray> CurrencyTray::Create(const CreateArgs& args, int value) {
    auto tray = Control::Create<CurrencyTray>(args.Control);
    tray->Build(args);
    tray->SetValue(value);
    return tray;
}

void CurrencyTray::Build(const CreateArgs& args) {
    Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = StretchTop().Pivot_TopLeft().Rect(12, -3, 0, 27), .Name = "capsule"},
         .Material = args.Material,
         .Sprites = args.Sprites->CurrencyTray_Capsule()});
    cluster = Image::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(args.ClusterOffset), .Name = "cluster"},
         .Material = args.Material,
         .Sprite = args.ClusterSprite});
    // `value` is still 0 here. `Create` sets the real amount afterwards; if that is 0 too, this
    // text stays.
    label = Label::Create(
        {.Control = {.Parent = this, .Layout = StretchMiddle().Rect(args.LabelOffsetX, -2, 13, 24), .Name = "label"},
         .Text = Text(value),
         .QdStyle = VtxLabelStyles::TextS(),
         .Alignment = TextAlignment::MiddleCenter,
         .Underlay = {.Color = VtxColors::TextBlack.WithAlpha(0.3f), .OffsetY = -0.75f}});

    if (args.Interactable) {
        MakeInteractable();
        plusIcon = Image::Create(
            {.Control = {.Parent = this, .Layout = TopRight().Pivot_MiddleCenter().Offset(-4, -6), .Name = "plusIcon"},
             .Material = args.Material,
             .Sprite = args.Sprites->CurrencyTray_Plus()});
        // Centred first, so that the swell grows from the middle and not from the corner that the
        // row layout uses.
        UpdatePivot(Pivot::MiddleCenter);
        SwellOnTap(this);
    }
}

void CurrencyTray::SetValue(int amount) {
    // Stores the new amount and compares it with the old in one step; an unchanged amount leaves
    // the label alone.
    if (std::exchange(value, amount) != amount) {
        label->SetText(ValueText(amount));
    }
}

void CurrencyTray::Pulse() {
    StartThrobbing(cluster);
}

void CurrencyTray::StopPulsing() {
    StopThrobbing(cluster);
}

Engine::Vector2 CurrencyTray::GetClusterPosInSpaceOf(const Engine::Transform& target) const {
    return cluster->GetPositionInSpaceOf(target, {-2, 3, 0});
}

IPromise<> CurrencyTray::Receive(Ref<Flocker> flocker, FlockFlight flight, UpdatedField<int> balance) {
    const int landings = flocker->CountOf(flight);
    // As the flocker reports the share that has landed.
    const auto valueAt = [balance](float progress) {
        return RoundToInt(balance.OldValue + static_cast<double>(balance.Delta() * progress));
    };
    // Has to match what `valueAt` gives for the share reported at that landing, or the wrong text
    // is prepared. With an old balance of 100, a delta of 40 and 4 landings, the second landing
    // gives 100 + 40 * 0.5 = 120. It is called only when a landing is still to come, so `landings`
    // is not 0 in the division.
    const auto valueAfter = [valueAt, landings](int landed) { return valueAt(static_cast<float>(landed) / landings); };

    flight.TargetPos = GetClusterPosInSpaceOf(flocker->Transform());
    flight.OnProgress = [tray = Ref<CurrencyTray>(this), valueAt, valueAfter, landings, landed = 0](float progress) mutable {
        Fire_CurrencyReward(HapticGenerator());
        tray->SetValue(valueAt(progress));
        if (++landed < landings) {
            tray->PrepareValue(valueAfter(landed + 1));
        }
    };

    if (landings > 0) {
        PrepareValue(valueAfter(1));
    }
    Pulse();
    co_await flocker->Animate(std::move(flight));
    // Ends on the exact balance, even if the flock was empty and no landing was reported.
    SetValue(balance.NewValue);
    StopPulsing();
}

IPromise<> CurrencyTray::PrepareValue(int amount) {
    const Text text = ValueText(amount);
    co_await WaitForNextFrame();
    label->PrepareText(text);
    // Apart from the shaping, and from the frame after it, in which a flock launches its next image as often as not.
    co_await WaitForFrames(2);
    label->FillAheadFor(text);
}

void CurrencyTray::DisableTouchInput() {
    if (plusIcon) {
        plusIcon->Disable();
        Control::DisableTouchInput();
    }
}

void CurrencyTray::EnableTouchInput() {
    if (plusIcon) {
        plusIcon->Enable();
        Control::EnableTouchInput();
    }
}

} // namespace Quandrel::Games::Vtx
