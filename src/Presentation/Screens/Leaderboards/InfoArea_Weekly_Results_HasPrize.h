#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// The chest that the player has won, with the button that collects it. The button is made when it first comes in, and the
/// tick when the prize is collected.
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
    void BuildButton();

    void OnStartRunning() override;
    void PulseButton();

    Ref<QdAudioClip> audioClip;
    Ref<Control> button; ///< Null until shown, and once the prize is collected.
    bool buttonArrived = false;
    Event<> collectRequested{this};
    Ref<QdMaterial> commonMat;
    Ref<Control> imgTick; ///< Null until the prize is collected.
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
