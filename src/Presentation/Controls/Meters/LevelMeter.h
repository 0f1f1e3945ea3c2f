#pragma once

#include "Presentation/Atlases/Interfaces/ILevelMeterSprites.h"
#include "Presentation/Controls/Meters/TrophyMeter.h"
#include "Presentation/Models/MeterModels.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// The player's level, the trophies gathered within it and the reward of the next.
class LevelMeter final : public TrophyMeter {
public:
    struct CreateArgs {
        ControlArgs Control; ///< Without a layout it stands in the parent's top left corner.
        bool Interactable = false;
        Ref<QdMaterial> Material;
        const ILevelMeterSprites* Sprites = nullptr;
    };

    static Ref<LevelMeter> Create(const CreateArgs& args, const LevelMeterModel& model);

    LevelMeter();

    IPromise<> UpdateProgress(const LevelMeterModel& model) { return Advance(StandingOf(model)); }
    IPromise<> UpdateProgress_LevelUp(const LevelMeterModel& model, RewardCallback onReward);

private:
    static Standing StandingOf(const LevelMeterModel& model) {
        return {model.Level, model.Progress, model.Max, model.IsMaxLevel};
    }

    void Build(const CreateArgs& args, const LevelMeterModel& model);
    void CreateCount(const Ref<QdMaterial>& material, LevelReward reward);

    const ILevelMeterSprites* sprites = nullptr;
};

} // namespace Quandrel::Games::Vtx
