/*
 * Queues the stages of a pack and moves through them. Building fills the queue in playing order
 * and starts the first stage; each stage's completion event then drops the front of the queue and
 * starts the next. The summary is the exception: it is always queued last and reports to the
 * presenter, so StartNextStage can count on a successor. Meshes of the waiting stages are filled
 * in the meantime.
 */
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningView.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Atlases/PowerPacks.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Backgrounds/BackgroundHoops.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/PowerPackOpening/CharacterCardReveal.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningPresenter.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningSequence.h"
#include "Presentation/Screens/PowerPackOpening/YourRewards.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

// The result is kept by address in the stage's arguments, so it has to be a lasting instance and
// not a temporary. Types without a case get the classic sprites.
const IPowerPackOpeningSprites& PackSprites(PowerPackType type) {
    switch (type) {
    case PowerPackType::PP02: return Atlases::PowerPackOpening_Silver::Instance;
    case PowerPackType::PP03: return Atlases::PowerPackOpening_Gold::Instance;
    case PowerPackType::PP04: return Atlases::PowerPackOpening_Diamond::Instance;
    default: return Atlases::PowerPackOpening_Classic::Instance;
    }
}

} // namespace

template <class TStage>
void PowerPackOpeningView::AddStage(const Ref<TStage>& stage, IPromise<> (TStage::*start)(), int entranceFrames) {
    // Every stage added here must have another one queued after it, as its completion leads
    // straight to StartNextStage.
    stage->Complete().Add(this, {this, &PowerPackOpeningView::StartNextStage});
    stages.push_back({stage, [stage, start] { return (stage.Get()->*start)(); }, entranceFrames});
}

Task<> PowerPackOpeningView::BuildOverFrames() {
    const auto commonMat = CreateMaterial(TextureLibrary().PowerPackOpening(), ShaderStore::AlphaSelfIllum());
    const ControlArgs hidden{.Parent = this, .Enabled = false};

    BackgroundHoops::Create({.Control = {.Parent = this}, .CenterY = 0.55f, .Color2 = QdColor::FromHex("64B6FA"), .Scope = this});

    AddStage(
        PowerPackOpeningSequence::Create({.Parent = this,
                                          .MainTexture = commonMat->MainTexture(),
                                          .PowerPackTexture = TextureLibrary().PowerPackOpening_PowerPack(model->PowerPackType),
                                          .Sprites = &PackSprites(model->PowerPackType)},
                                         model->PowerPackType),
        &PowerPackOpeningSequence::AnimateIn);
    co_await NextBuildFrame();

    if (model->CharacterCardReveals.NumRewards() > 0) {
        AddStage(CharacterCardReveal::Create({.Control = hidden, .CommonMat = commonMat}, model->CharacterCardReveals),
                 &CharacterCardReveal::AnimateIn, CharacterCardReveal::EntranceFrames);
        co_await NextBuildFrame();
    }

    // The order of this list is the order of play. A currency with an amount of 0 gets no stage:
    // with only the soft one won, a single reveal is queued.
    for (const CurrencyRevealModel& currency : {model->CcyRevealFirm, model->CcyRevealSoft, model->CcyRevealHard}) {
        if (currency.Reward.Amount > 0) {
            AddStage(CurrencyReveal::Create({.Control = hidden,
                                             .CommonMat = commonMat,
                                             .CreateGlow = true,
                                             .Sprites = &Atlases::PowerPackOpening::Instance},
                                            currency),
                     &CurrencyReveal::Animate);
        }
    }
    co_await NextBuildFrame();

    const auto summary = YourRewards::Create({.Control = hidden, .CommonMat = commonMat}, model->YourRewards);
    summary->Complete().Add(this, {presenter, &PowerPackOpeningPresenter::NextRequested});
    // Queued by hand, not through AddStage, which would tie its completion to a next stage that
    // does not exist.
    stages.push_back({summary, [summary] { return summary->Animate(); }});

    // The promise is kept so that FillStagesAhead can wait for the end of the entrance.
    entrance = stages.front().Start();
}

Task<> PowerPackOpeningView::OnOpen(bool) {
    BackgroundAudioPlayer().Stop(1.5f);
    // Not awaited: the opening counts as done at once, and the filling goes on over later frames.
    FillStagesAhead();
    return Task<>::CompletedTask();
}

IPromise<> PowerPackOpeningView::FillStagesAhead() {
    co_await FillHiddenMeshes(Ref(&stages.front().Control->Owner()));
    if (const IPromise<> swungIn = entrance.Take()) {
        co_await swungIn;
    }
    co_await FillHiddenMeshes({}, /*placingGlyphs=*/false);
}

void PowerPackOpeningView::StartNextStage() {
    // Has to come before the pop, while the next stage is still at index 1 and the old one at the
    // front.
    PutAway(stages.front().Control, stages.at(1).EntranceFrames);
    stages.pop_front();

    stages.front().Control->Enable();
    stages.front().Start();
}

// Takes its reference by value, which keeps the control alive through the wait although its queue
// entry is gone by then.
IPromise<> PowerPackOpeningView::PutAway(Ref<Games::Control> stage, int framesLater) {
    stage->Disable();
    co_await WaitForFrames(framesLater);
    stage->Dispose();
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
