#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SeasonPass/ChallengeRewardCollectedModel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// The tokens earned in the current tier, on an arrow that points at the tier's number.
class ProgressBar final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<ProgressBar> Create(const CreateArgs& args, const IProgressBarModel& model);

    static Text FormatProgressPct(int progress, int maxTokens);
    static float GetArrowWidth(float progress, int maxTokens);

    /// The number has been tapped.
    IEvent<>& CurrentTierRequested() { return currentTierRequested; }

    Engine::Vector2 GetTokenIconPositionInSpaceOf(const Engine::Transform& target) const;

    /// Counts up for `time` seconds, and as long again in the next tier if there is one.
    IPromise<> UpdateSeasonProgress(float time, ProgressModel currentTier, std::optional<ProgressModel> nextTier);

private:
    void Build(const Ref<QdMaterial>& material, const IProgressBarModel& model);
    void BuildHexagon(const Ref<QdMaterial>& material, const IProgressBarModel& model);

    IPromise<> CountUp(float time, ProgressModel tier);
    IPromise<> TierUp(ProgressModel nextTier);
    void UpdateProgressLabelForSeasonComplete();

    Event<> currentTierRequested{this};
    Ref<Image> hexagon;
    Ref<Image3Patch> progressArrow;
    Ref<Label> progressLabel;
    Ref<QdAudioEmitter2D> sfxTierUp;
    Ref<Label> tierLabel;
    Ref<Image> tokenIcon;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
