#pragma once

#include "Presentation/Atlases/Interfaces/IRankMeterSprites.h"
#include "Presentation/Controls/Meters/TrophyMeter.h"
#include "Presentation/Models/MeterModels.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <utility>

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A character's rank on a shield, with or without the bar of its trophies. It can always be tapped.
class RankMeter final : public TrophyMeter, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        bool ShowMeter = false;
        const IRankMeterSprites* Sprites = nullptr;
    };

    static Ref<RankMeter> Create(const CreateArgs& args, const RankModel& model);

    RankMeter();

    IPromise<> UpdateProgress(const RankModel& model) { return Advance(StandingOf(model)); }
    IPromise<> UpdateProgress_RankUp(const RankModel& model, RewardCallback onReward) {
        return Promote(StandingOf(model), std::move(onReward));
    }

    /// Fades the shield's texts and all that shares the meter's material.
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

private:
    static Standing StandingOf(const RankModel& model) { return {model.Number, model.Progress, model.Max, model.IsMaxRank}; }

    void CreateBar(const IRankMeterSprites& sprites);
    Ref<Label> CreateBarLabel(const char* name, float x, float width, const Text& text);
    void CreateShield(const IRankMeterSprites& sprites);

    float alpha = 1;
    Ref<QdMaterial> commonMat;
    Ref<Label> rankLabel;
};

} // namespace Quandrel::Games::Vtx
