#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/CharacterSelect/CharacterSelectModel.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class PowerMeter;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::CharacterSelect {

/// One card of the roster: an owned character, which tilts under the finger, or a dark one with the level that unlocks it.
class CharacterSelectPanel final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> LockedBackgroundMat;
        Ref<QdMaterial> LockedBaseMat;
        Ref<QdMaterial> LockedCharMat;
        Ref<QdMaterial> Material;
    };

    /// Still, until `StartMoving`.
    static Ref<CharacterSelectPanel> Create(const CreateArgs& args, const CharacterSelectPanelModel& model);

    /// Starts what draws the eye on a card that can be upgraded: the figure, the meter and the badge.
    void StartMoving();

    void Select();
    void Deselect();
    void ClearNewBadge();
    void ClearUpdateBadge();

    /// Also sets the card straight.
    void StopAttractingAttention() override;

private:
    void BuildArt(const CreateArgs& args, const CharacterSelectPanelModel& model);
    void BuildOwned(const CharacterSelectPanelModel& model);
    void BuildRank(const RankModel& rank);
    void BuildNewBadge();
    void BuildUpgradeBadge();
    void BuildLock(int levelAvailable);

    void OnTouchStarted(TapEventData data) override;
    void OnTouchReleased(TapEventData data) override;
    void Tilt(float degrees, float scale, float delay);

    Ref<Control> badgeNew;
    Ref<Control> badgeUpgrade;
    Ref<Control> cardContainer;
    Ref<Control> figure;
    Ref<Control> lasso;
    Ref<QdMaterial> material;
    Ref<PowerMeter> powerMeter;
    bool isUpgradable = false;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterSelect
