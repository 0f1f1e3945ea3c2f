/*
 * Builds the reveals up front, disabled, and then runs them one after another. Build fills the
 * queue with one start action per reveal, OnOpen starts the chest, and the opened chest leads to
 * the first RevealNext. From then on the Complete event of a reveal calls RevealNext, until the
 * queue is empty and the popup closes. The order of the Queue calls is therefore the order on
 * screen.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealView.h"

#include "Presentation/Atlases/StarLeaguePrizeReveal.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarBadgeReveal.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeagueChestOpen.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealPresenter.h"

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

namespace {

const auto& Atlas = Atlases::StarLeaguePrizeReveal::Instance;

} // namespace

void StarLeaguePrizeRevealView::Build() {
    aclClosingSound = Retained(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel(), this);
    commonMat = CreateMaterial(TextureLibrary().StarLeaguePrizeReveal(), ShaderStore::AlphaSelfIllum());

    const Engine::Rect body = DeviceScreen::Instance()->SafeArea.BodyScaled;
    BuildPopup({.Size = {body.width, body.height}, .CreateContainers = false});

    // A child of the view and not of the chest, so it keeps turning behind the later steps after
    // the chest is disposed.
    glow = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -338),
                                      .Name = "glow",
                                      .ScaleF = 2},
                          .Material = commonMat,
                          .Sprite = Atlas.Glow()});

    // AutoOpen keeps its default of false, so the chest waits for a touch.
    chestOpen = StarLeagueChestOpen::Create({.Control = {.Parent = this}, .CommonMat = commonMat, .PrizeTier = model->PrizeTier});
    chestOpen->OpenRequested().Add(this, [this] { ChestOpenRequested(); });

    if (model->BadgeStatus > 0) {
        Queue(StarBadgeReveal::Create({.Control = {.Parent = this}, .CommonMat = commonMat}));
    }
    // This order must match the one that the model's starting balances were worked out for.
    QueueCurrency(model->CcyRevealFirm);
    QueueCurrency(model->CcyRevealSoft);
    QueueCurrency(model->CcyRevealHard);
}

void StarLeaguePrizeRevealView::QueueCurrency(const CurrencyRevealModel& currency) {
    // A currency that the prize did not include gets no step.
    if (currency.Reward.Amount > 0) {
        Queue(CurrencyReveal::Create({.Control = {.Parent = this, .Layout = Fill()}, .CommonMat = commonMat, .Sprites = &Atlas},
                                     currency));
    }
}

template <class Reveal>
void StarLeaguePrizeRevealView::Queue(const Ref<Reveal>& reveal) {
    reveal->Disable();
    reveal->Complete().Add(this, [this, reveal] {
        reveal->Dispose();
        RevealNext();
    });
    reveals.emplace_back([reveal] {
        reveal->Enable();
        reveal->Animate();
    });
}

Task<> StarLeaguePrizeRevealView::OnOpen(bool /*animate*/) {
    chestOpen->Animate();
    return Task<>::CompletedTask();
}

// The glow comes on when the explosion starts, not when it ends. The chest is disposed only after
// OpenChest has finished.
IPromise<> StarLeaguePrizeRevealView::ChestOpenRequested() {
    co_await chestOpen->OpenChest([glow = glow] {
        glow->Enable();
        glow->RotateContinuously(-15);
    });
    chestOpen->Dispose();
    RevealNext();
}

void StarLeaguePrizeRevealView::RevealNext() {
    // Also reached straight from the chest when nothing was queued.
    if (reveals.empty()) {
        RequestClose();
        return;
    }

    // Taken as a copy, since pop_front destroys the element. It leaves the queue before it runs,
    // so that a later RevealNext finds the next one.
    const Action reveal = reveals.front();
    reveals.pop_front();
    reveal();
}

void StarLeaguePrizeRevealView::RequestClose() {
    PlayAudioClip(aclClosingSound);
    presenter->CloseRequested();
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
