#pragma once

#include "Presentation/Controls/Badges/WinStreakBadge.h"
#include "Presentation/Controls/Cards/CharacterCard.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Rewards/RevealStage.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// The second stage: one character after another, whose card fills with the power points that fly into it.
class CharacterCardReveal final : public RevealStage {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
    };

    /// The model needs at least one reward. Nothing shows until `AnimateIn`.
    static Ref<CharacterCardReveal> Create(const CreateArgs& args, CharacterCardRevealModel model);

    /// The frames in which the first card turns and bounces in (half a second), and a few more: those after it are quiet until
    /// the bolt sends the card its points.
    static constexpr int EntranceFrames = 36;

    /// Raised by the touch after the last character.
    IEvent<>& Complete() { return complete; }

    IPromise<> AnimateIn();

private:
    enum class PointKind { Standard, WinStreak };

    /// What the counters beside the card show for a reward.
    struct CounterTexts {
        int RewardNumber = 0; ///< Counted from 1.
        Text Count;
        Text Progress;
    };

    void Build(const Ref<QdMaterial>& commonMat);
    void CreateCard(const Ref<QdMaterial>& commonMat);
    void CreateProgress(const Ref<QdMaterial>& commonMat);
    void CreateWinStreak(const Ref<QdMaterial>& commonMat);

    void OnProceeded();
    IPromise<> Animate_FurtherCharacterCardReveals();
    IPromise<> Animate_CharacterCard(bool canUpgrade);
    IPromise<> Animate_Progress();
    IPromise<> Animate_Points(CharacterRewardModel reward);
    /// Makes ahead, hidden, what the tap that shows the next character shows, shapes its texts and fills their meshes, over
    /// four frames.
    IPromise<> PrepareNextReveal();
    IPromise<> Animate_WinStreakBadge();
    IPromise<> Animate_Rewards(std::vector<PowerModel> updates, PointKind kind);
    void RaiseBonusLabel(Engine::Vector2 from);
    void ShowPower(const PowerModel& update);
    void PlayThud(float pitch);
    CounterTexts CounterTextsFor(int rewardNumber) const;

    CharacterCardRevealModel model;
    /// Those of the next reward, made as it is prepared.
    std::optional<CounterTexts> nextTexts;
    Event<> complete{this};

    Ref<CharacterCard> characterCard;
    Ref<Image> characterCardGlow;
    Ref<Image> characters;
    Ref<Label> rewardCountLabel;
    Ref<Label> rewardsProgressLabel;
    Ref<Image> splashBolt;
    Ref<Image> splashBoltGlow;
    Ref<WinStreakBadge> winStreakBadge;
    Ref<Image> winStreakBadgeGlow;
    Ref<Label> winStreakBonusLabel;
    Ref<Flocker> flocker;

    Ref<QdAudioClip> aclWinStreak;
    Ref<QdAudioEmitter2D> sfxCardIn;
    Ref<QdAudioEmitter2D> sfxElectricBuzz;
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
