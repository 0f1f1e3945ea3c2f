#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// The chest that the player has won, with the button that collects it.
class InfoArea_Weekly_Results_HasPrize final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<InfoArea_Weekly_Results_HasPrize> Create(const CreateArgs& args, StarLeaguePrizeTier prizeTier);

    IEvent<>& CollectRequested() { return collectRequested; }

    IPromise<> ShowCollectButton();
    /// Swaps the button for a tick.
    IPromise<> PrizeCollected();

private:
    void BuildChest(const Ref<QdMaterial>& material, StarLeaguePrizeTier prizeTier);
    void BuildTexts(StarLeaguePrizeTier prizeTier);
    void BuildButton(const Ref<QdMaterial>& material);

    void OnStartRunning() override;
    void PulseButton();

    Ref<QdAudioClip> audioClip;
    Ref<Control> button; ///< Null once the prize is collected.
    bool buttonArrived = false;
    Event<> collectRequested{this};
    Ref<Control> imgTick;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
