#pragma once

#include "Core/Currency.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/MatchResults/MatchResultsModel.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Quandrel::Engine {
class Graphic;
} // namespace Quandrel::Engine

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class CurrencyTray;
class Flocker;
class LevelMeter;
class RankMeter;
class TrophyMeter;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::MatchResults {

class Trophy;

/// Pours the trophies won into the rank meter and then the level meter, and pays out what they bring.
class RewardAnimation final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Callback<void(CharacterId)> RequestCharacterUnlock;
        Callback<void(UnlockedLeague)> RequestLeagueUnlock;
        Callback<void(const PowerPackLevelUpRewardModel&)> RequestPowerPackOpen;
        /// Makes only the backdrop at once, and the rest a part a frame as the backdrop fades in: for an animation that plays
        /// as soon as it is made, which then shows the same frames.
        bool PartsAsItFadesIn = false;
    };

    static Ref<RewardAnimation> Create(const CreateArgs& args, const RewardsModel& model);

    /// Rejected with `AnimationAborted` when one of the requests hands over to another screen.
    IPromise<> Animate();

private:
    /// A balance, and the icons that fly into it.
    struct Purse {
        Ref<CurrencyTray> Tray;
        Ref<Vtx::Flocker> Flocker;
        Engine::Vector2 LaunchOffset{}; ///< From the reward's icon.
    };

    void Build(const CreateArgs& args);
    /// The parts that lie over the backdrop, in the order that they are drawn.
    using Part = void (RewardAnimation::*)();
    static std::span<const Part> Parts();
    bool HasPartsLeft() const { return partsBuilt < Parts().size(); }
    void BuildNextPart() { (this->*Parts()[partsBuilt++])(); }
    void BuildTraysUnderMeters();
    void BuildTrophy();
    void BuildRankMeter();
    void BuildLevelMeter();
    void BuildTrayOverMetersAndLabels();
    void BuildFlockers();
    Ref<Flocker> CreateFlocker(const char* name, const Sprite& sprite, CurrencyType currency);

    /// While the backdrop covers the screen, the siblings made before it, under it, draw nothing, and their animations run
    /// on as they would. A hand-over to another screen leaves them so, under its wipe.
    void HideWhatLiesBelow();
    /// The first `count` of those still hidden, in the order of the tree.
    void ShowWhatLiesBelow(std::size_t count = SIZE_MAX);
    /// A tenth of them in each frame as the trophy goes, rather than all in the frame in which the backdrop begins to fade.
    IPromise<> ShowWhatLiesBelowOverFrames();
    /// The meters, the trophies' label and the flocks, each out of sight and still once the level meter has gone.
    IPromise<> DisposeSpentParts(IPromise<> levelMeterGone);
    /// Each part in the frame after the one before, from the next frame on.
    IPromise<> DisposeInTurn(std::vector<Ref<Control>> parts);
    IPromise<> SlideIn(const Ref<Control>& meter, float time);
    IPromise<> RewardTrophies(Ref<Control> meter, Callback<IPromise<>()> doResultantReward);
    IPromise<> ThrowTrophyLabel();
    IPromise<> UpdateRankMeter();
    IPromise<> UpdateLevelMeter();
    IPromise<> RewardLevelUp();
    IPromise<> RewardLevelCcy(Purse purse, int reward);
    /// Fills the label of a reward in coins, credits or gems ahead of the frame that shows it.
    IPromise<> PrepareCcyReward(int reward);
    IPromise<> RewardCcy(const Purse& purse, const TrophyMeter& source, int reward);

    Ref<Image> background;
    std::vector<Ref<Engine::Graphic>> hiddenBelow;
    Ref<Label> ccyRewardLabel;
    Ref<QdMaterial> material;
    std::size_t partsBuilt = 0;
    Purse coins;
    Purse credits;
    Purse gems;
    Ref<LevelMeter> levelMeter;
    RewardsModel model;
    Ref<RankMeter> rankMeter;
    Held<Callback<void(CharacterId)>> requestCharacterUnlock{this};
    Held<Callback<void(UnlockedLeague)>> requestLeagueUnlock{this};
    Held<Callback<void(const PowerPackLevelUpRewardModel&)>> requestPowerPackOpen{this};
    Ref<QdAudioEmitter2D> sfxMeterIn;
    Ref<QdAudioEmitter2D> sfxScoreMove;
    Ref<Trophy> trophy;
    Ref<Label> trophyRewardLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
