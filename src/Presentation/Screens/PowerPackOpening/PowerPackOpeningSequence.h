/*
 * Declares the stage that a pack opening starts with. One object serves one opening: Create builds
 * it, AnimateIn plays the entrance, and Complete is raised after the third tear. It cannot be
 * played again, as the flag that blocks further touches is not reset.
 */
#pragma once

#include "Domain.Static/Models/PowerPack.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Buttons/Button.h"
#include "Presentation/Screens/PowerPackOpening/StageTitle.h"
#include "Presentation/Screens/PowerPackOpening/TearStage.h"

#include <array>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// The first stage: the closed pack swings in under its name, and one touch tears it open.
class PowerPackOpeningSequence final : public VtxControl {
public:
    struct CreateArgs {
        Ref<IControlContainer> Parent;
        Ref<QdTexture> MainTexture;
        Ref<QdTexture> PowerPackTexture;
        // Must be set despite its default, as building the stage dereferences it.
        const IPowerPackOpeningSprites* Sprites = nullptr;
    };

    static Ref<PowerPackOpeningSequence> Create(const CreateArgs& args, PowerPackType type);

    IEvent<>& Complete() { return complete; }

    /// Touches count only once it has ended.
    IPromise<> AnimateIn();

private:
    void Build(const CreateArgs& args, PowerPackType type);
    void CreateAura();
    void CreateTitle(const CreateArgs& args, PowerPackType type);

    IPromise<> SwingPackIn();
    IPromise<> TearOpen();
    void OnTouchStarted(TapEventData data) override;

    Event<> complete{this};
    // False until the first touch that gets through.
    bool ignoreTaps = false;
    Ref<Button> button;
    Ref<Image> charge;
    Ref<Image> glow;
    Ref<QdTexture> mainTexture;
    Ref<Image> powerPackImage;
    Ref<QdAudioEmitter2D> sfxCardIn;
    Ref<QdAudioEmitter2D> sfxSwipes;
    // In the order in which they are shown; each is disabled until its turn.
    std::array<Ref<TearStage>, 3> tears;
    StageTitle title;
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
